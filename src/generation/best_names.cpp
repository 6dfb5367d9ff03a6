#include "generation/best_names.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "core/five_grids.h"
#include "core/lookups.h"
#include "core/text.h"
#include "generation/element_buckets.h"
#include "quality/characters.h"
#include "quality/famous_people.h"
#include "quality/homophones.h"
#include "quality/name_check.h"
#include "quality/name_era.h"
#include "quality/name_pool.h"
#include "quality/name_words.h"
#include "quality/popularity.h"
#include "quality/sound.h"
#include "quality/sources.h"
#include "quality/usage.h"

namespace qiming::generation {

namespace {

constexpr int kHighestScore = 100;
constexpr int kGivenPositions = 2;
constexpr int kUnknownFixedMeaning = 60;  // a fixed text the character tables do not hold
// A character's sex fit (its bearers' lean toward the baby's sex, -1000 ... 1000) below
// kFittingLean costs meaning points: one per kLeanCostStep thousandths short of it. A curated
// lean without figures counts as kCuratedLean.
constexpr int kFittingLean = 100;
constexpr int kLeanCostStep = 20;
constexpr int kCuratedLean = 600;
// A pair whose characters lean away from the baby's sex by more than this on average reads as
// the other sex's name (若汐 for a boy) and is left out.
constexpr int kPairLeanAway = 250;
// Meaning points a character rated below kGoodValence loses: one per kValenceCostStep.
constexpr int kGoodValence = 400;
constexpr int kValenceCostStep = 5;
// A character few parents gave children born 1990-2008 reads as odd in a name: below
// kCommonShare parts per million it loses kShareCostPerDecade meaning points for every tenfold
// fewer bearers.
constexpr double kCommonShare = 3000;
constexpr double kShareCostPerDecade = 15;
// The era part is full from this modern figure on: the part tells today's names from dated
// ones, not the trendiest character from the others.
constexpr int kModernEnough = 65;
constexpr std::size_t kLongestName = 4;
// Names a limited search ranks in full before it spreads the first ones over many characters.
constexpr std::size_t kDiversifiedPerShown = 16;
constexpr std::size_t kDiversifiedExtra = 1000;

// One text a given-name position can take, with what the ranking needs of it.
struct Choice {
    std::string text;            // GBK, one character (the fixed text may be longer or empty)
    ElementMask favourable = 0;  // the bit of its element when that element is favourable
    std::uint32_t pinyinOrder = 0;
    quality::Syllable reading;             // id 0 when unknown or empty
    core::Hanzi character;                 // the character of a one-character text, else the empty value
    int meaning = 0;                       // quality::CharacterMeaningScore less the sex and valence costs
    int fit = 0;                           // lean toward the baby's sex, -1000 ... 1000 (0 for either sex)
    int modern = quality::kUnknownModern;  // quality::CharacterModern
    std::uint16_t peakAlone = 0;           // quality::PeakDecadeOf the character as a whole given name
    bool negative = false;                 // a tagged character: the name is flagged
    std::uint32_t strokeClass = 0;         // the same for the same strokes in its position
    quality::SoundTable::Given sound;      // what the sound score needs of it
};

// What the rank takes from a pair of choices besides the characters themselves.
struct PairFacts {
    std::uint8_t source = 0;  // quality::SourceScore
    quality::PairKind kind = quality::PairKind::None;
    bool popular = false;    // a given name of the popular-name reports
    bool famous = false;     // with the family name, a well-known person's name
    std::uint16_t peak = 0;  // quality::PeakDecadeOf, 0 for none
};

// The character a choice's text is; the empty value for a fixed text of another length.
core::Hanzi CharacterOf(std::string_view text) { return core::Hanzi::FromGbk(text).value_or(core::Hanzi{}); }

bool LeansAway(const quality::CharacterInfo* info, quality::SexLean sex) {
    return info != nullptr && sex != quality::SexLean::Either && info->lean != quality::SexLean::Either &&
           info->lean != sex;
}

// How far the character's bearers lean toward the baby's sex (0 when the sex is not chosen).
int SexFit(const quality::CharacterUsage* usage, const quality::CharacterInfo* info, quality::SexLean sex) {
    if (sex == quality::SexLean::Either)
        return 0;
    int lean = 0;
    if (usage != nullptr)
        lean = usage->lean;
    else if (info != nullptr && info->lean != quality::SexLean::Either)
        lean = info->lean == quality::SexLean::Masculine ? kCuratedLean : -kCuratedLean;
    return sex == quality::SexLean::Masculine ? lean : -lean;
}

int LeanCost(int fit, quality::SexLean sex) {
    return sex == quality::SexLean::Either || fit >= kFittingLean ? 0 : (kFittingLean - fit) / kLeanCostStep;
}

int ValenceCost(const quality::CharacterUsage* usage) {
    return usage == nullptr || usage->valence >= kGoodValence ? 0 : (kGoodValence - usage->valence) / kValenceCostStep;
}

int ShareCost(const quality::CharacterUsage* usage) {
    if (usage == nullptr || usage->share >= kCommonShare)
        return 0;
    return static_cast<int>(std::log10(kCommonShare / std::max(usage->share, 1)) * kShareCostPerDecade);
}

// A choice of the position with what the quality needs of it; false when the query leaves
// the character out. The fixed text is the parents' own and is never left out.
bool Describe(Choice& choice, bool fixed, const BestNamesQuery& query) {
    choice.character = CharacterOf(choice.text);
    const quality::CharacterInfo* info = quality::FindCharacter(choice.character);
    const bool known = !choice.character.Empty();
    const quality::CharacterUsage* usage = known ? quality::UsageOf(choice.character) : nullptr;
    choice.fit = SexFit(usage, info, query.sex);
    choice.modern = known ? quality::CharacterModern(choice.character) : quality::kUnknownModern;
    if (fixed) {
        choice.meaning = info != nullptr ? quality::CharacterMeaningScore(info) : kUnknownFixedMeaning;
        choice.meaning = std::max(choice.meaning, kUnknownFixedMeaning);
    } else {
        choice.negative = info == nullptr || info->negative != quality::Negative::None;
        const bool leansAway = usage != nullptr ? choice.fit <= -quality::kClearLean : LeansAway(info, query.sex);
        if ((choice.negative && !query.showFlagged) || leansAway)
            return false;
        choice.meaning = std::max(quality::CharacterMeaningScore(info) - LeanCost(choice.fit, query.sex) -
                                      ValenceCost(usage) - ShareCost(usage),
                                  0);
    }
    if (info != nullptr)
        choice.reading = info->given;
    return true;
}

ElementMask MaskOf(core::Element element) {
    return element == core::Element::None ? 0 : static_cast<ElementMask>(1u << static_cast<int>(element));
}

std::vector<std::string> DistinctCharacters(std::span<const core::Hanzi> pool) {
    std::vector<std::string> characters;
    std::unordered_set<core::Hanzi> seen;
    for (const core::Hanzi c : pool)
        if (seen.insert(c).second)
            characters.push_back(c.Gbk());
    return characters;
}

bool IsThreeCharacters(const BestNamesQuery& query) { return query.length == 3; }

// The given-name position (0 or 1) the fixed character lands on, which then takes one
// value only: ApplyFixedCharacter replaces the character at byte offset 2 or 4 of the full
// name. Returns -1 when the fixed character is off or lands on the family name or beyond
// the given name.
int FixedGivenPosition(const BestNamesQuery& query) {
    if (!IsThreeCharacters(query) || !query.settings.fixCharacter)
        return -1;
    const int offset = (query.settings.fixAtSecond ? 2 : 4) - static_cast<int>(query.familyName.size());
    return (offset == 0 || offset == 2) ? offset / 2 : -1;
}

// The texts a given position may take before the character filters: the fixed text, the
// bucket of a restricted element, or every character of the pool once.
std::vector<std::string> PositionTexts(const BestNamesQuery& query, int position) {
    if (position == FixedGivenPosition(query))
        return {query.settings.fixedText};
    const bool restricted = position == 0 ? query.settings.restrictSecond : query.settings.restrictThird;
    if (IsThreeCharacters(query) && restricted) {
        const core::Element element = position == 0 ? query.settings.secondElement : query.settings.thirdElement;
        return DistinctCharacters(FillElementBuckets(query.pool).Bucket(element));
    }
    return DistinctCharacters(query.pool);
}

ElementMask FavourableMask(const BestNamesQuery& query) {
    ElementMask mask = 0;
    for (core::Element element : query.favourable)
        mask |= MaskOf(element);
    return mask;
}

// The choices of each given position; a two-character name has one given position, its
// second is a single empty choice.
std::array<std::vector<Choice>, kGivenPositions> BuildChoices(const BestNamesQuery& query) {
    const CharacterFilter filter(query.filters);
    const ElementMask favourable = FavourableMask(query);
    std::array<std::vector<Choice>, kGivenPositions> choices;
    const int positions = IsThreeCharacters(query) ? 2 : 1;
    for (int position = 0; position < positions; ++position)
        for (std::string& text : PositionTexts(query, position)) {
            if (!filter.Allows(text))
                continue;
            const ElementMask element = MaskOf(core::CharacterElement(CharacterOf(text)));
            Choice choice;
            choice.text = std::move(text);
            choice.favourable = static_cast<ElementMask>(element & favourable);
            if (Describe(choice, position == FixedGivenPosition(query), query))
                choices[position].push_back(std::move(choice));
        }
    if (positions == 1)
        choices[1].push_back({});
    return choices;
}

// Numbers every distinct text by its reading (pinyin without tones, syllable by syllable),
// then by its code, so that comparing the numbers of two names compares their pinyin.
void NumberByPinyin(std::array<std::vector<Choice>, kGivenPositions>& choices) {
    std::vector<std::pair<std::string, std::string>> order;  // reading, text
    for (const auto& position : choices)
        for (const Choice& choice : position)
            order.emplace_back(core::PinyinText(choice.text, true), choice.text);
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    for (auto& position : choices)
        for (Choice& choice : position) {
            const std::pair<std::string, std::string> entry(core::PinyinText(choice.text, true), choice.text);
            choice.pinyinOrder =
                static_cast<std::uint32_t>(std::lower_bound(order.begin(), order.end(), entry) - order.begin());
        }
}

int FavourableCount(const Choice& first, const Choice& second) {
    return (first.favourable != 0 ? 1 : 0) + (second.favourable != 0 ? 1 : 0);
}

// What the ranked names spell, from the choices of each position.
std::shared_ptr<const NameSpeller> SpellerOf(const BestNamesQuery& query,
                                             const std::array<std::vector<Choice>, kGivenPositions>& choices) {
    std::array<std::vector<NameSpeller::Choice>, kGivenPositions> texts;
    for (int position = 0; position < kGivenPositions; ++position)
        for (const Choice& choice : choices[position])
            texts[position].push_back({choice.text, choice.favourable});
    const bool fixing = IsThreeCharacters(query) && query.settings.fixCharacter;
    return std::make_shared<const NameSpeller>(
        query.familyName, std::move(texts),
        NameSpeller::FixedCharacter{FixedGivenPosition(query), query.settings.fixAtSecond, query.settings.fixedText},
        fixing);
}

// The family name's characters and the syllables they take.
struct FamilyReading {
    std::vector<core::Hanzi> characters;
    std::vector<quality::Syllable> syllables;
};

FamilyReading ReadFamily(std::string_view familyName) {
    FamilyReading family{core::HanziIn(familyName), {}};
    for (const core::Hanzi c : family.characters) {
        const quality::CharacterInfo* info = quality::FindCharacter(c);
        family.syllables.push_back(info == nullptr                 ? quality::Syllable{}
                                   : family.characters.size() == 1 ? info->family
                                                                   : info->given);
    }
    return family;
}

class Search {
public:
    // `readable`: judge every candidate through the quality module's own functions (slow,
    // the reference); otherwise through tables prepared once (the fast path, equal to it).
    Search(const BestNamesQuery& query, const core::ThreeTalentsTable& verdicts, bool readable)
        : query_(query),
          verdicts_(verdicts),
          choices_(BuildChoices(query)),
          family_(ReadFamily(query.familyName)),
          screen_(quality::HomophoneIndex::Shipped(), family_.syllables),
          sound_(family_.syllables, family_.characters),
          weights_(query.weights),
          givenCount_(IsThreeCharacters(query) ? 2 : 1),
          readable_(readable) {
        NumberByPinyin(choices_);
        speller_ = SpellerOf(query, choices_);
        if (query.favourable.empty())
            weights_.favourable = 0;
        MarkPopularPairs();
        if (!readable_) {
            PreparePeaksAlone();
            PrepareSounds();
            PrepareScores();
            PreparePairFacts();
        }
    }

