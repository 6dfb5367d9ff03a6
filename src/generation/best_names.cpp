#include "generation/best_names.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>

#include "core/five_grids.h"
#include "core/lookups.h"
#include "core/text.h"
#include "generation/element_buckets.h"
#include "quality/characters.h"
#include "quality/homophones.h"
#include "quality/name_check.h"
#include "quality/name_words.h"
#include "quality/popularity.h"
#include "quality/sound.h"
#include "quality/sources.h"

namespace qiming::generation {

namespace {

constexpr int kHighestScore = 100;
constexpr int kHighestRank = 1000;  // tenths
constexpr int kGivenPositions = 2;
constexpr int kUnknownFixedMeaning = 60;  // a fixed text the character tables do not hold
// Meaning points a character of either sex loses against one that leans to the baby's sex.
constexpr int kEitherLeanCost = 20;
constexpr std::size_t kLongestName = 4;
constexpr std::string_view kStandIn = "  ";  // what a fixed given position holds before the fix

// One text a given-name position can take, with what the ranking needs of it.
struct Choice {
    std::string text;            // GBK, one character (the fixed text may be longer or empty)
    ElementMask favourable = 0;  // the bit of its element when that element is favourable
    std::uint32_t pinyinOrder = 0;
    quality::Syllable reading;   // id 0 when unknown or empty
    std::uint16_t code = 0;      // GBK code of a one-character text
    int meaning = 0;             // quality::CharacterMeaningScore
    bool negative = false;       // a tagged character: the name is flagged
};

// A scored candidate: its rank key (ascending), the choices it is made of and its parts.
struct Scored {
    std::uint64_t key = 0;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::array<std::uint8_t, 6> parts{};  // RankParts in declaration order
    bool flagged = false;
};

std::array<std::uint8_t, 6> Packed(const RankParts& p) {
    const auto b = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, kHighestScore)); };
    return {b(p.numerology), b(p.favourable), b(p.meaning), b(p.sound), b(p.uniqueness), b(p.source)};
}

RankParts Unpacked(const std::array<std::uint8_t, 6>& p) { return {p[0], p[1], p[2], p[3], p[4], p[5]}; }

bool LeansAway(const quality::CharacterInfo* info, quality::SexLean sex) {
    return info != nullptr && sex != quality::SexLean::Either && info->lean != quality::SexLean::Either &&
           info->lean != sex;
}

// A choice of the position with what the quality needs of it; false when the query leaves
// the character out. The fixed text is the parents' own and is never left out.
bool Describe(Choice& choice, bool fixed, const BestNamesQuery& query) {
    const quality::CharacterInfo* info = quality::FindCharacter(choice.text);
    if (fixed) {
        choice.meaning = info != nullptr ? quality::CharacterMeaningScore(info) : kUnknownFixedMeaning;
        choice.meaning = std::max(choice.meaning, kUnknownFixedMeaning);
    } else {
        choice.negative = info == nullptr || info->negative != quality::Negative::None;
        if ((choice.negative && !query.showFlagged) || LeansAway(info, query.sex))
            return false;
        choice.meaning = quality::CharacterMeaningScore(info);
        if (info != nullptr && query.sex != quality::SexLean::Either && info->lean == quality::SexLean::Either)
            choice.meaning = std::max(choice.meaning - kEitherLeanCost, 0);
    }
    if (info != nullptr)
        choice.reading = info->given;
    choice.code = quality::GbkCode(choice.text);
    return true;
}

ElementMask MaskOf(core::Element element) {
    return element == core::Element::None ? 0 : static_cast<ElementMask>(1u << static_cast<int>(element));
}

