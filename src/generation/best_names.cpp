#include "generation/best_names.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/five_grids.h"
#include "core/lookups.h"
#include "core/text.h"
#include "generation/element_buckets.h"

namespace qiming::generation {

namespace {

constexpr int kHighestScore = 100;
constexpr int kGivenPositions = 2;
constexpr std::string_view kStandIn = "  ";  // what a fixed given position holds before the fix

// One text a given-name position can take, with what the ranking needs of it.
struct Choice {
    std::string text;            // GBK, one character (the fixed text may be longer or empty)
    ElementMask favourable = 0;  // the bit of its element when that element is favourable
    std::uint32_t pinyinOrder = 0;
};

// A scored candidate: its rank key (ascending) and the choices it is made of.
struct Scored {
    std::uint64_t key = 0;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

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
            choices[position].push_back({std::move(text), static_cast<ElementMask>(element & favourable)});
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

// Ascending key: higher score first, then more favourable characters, then pinyin.
std::uint64_t RankKey(int score, const Choice& first, const Choice& second) {
    const auto lowerScore = static_cast<std::uint64_t>(kHighestScore - std::clamp(score, 0, kHighestScore));
    const auto fewerFavourable = static_cast<std::uint64_t>(kGivenPositions - FavourableCount(first, second));
    return lowerScore << 52 | fewerFavourable << 48 | static_cast<std::uint64_t>(first.pinyinOrder) << 24 |
           second.pinyinOrder;
}

class Search {
public:
    Search(const BestNamesQuery& query, const core::ThreeTalentsTable& verdicts)
        : query_(query), verdicts_(verdicts), choices_(BuildChoices(query)),
          fixing_(IsThreeCharacters(query) && query.settings.fixCharacter), fixedPosition_(FixedGivenPosition(query)) {
        NumberByPinyin(choices_);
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
            if (score >= query_.filters.minimumScore)
                scored.push_back({RankKey(score, a, b), static_cast<std::uint32_t>(first),
                                  static_cast<std::uint32_t>(second)});
        }
    }

    std::vector<RankedName> Materialize(const std::vector<Scored>& scored) const {
        std::vector<RankedName> names;
        names.reserve(scored.size());
        for (const Scored& s : scored) {
            const Choice& a = choices_[0][s.first];
            const Choice& b = choices_[1][s.second];
            names.push_back({FullName(a, b), kHighestScore - static_cast<int>(s.key >> 52), FavourableCount(a, b),
                             static_cast<ElementMask>(a.favourable | b.favourable)});
        }
        return names;
    }

    const BestNamesQuery& query_;
    const core::ThreeTalentsTable& verdicts_;
    std::array<std::vector<Choice>, kGivenPositions> choices_;
    bool fixing_;
    int fixedPosition_;
};

}  // namespace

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