    BestNamesResult Run(const std::atomic<bool>& cancelled, const SearchProgress& progress) {
        BestNamesResult result;
        result.candidates = choices_[0].size() * choices_[1].size();
        std::vector<RankedEntry> scored;
        scored.reserve(result.candidates);
        std::vector<PairFacts> facts(choices_[1].size());
        result.complete = true;
        for (std::size_t first = 0; first < choices_[0].size(); ++first) {
            if (cancelled.load(std::memory_order_relaxed)) {
                result.complete = false;
                break;
            }
            ScoreRow(first, scored, facts);
            result.examined += choices_[1].size();
            if (progress)
                progress(result.examined, result.candidates);
        }
        result.allowed = scored.size();
        const auto byRank = [](const RankedEntry& a, const RankedEntry& b) { return a.key < b.key; };
        const std::size_t ranked =
            query_.limit == 0 ? scored.size()
                              : std::min(scored.size(), query_.limit * kDiversifiedPerShown + kDiversifiedExtra);
        std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(ranked), scored.end(), byRank);
        scored.resize(ranked);
        if (query_.spread)
            Diversify(scored, query_.limit == 0 ? kDiversifiedExtra : query_.limit);
        if (query_.limit > 0 && query_.limit < scored.size())
            scored.resize(query_.limit);
        for (std::size_t place = 0; place < scored.size(); ++place)
            scored[place].key = WithPlace(scored[place].key, place);
        result.names = RankedNames(speller_, std::move(scored));
        return result;
    }

private:
    void ScoreRow(std::size_t first, std::vector<RankedEntry>& scored, std::vector<PairFacts>& facts) const {
        const Choice& a = choices_[0][first];
        if (!readable_)
            for (const auto& [second, fact] : pairFacts_[first])
                facts[second] = fact;
        for (std::size_t second = 0; second < choices_[1].size(); ++second) {
            const Choice& b = choices_[1][second];
            const int score = readable_ ? core::ScoreName(speller_->FullName(static_cast<std::uint32_t>(first),
                                                                             static_cast<std::uint32_t>(second)),
                                                          verdicts_)
                                        : scores_[a.strokeClass * strokeClasses_[1] + b.strokeClass];
            if (score < query_.filters.minimumScore)
                continue;
            if (LeansAwayTogether(a, b))
                continue;
            RankedEntry entry{0, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second)};
            const RankParts parts =
                readable_ ? Judge(a, b, score, entry) : JudgeFast(a, b, score, facts[second], entry);
            if ((entry.flagged && !query_.showFlagged) || (query_.sourcedOnly && parts.source == 0))
                continue;
            entry.key = RankKey(RankTenths(parts, weights_), parts.meaning + parts.sound, score, FavourableCount(a, b),
                                a.pinyinOrder, b.pinyinOrder);
            entry.parts = PackParts(parts);
            scored.push_back(entry);
        }
        if (!readable_)
            for (const auto& [second, fact] : pairFacts_[first])
                facts[second] = {};
    }