std::vector<std::string> DistinctCharacters(std::string_view pool) {
    std::vector<std::string> characters;
    std::unordered_set<std::string> seen;
    for (std::string& c : core::SplitGbkCharacters(pool))
        if (seen.insert(c).second)
            characters.push_back(std::move(c));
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
        return core::SplitGbkCharacters(FillElementBuckets(query.pool).Bucket(element));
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
            const ElementMask element = MaskOf(core::ElementFromText(core::CharacterElement(text)));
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

// Ascending key: higher rank first, then higher score, then more favourable characters,
// then pinyin.
std::uint64_t RankKey(int rankTenths, int score, const Choice& first, const Choice& second) {
    const auto lowerRank = static_cast<std::uint64_t>(kHighestRank - std::clamp(rankTenths, 0, kHighestRank));
    const auto lowerScore = static_cast<std::uint64_t>(kHighestScore - std::clamp(score, 0, kHighestScore));
    const auto fewerFavourable = static_cast<std::uint64_t>(kGivenPositions - FavourableCount(first, second));
    return lowerRank << 50 | lowerScore << 43 | fewerFavourable << 41 |
           static_cast<std::uint64_t>(first.pinyinOrder) << 20 | second.pinyinOrder;
}

int RankOfKey(std::uint64_t key) { return kHighestRank - static_cast<int>(key >> 50); }

// The family name's characters and the syllables they take.
struct FamilyReading {
    std::vector<std::string> characters;
    std::vector<quality::Syllable> syllables;
};

FamilyReading ReadFamily(std::string_view familyName) {
    FamilyReading family{core::SplitGbkCharacters(familyName), {}};
    for (const std::string& c : family.characters) {
        const quality::CharacterInfo* info = quality::FindCharacter(c);
        family.syllables.push_back(info == nullptr                  ? quality::Syllable{}
                                   : family.characters.size() == 1 ? info->family
                                                                    : info->given);
    }
    return family;
}

class Search {
public:
    Search(const BestNamesQuery& query, const core::ThreeTalentsTable& verdicts)
        : query_(query), verdicts_(verdicts), choices_(BuildChoices(query)),
          fixing_(IsThreeCharacters(query) && query.settings.fixCharacter), fixedPosition_(FixedGivenPosition(query)),
          family_(ReadFamily(query.familyName)),
          screen_(quality::HomophoneIndex::Shipped(), family_.syllables), weights_(query.weights),
          givenCount_(IsThreeCharacters(query) ? 2 : 1) {
        NumberByPinyin(choices_);
        if (query.favourable.empty())
            weights_.favourable = 0;
        MarkPopularPairs();
    }

    BestNamesResult Run(const std::atomic<bool>& cancelled, const SearchProgress& progress) {
        BestNamesResult result;
        result.candidates = choices_[0].size() * choices_[1].size();
        std::vector<Scored> scored;
        scored.reserve(result.candidates);
        result.complete = true;
        for (std::size_t first = 0; first < choices_[0].size(); ++first) {
            if (cancelled.load(std::memory_order_relaxed)) {
                result.complete = false;
                break;
            }
            ScoreRow(first, scored);
            result.examined += choices_[1].size();
            if (progress)
                progress(result.examined, result.candidates);
        }
        std::sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.key < b.key; });
        result.names = Materialize(scored);
        return result;
    }

