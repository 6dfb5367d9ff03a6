#include "quality/name_check.h"

#include <algorithm>

#include "core/name.h"
#include "core/text.h"
#include "quality/explanation.h"
#include "quality/famous_people.h"
#include "quality/name_words.h"
#include "quality/popularity.h"
#include "quality/sound.h"

namespace qiming::quality {

namespace {

constexpr int kUnglossedScore = 60;
constexpr int kLevelTwoCost = 10;
constexpr int kGbkOnlyCost = 30;
constexpr int kManyStrokesCost = 15;
constexpr int kMisreadCost = 10;

std::string_view LeanName(SexLean lean) {
    return lean == SexLean::Masculine ? "masculine" : lean == SexLean::Feminine ? "feminine" : "";
}

CharacterMeaning MeaningOf(const NameCharacter& c) {
    CharacterMeaning meaning{c.character.Utf8(), {}, {}};
    if (c.info == nullptr)
        return meaning;
    meaning.gloss = c.info->gloss;
    if (c.info->negative != Negative::None)
        meaning.tags.push_back(NegativeName(c.info->negative));
    if (c.info->lean != SexLean::Either)
        meaning.tags.push_back(LeanName(c.info->lean));
    if (c.info->commonness == 3)
        meaning.tags.push_back("rare");
    if (c.info->strokes >= kManyStrokes)
        meaning.tags.push_back("many-strokes");
    if (c.info->misread)
        meaning.tags.push_back("misread");
    return meaning;
}

void AddCharacterWarnings(const NameCharacter& c, std::vector<Warning>& warnings) {
    const std::string character = c.character.Utf8();
    if (c.info == nullptr) {
        warnings.push_back({WarningKind::Rare, character + "不在字表中，读音和字义不明", {}, false});
        return;
    }
    if (c.info->negative != Negative::None)
        warnings.push_back({WarningKind::Meaning, character + "：" + std::string(c.info->negativeReason), {}, true});
    if (c.info->commonness == 3)
        warnings.push_back({WarningKind::Rare, character + "是生僻字，常用字库里没有", {}, false});
    if (c.info->strokes >= kManyStrokes)
        warnings.push_back(
            {WarningKind::Rare, character + "笔画多（" + std::to_string(c.info->strokes) + " 画），难写", {}, false});
    if (c.info->misread && !c.info->note.empty())
        warnings.push_back({WarningKind::Rare, character + "易读错：" + std::string(c.info->note), {}, false});
}

Warning HomophoneWarning(const HomophoneHit& hit) {
    const std::string word(hit.word->text);
    return {
        WarningKind::Homophone,
        std::string(hit.sameTones ? "读音同" : "读音近似") + "“" + word + "”（" + std::string(hit.word->reason) + "）",
        word, hit.Excludes()};
}

}  // namespace

std::string_view WarningKindName(WarningKind kind) {
    switch (kind) {
        case WarningKind::Homophone: return "homophone";
        case WarningKind::Meaning: return "meaning";
        case WarningKind::Sound: return "sound";
        case WarningKind::Popular: return "popular";
        case WarningKind::Rare: return "rare";
        case WarningKind::Famous: return "famous";
        case WarningKind::Era: return "era";
    }
    return {};
}

int CharacterMeaningScore(const CharacterInfo* info) {
    if (info == nullptr || info->negative != Negative::None)
        return 0;
    int score = info->gloss.empty() ? kUnglossedScore : 100;
    score -= info->commonness == 2 ? kLevelTwoCost : info->commonness == 3 ? kGbkOnlyCost : 0;
    score -= info->strokes >= kManyStrokes ? kManyStrokesCost : 0;
    score -= info->misread ? kMisreadCost : 0;
    score -= NameGradeCost(info->nameGrade);
    return std::max(score, 0);
}

int HomophonePenaltyOf(const std::vector<HomophoneHit>& hits) {
    int penalty = 0;
    for (const HomophoneHit& hit : hits)
        penalty = std::max(penalty, hit.sameTones ? kStrongHomophonePenalty : kWeakHomophonePenalty);
    return penalty;
}

int QualityOf(const QualityParts& parts) {
    const int blended = (4 * parts.meaning + 3 * parts.sound + parts.uniqueness) / 8;
    return std::clamp(blended - parts.homophonePenalty, 0, 100);
}

NameQuality CheckName(const core::Name& name, const HomophoneIndex& index, SexLean sex) {
    NameQuality result;
    const NameReading reading = ReadName(name);
    const std::vector<Syllable> syllables = reading.Syllables();
    result.reading = ReadingText(syllables);

    const std::span<const core::Hanzi> given = name.Given();
    int meaningTotal = 0;
    for (std::size_t i = reading.familyLength; i < reading.characters.size(); ++i) {
        const NameCharacter& c = reading.characters[i];
        result.meanings.push_back(MeaningOf(c));
        meaningTotal += CharacterMeaningScore(c.info);
        AddCharacterWarnings(c, result.warnings);
    }
    const std::size_t givenCount = reading.characters.size() - reading.familyLength;
    result.parts.meaning = givenCount == 0 ? 0 : meaningTotal / static_cast<int>(givenCount);
    if (reading.familyLength == 1 && givenCount >= 1 &&
        FormsFamilyWord(reading.characters[0].character, reading.characters[1].character))
        result.warnings.push_back({WarningKind::Sound,
                                   "姓与名的第一个字连读成“" + reading.characters[0].character.Utf8() +
                                       reading.characters[1].character.Utf8() + "”",
                                   {},
                                   false});
    PairWord pair;
    if (givenCount == 2) {
        pair = FindPairWord(given[0], given[1]);
        result.parts.meaning = PairMeaning(result.parts.meaning, pair.kind, given[0] == given[1]);
        const std::string text = PairWarningText(core::GbkToUtf8(core::GbkOf(given)), pair);
        if (!text.empty())
            result.warnings.push_back({WarningKind::Meaning, text, {}, ExcludesName(pair.kind)});
    }
    if (const auto famous = FindFamousPerson(name))
        result.warnings.push_back({WarningKind::Famous, FamousWarningText(*famous), {}, true});

    std::vector<HomophoneHit> hits;
    for (const HomophoneHit& hit : index.Find(syllables))
        if (hit.start + hit.word->syllables.size() > reading.familyLength)
            hits.push_back(hit);
    for (const HomophoneHit& hit : hits)
        result.warnings.push_back(HomophoneWarning(hit));
    result.parts.homophonePenalty = HomophonePenaltyOf(hits);

    const SoundVerdict sound = JudgeSound(syllables, reading.Characters(), reading.familyLength);
    result.tones = sound.tones;
    result.parts.sound = sound.score;
    for (const std::string& text : sound.warnings)
        result.warnings.push_back({WarningKind::Sound, text, {}, false});

    const std::vector<PopularEntry>& popular = PopularEntriesOf(given);
    if (!popular.empty()) {
        result.parts.uniqueness = kPopularUniqueness;
        result.warnings.push_back({WarningKind::Popular, PopularWarning(given, popular), {}, false});
    }
    if (givenCount == 2) {
        const SourceHit hit = FindSource(given[0], given[1]);
        if (SourceCounts(hit, pair.kind))
            result.source = hit.source;
    }
    result.era = EraOf(given, sex);
    if (result.era.trend == Trend::Dated)
        result.warnings.push_back({WarningKind::Era, result.era.text, {}, false});
    result.explanation = ExplainGivenName(given, pair, result.source);
    result.quality = QualityOf(result.parts);
    result.flagged =
        std::any_of(result.warnings.begin(), result.warnings.end(), [](const Warning& w) { return w.excludes; });
    return result;
}

}  // namespace qiming::quality