    // The rank parts of a candidate; sets entry.flagged for a negative character or a homophone
    // that excludes the name. The sound and homophones follow quality::CheckName. The readable
    // path: every part through the quality module's own functions.
    RankParts Judge(const Choice& a, const Choice& b, int score, RankedEntry& entry) const {
        std::array<quality::Syllable, kLongestName> syllables{};
        std::array<core::Hanzi, kLongestName> characters{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < family_.syllables.size() && count < kLongestName - 2; ++i, ++count) {
            syllables[count] = family_.syllables[i];
            characters[count] = family_.characters[i];
        }
        const std::size_t familyLength = count;
        syllables[count] = a.reading;
        characters[count++] = a.character;
        if (givenCount_ == 2) {
            syllables[count] = b.reading;
            characters[count++] = b.character;
        }
        const int penalty = HomophonePenalty(a, b, entry);
        const quality::PairKind kind =
            givenCount_ == 2 ? quality::FindPairWord(a.character, b.character).kind : quality::PairKind::None;
        const auto name = core::ParseFullName(speller_->FullName(entry.first, entry.second));
        entry.flagged = entry.flagged || quality::ExcludesName(kind) || (name && quality::FindFamousPerson(*name));
        RankParts parts;
        parts.numerology = score;
        parts.favourable = FavourableCount(a, b) * kHighestScore / givenCount_;
        parts.meaning = (a.meaning + b.meaning) / givenCount_;
        if (givenCount_ == 2)
            parts.meaning = quality::PairMeaning(parts.meaning, kind, a.character == b.character);
        parts.sound =
            std::max(quality::SoundScore(syllables.data(), characters.data(), count, familyLength) - penalty, 0);
        parts.uniqueness = IsPopular(entry.first, entry.second) ? quality::kPopularUniqueness : kHighestScore;
        parts.source = givenCount_ == 2 ? quality::SourceScore(quality::FindSource(a.character, b.character), kind) : 0;
        parts.era = EraPart(a, b, quality::PeakDecadeOf(a.character, b.character, query_.sex).value_or(0));
        return parts;
    }