private:
    std::string FullName(const Choice& first, const Choice& second) const {
        if (!fixing_)
            return query_.familyName + first.text + second.text;
        // As the main generator does: the name is built, then ApplyFixedCharacter overwrites
        // the fixed position, which holds a two-byte stand-in when it is a given position.
        std::string fullName = query_.familyName;
        fullName += Placed(first, 0);
        fullName += Placed(second, 1);
        return ApplyFixedCharacter(std::move(fullName), query_.settings.fixAtSecond, query_.settings.fixedText);
    }

    std::string_view Placed(const Choice& choice, int position) const {
        return position == fixedPosition_ ? kStandIn : std::string_view(choice.text);
    }

    void ScoreRow(std::size_t first, std::vector<Scored>& scored) const {
        const Choice& a = choices_[0][first];
        for (std::size_t second = 0; second < choices_[1].size(); ++second) {
            const Choice& b = choices_[1][second];
            const int score = core::ScoreName(FullName(a, b), verdicts_);
            if (score < query_.filters.minimumScore)
                continue;
            Scored entry{0, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second)};
            const RankParts parts = Judge(a, b, score, entry);
            if ((entry.flagged && !query_.showFlagged) || (query_.sourcedOnly && parts.source == 0))
                continue;
            entry.key = RankKey(RankTenths(parts, weights_), score, a, b);
            entry.parts = Packed(parts);
            scored.push_back(entry);
        }
    }

    // The rank parts of a candidate; sets entry.flagged for a negative character or a homophone
    // that excludes the name. The sound and homophones follow quality::CheckName.
    RankParts Judge(const Choice& a, const Choice& b, int score, Scored& entry) const {
        std::array<quality::Syllable, kLongestName> syllables{};
        std::array<std::string_view, kLongestName> characters{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < family_.syllables.size() && count < kLongestName - 2; ++i, ++count) {
            syllables[count] = family_.syllables[i];
            characters[count] = family_.characters[i];
        }
        const std::size_t familyLength = count;
        syllables[count] = a.reading;
        characters[count++] = a.text;
        if (givenCount_ == 2) {
            syllables[count] = b.reading;
            characters[count++] = b.text;
        }
        entry.flagged = a.negative || b.negative;
        int penalty = 0;
        if (screen_.MayHit(a.reading, givenCount_ == 2 ? &b.reading : nullptr)) {
            const std::vector<quality::Syllable> name(syllables.begin(), syllables.begin() + count);
            for (const quality::HomophoneHit& hit : quality::HomophoneIndex::Shipped().Find(name))
                if (hit.start + hit.word->syllables.size() > familyLength) {
                    penalty = std::max(penalty, quality::HomophonePenaltyOf({hit}));
                    entry.flagged = entry.flagged || hit.Excludes();
                }
        }
        RankParts parts;
        parts.numerology = score;
        parts.favourable = FavourableCount(a, b) * kHighestScore / givenCount_;
        parts.meaning = (a.meaning + b.meaning) / givenCount_;
        if (givenCount_ == 2)
            parts.meaning = quality::PairMeaning(parts.meaning, quality::FindPairWord(a.code, b.code).kind);
        parts.sound =
            std::max(quality::SoundScore(syllables.data(), characters.data(), count, familyLength) - penalty, 0);
        parts.uniqueness = IsPopular(entry.first, entry.second) ? quality::kPopularUniqueness : kHighestScore;
        parts.source = givenCount_ == 2 ? quality::SourceScore(quality::FindSource(a.code, b.code)) : 0;
        return parts;
    }

    static std::uint64_t PairKey(std::size_t first, std::size_t second) {
        return static_cast<std::uint64_t>(first) << 32 | second;
    }

    bool IsPopular(std::size_t first, std::size_t second) const {
        return std::binary_search(popularPairs_.begin(), popularPairs_.end(), PairKey(first, second));
    }

    // The choice pairs that spell a given name of the popular-name reports.
    void MarkPopularPairs() {
        const auto indexOf = [](const std::vector<Choice>& choices, std::string_view text) {
            const auto it = std::find_if(choices.begin(), choices.end(),
                                         [&](const Choice& c) { return c.text == text; });
            return it == choices.end() ? std::optional<std::size_t>() : std::size_t(it - choices.begin());
        };
        for (const std::string& name : quality::PopularGivenNames()) {
            const std::vector<std::string> characters = core::SplitGbkCharacters(name);
            if (characters.size() != static_cast<std::size_t>(givenCount_))
                continue;
            const auto first = indexOf(choices_[0], characters[0]);
            const auto second = indexOf(choices_[1], givenCount_ == 2 ? std::string_view(characters[1]) : "");
            if (first && second)
                popularPairs_.push_back(PairKey(*first, *second));
        }
        std::sort(popularPairs_.begin(), popularPairs_.end());
    }

    std::vector<RankedName> Materialize(const std::vector<Scored>& scored) const {
        std::vector<RankedName> names;
        names.reserve(scored.size());
        for (const Scored& s : scored) {
            const Choice& a = choices_[0][s.first];
            const Choice& b = choices_[1][s.second];
            const RankParts parts = Unpacked(s.parts);
            names.push_back({FullName(a, b), parts.numerology, RankOfKey(s.key), parts, s.flagged,
                             FavourableCount(a, b), static_cast<ElementMask>(a.favourable | b.favourable)});
        }
        return names;
    }

    const BestNamesQuery& query_;
    const core::ThreeTalentsTable& verdicts_;
    std::array<std::vector<Choice>, kGivenPositions> choices_;
    bool fixing_;
    int fixedPosition_;
    FamilyReading family_;
    quality::HomophoneScreen screen_;
    RankWeights weights_;
    int givenCount_;
    std::vector<std::uint64_t> popularPairs_;  // PairKey of popular given names, sorted
};

}  // namespace

quality::SexLean LeanOf(Sex sex) {
    return sex == Sex::Male ? quality::SexLean::Masculine : quality::SexLean::Feminine;
}

int RankTenths(const RankParts& parts, const RankWeights& weights) {
    const int total = weights.numerology + weights.favourable + weights.meaning + weights.sound +
                      weights.uniqueness + weights.source;
    if (total <= 0)
        return 0;
    const int sum = weights.numerology * parts.numerology + weights.favourable * parts.favourable +
                    weights.meaning * parts.meaning + weights.sound * parts.sound +
                    weights.uniqueness * parts.uniqueness + weights.source * parts.source;
    return sum * 10 / total;
}

BestNamesResult FindBestNames(const BestNamesQuery& query, const core::ThreeTalentsTable& verdicts,
                              const std::atomic<bool>& cancelled, const SearchProgress& progress) {
    return Search(query, verdicts).Run(cancelled, progress);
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