    // The parts as Judge gives them, from the tables prepared once.
    RankParts JudgeFast(const Choice& a, const Choice& b, int score, const PairFacts& facts, RankedEntry& entry) const {
        const int penalty = HomophonePenalty(a, b, entry);
        entry.flagged = entry.flagged || quality::ExcludesName(facts.kind) || facts.famous;
        RankParts parts;
        parts.numerology = score;
        parts.favourable = FavourableCount(a, b) * kHighestScore / givenCount_;
        parts.meaning = (a.meaning + b.meaning) / givenCount_;
        if (givenCount_ == 2)
            parts.meaning = quality::PairMeaning(parts.meaning, facts.kind, a.character == b.character);
        parts.sound = std::max(sound_.Score(a.sound, givenCount_ == 2 ? &b.sound : nullptr) - penalty, 0);
        parts.uniqueness = facts.popular ? quality::kPopularUniqueness : kHighestScore;
        parts.source = facts.source;
        parts.era = EraPart(a, b, givenCount_ == 2 ? facts.peak : a.peakAlone);
        return parts;
    }

    // The era part: the characters' modern figures, capped by the decade the whole name peaked.
    int EraPart(const Choice& a, const Choice& b, int peakDecade) const {
        const std::array<int, kGivenPositions> modern = {a.modern, b.modern};
        const int figure =
            quality::GivenNameModern(std::span<const int>(modern.data(), static_cast<std::size_t>(givenCount_)),
                                     peakDecade == 0 ? std::nullopt : std::optional<int>(peakDecade));
        return std::min(kHighestScore, figure * kHighestScore / kModernEnough);
    }

    // Two characters that together lean away from the baby's sex: the name reads as the other's.
    bool LeansAwayTogether(const Choice& a, const Choice& b) const {
        return givenCount_ == 2 && query_.sex != quality::SexLean::Either && a.fit + b.fit < -2 * kPairLeanAway;
    }

    // Spreads the first `count` names over many characters: walking the names in rank order, one
    // whose given character already stands kCharacterRepeats times for every kVarietyBlock
    // places so far waits for the next block; names that wait keep their order among themselves
    // and come before every name not yet reached.
    void Diversify(std::vector<RankedEntry>& ranked, std::size_t count) const {
        std::vector<RankedEntry> spread;
        spread.reserve(ranked.size());
        std::vector<RankedEntry> waiting;
        std::unordered_map<std::uint16_t, std::size_t> uses;
        const auto codes = [&](const RankedEntry& e) {
            return std::array<std::uint16_t, 2>{choices_[0][e.first].character.Code(),
                                                choices_[1][e.second].character.Code()};
        };
        const auto fits = [&](const RankedEntry& e) {
            const std::size_t cap = kCharacterRepeats * (spread.size() / kVarietyBlock + 1);
            const auto [x, y] = codes(e);
            return (x == 0 || uses[x] < cap) && (y == 0 || uses[y] < cap) && (x != y || uses[x] + 1 < cap);
        };
        const auto place = [&](const RankedEntry& e) {
            for (std::uint16_t c : codes(e))
                if (c != 0)
                    ++uses[c];
            spread.push_back(e);
        };
        std::size_t next = 0;
        while (spread.size() < count && (next < ranked.size() || !waiting.empty())) {
            const auto ready = std::find_if(waiting.begin(), waiting.end(), fits);
            if (ready != waiting.end()) {
                place(*ready);
                waiting.erase(ready);
            } else if (next < ranked.size()) {
                if (fits(ranked[next]))
                    place(ranked[next]);
                else
                    waiting.push_back(ranked[next]);
                ++next;
            } else {
                place(waiting.front());
                waiting.erase(waiting.begin());
            }
        }
        spread.insert(spread.end(), waiting.begin(), waiting.end());
        spread.insert(spread.end(), ranked.begin() + static_cast<std::ptrdiff_t>(next), ranked.end());
        ranked = std::move(spread);
    }

    // The strongest homophone penalty of the name (the family name alone aside); sets
    // entry.flagged for a negative character or a homophone that excludes the name.
    int HomophonePenalty(const Choice& a, const Choice& b, RankedEntry& entry) const {
        entry.flagged = a.negative || b.negative;
        int penalty = 0;
        if (!screen_.MayHit(a.reading, givenCount_ == 2 ? &b.reading : nullptr))
            return penalty;
        std::vector<quality::Syllable> name = family_.syllables;
        name.resize(std::min(name.size(), kLongestName - 2));
        const std::size_t familyLength = name.size();
        name.push_back(a.reading);
        if (givenCount_ == 2)
            name.push_back(b.reading);
        for (const quality::HomophoneHit& hit : quality::HomophoneIndex::Shipped().Find(name))
            if (hit.start + hit.word->syllables.size() > familyLength) {
                penalty = std::max(penalty, quality::HomophonePenaltyOf({hit}));
                entry.flagged = entry.flagged || hit.Excludes();
            }
        return penalty;
    }

    void PrepareSounds() {
        for (auto& position : choices_)
            for (Choice& choice : position)
                choice.sound = sound_.Prepare(choice.reading, choice.character);
    }

    // Numerology depends on the strokes alone: one ScoreName per pair of stroke counts.
    void PrepareScores() {
        std::array<std::vector<std::size_t>, kGivenPositions> examples;  // a choice per stroke class
        for (int position = 0; position < kGivenPositions; ++position) {
            std::vector<int> strokes;
            for (std::size_t i = 0; i < choices_[position].size(); ++i) {
                const int s = core::CharacterStrokes(CharacterOf(choices_[position][i].text));
                const auto it = std::find(strokes.begin(), strokes.end(), s);
                choices_[position][i].strokeClass = static_cast<std::uint32_t>(it - strokes.begin());
                if (it == strokes.end()) {
                    strokes.push_back(s);
                    examples[position].push_back(i);
                }
            }
            strokeClasses_[position] = static_cast<std::uint32_t>(strokes.size());
        }
        scores_.resize(std::size_t{strokeClasses_[0]} * strokeClasses_[1]);
        for (std::uint32_t x = 0; x < strokeClasses_[0]; ++x)
            for (std::uint32_t y = 0; y < strokeClasses_[1]; ++y)
                scores_[x * strokeClasses_[1] + y] = static_cast<std::int16_t>(
                    core::ScoreName(speller_->FullName(static_cast<std::uint32_t>(examples[0][x]),
                                                       static_cast<std::uint32_t>(examples[1][y])),
                                    verdicts_));
    }

    // The sources, words and popular names of the pairs of choices, looked up once.
    // The facts of every pair of choices are gathered in one table (first * seconds + second):
    // the sources alone may hold most of the pairs.
    void PreparePairFacts() {
        const std::size_t seconds = choices_[1].size();
        std::vector<PairFacts> facts(choices_[0].size() * seconds);
        if (givenCount_ == 2) {
            const auto codeIndex = [&](int position) {
                std::vector<std::pair<std::uint16_t, std::uint32_t>> index;
                for (std::size_t i = 0; i < choices_[position].size(); ++i)
                    if (!choices_[position][i].character.Empty())
                        index.emplace_back(choices_[position][i].character.Code(), static_cast<std::uint32_t>(i));
                std::sort(index.begin(), index.end());
                return index;
            };
            const auto firstCodes = codeIndex(0);
            const auto secondCodes = codeIndex(1);
            const auto forEachPair = [&](std::uint16_t first, std::uint16_t second, const auto& apply) {
                const auto a =
                    std::equal_range(firstCodes.begin(), firstCodes.end(), std::pair(first, std::uint32_t{0}),
                                     [](const auto& x, const auto& y) { return x.first < y.first; });
                if (a.first == a.second)
                    return;
                const auto b =
                    std::equal_range(secondCodes.begin(), secondCodes.end(), std::pair(second, std::uint32_t{0}),
                                     [](const auto& x, const auto& y) { return x.first < y.first; });
                for (auto i = a.first; i != a.second; ++i)
                    for (auto j = b.first; j != b.second; ++j)
                        apply(facts[std::size_t{i->second} * seconds + j->second]);
            };
            for (const quality::KnownPairWord& word : quality::AllPairWords())
                forEachPair(word.first, word.second, [&](PairFacts& f) { f.kind = word.kind; });
            quality::ForEachSourcePair([&](const quality::IndexedSourcePair& pair) {
                forEachPair(pair.first, pair.second, [&](PairFacts& f) {
                    f.source = static_cast<std::uint8_t>(quality::SourceScore(pair.hit, f.kind));
                });
            });
            for (const auto& [first, second] : quality::PeakNames())
                forEachPair(first.Code(), second.Code(), [&](PairFacts& f) {
                    f.peak = static_cast<std::uint16_t>(quality::PeakDecadeOf(first, second, query_.sex).value_or(0));
                });
        }
        for (std::uint64_t key : popularPairs_)
            facts[(key >> 32) * seconds + (key & 0xFFFFFFFFu)].popular = true;
        for (std::uint64_t key : famousPairs_)
            facts[(key >> 32) * seconds + (key & 0xFFFFFFFFu)].famous = true;
        pairFacts_.resize(choices_[0].size());
        for (std::size_t i = 0; i < facts.size(); ++i)
            if (const PairFacts& fact = facts[i];
                fact.source != 0 || fact.kind != quality::PairKind::None || fact.popular || fact.famous || fact.peak)
                pairFacts_[i / seconds].emplace_back(static_cast<std::uint32_t>(i % seconds), fact);
    }

    void PreparePeaksAlone() {
        if (givenCount_ != 1)
            return;
        for (Choice& choice : choices_[0])
            if (!choice.character.Empty())
                choice.peakAlone = static_cast<std::uint16_t>(
                    quality::PeakDecadeOf(choice.character, core::Hanzi(), query_.sex).value_or(0));
    }

    static std::uint64_t PairKey(std::size_t first, std::size_t second) {
        return static_cast<std::uint64_t>(first) << 32 | second;
    }

    bool IsPopular(std::size_t first, std::size_t second) const {
        return std::binary_search(popularPairs_.begin(), popularPairs_.end(), PairKey(first, second));
    }

    // The choice pairs that spell one of the given names, as sorted PairKeys.
    std::vector<std::uint64_t> PairsSpelling(const std::vector<std::vector<core::Hanzi>>& givenNames) const {
        std::array<std::unordered_map<core::Hanzi, std::size_t>, kGivenPositions> index;
        for (int position = 0; position < kGivenPositions; ++position)
            for (std::size_t i = 0; i < choices_[position].size(); ++i)
                index[position].emplace(choices_[position][i].character, i);
        std::vector<std::uint64_t> pairs;
        for (const std::vector<core::Hanzi>& characters : givenNames) {
            if (characters.size() != static_cast<std::size_t>(givenCount_))
                continue;
            const auto first = index[0].find(characters[0]);
            const auto second = index[1].find(givenCount_ == 2 ? characters[1] : core::Hanzi{});
            if (first != index[0].end() && second != index[1].end())
                pairs.push_back(PairKey(first->second, second->second));
        }
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }

    // The choice pairs that spell a given name of the popular-name reports, or with the
    // family name a well-known person's name.
    void MarkPopularPairs() {
        popularPairs_ = PairsSpelling(quality::PopularGivenNames());
        famousPairs_ = PairsSpelling(quality::FamousGivenNamesOf(family_.characters));
    }

    const BestNamesQuery& query_;
    const core::ThreeTalentsTable& verdicts_;
    std::array<std::vector<Choice>, kGivenPositions> choices_;
    std::shared_ptr<const NameSpeller> speller_;
    FamilyReading family_;
    quality::HomophoneScreen screen_;
    quality::SoundTable sound_;
    RankWeights weights_;
    int givenCount_;
    bool readable_;
    std::vector<std::uint64_t> popularPairs_;  // PairKey of popular given names, sorted
    std::vector<std::uint64_t> famousPairs_;   // PairKey of given names of well-known people, sorted
    // The fast path's tables.
    std::array<std::uint32_t, kGivenPositions> strokeClasses_{};
    std::vector<std::int16_t> scores_;  // ScoreName by stroke class of the first, then of the second choice
    std::vector<std::vector<std::pair<std::uint32_t, PairFacts>>> pairFacts_;  // per first choice: second, facts
};

}  // namespace

quality::SexLean LeanOf(Sex sex) { return sex == Sex::Male ? quality::SexLean::Masculine : quality::SexLean::Feminine; }

int RankTenths(const RankParts& parts, const RankWeights& weights) {
    const int total = weights.numerology + weights.favourable + weights.meaning + weights.sound + weights.uniqueness +
                      weights.source + weights.era;
    if (total <= 0)
        return 0;
    const int sum = weights.numerology * parts.numerology + weights.favourable * parts.favourable +
                    weights.meaning * parts.meaning + weights.sound * parts.sound +
                    weights.uniqueness * parts.uniqueness + weights.source * parts.source + weights.era * parts.era;
    return sum * 10 / total;
}

RankWeights WeightsOf(NameStyle style) {
    RankWeights weights;
    if (style == NameStyle::Classic) {
        weights.source = 3;
        weights.era = 1;
    } else if (style == NameStyle::Any) {
        weights.source = 2;
        weights.era = 0;
    }
    return weights;
}

std::span<const core::Hanzi> BestNamesPoolOf(Sex sex) {
    const auto poolOf = [](quality::SexLean lean) {
        std::vector<std::pair<std::string, core::Hanzi>> byPinyin;
        for (core::Hanzi c : quality::TodaysNameCharacters(lean))
            byPinyin.emplace_back(core::PinyinText(c.Gbk(), true), c);
        std::sort(byPinyin.begin(), byPinyin.end());
        std::vector<core::Hanzi> pool;
        for (const auto& [reading, c] : byPinyin)
            pool.push_back(c);
        return pool;
    };
    static const std::vector<core::Hanzi> male = poolOf(quality::SexLean::Masculine);
    static const std::vector<core::Hanzi> female = poolOf(quality::SexLean::Feminine);
    return sex == Sex::Male ? male : female;
}

BestNamesResult FindBestNames(const BestNamesQuery& query, const core::ThreeTalentsTable& verdicts,
                              const std::atomic<bool>& cancelled, const SearchProgress& progress) {
    return Search(query, verdicts, false).Run(cancelled, progress);
}

BestNamesResult FindBestNamesReadable(const BestNamesQuery& query, const core::ThreeTalentsTable& verdicts) {
    const std::atomic<bool> never{false};
    return Search(query, verdicts, true).Run(never, {});
}

std::vector<core::Element> ElementsOf(ElementMask mask) {
    std::vector<core::Element> elements;
    for (int e = 0; e < core::kElementSlots - 1; ++e)
        if (mask & (1u << e))
            elements.push_back(static_cast<core::Element>(e));
    return elements;
}

std::string ElementMaskText(ElementMask mask) {
    std::string text;
    for (core::Element element : ElementsOf(mask))
        text += core::ElementText(element);
    return text;
}

}  // namespace qiming::generation
