#include "generation/ranked_names.h"

#include <algorithm>

#include "generation/main_generator.h"

namespace qiming::generation {

namespace {

constexpr int kHighestScore = 100;
constexpr int kHighestRank = 1000;  // tenths
constexpr int kHighestQuality = 200;
constexpr std::uint32_t kOrderMask = (1u << 17) - 1;
constexpr std::uint64_t kPlaceMask = (std::uint64_t{1} << 35) - 1;
constexpr int kGivenPositions = 2;

// What a fixed given position holds until the fixed characters replace it.
core::Hanzi StandIn() {
    static const core::Hanzi standIn = *core::Hanzi::FromUtf8("一");
    return standIn;
}

}  // namespace

std::uint64_t RankKey(int rankTenths, int nameQuality, int score, int favourableCount, std::uint32_t firstOrder,
                      std::uint32_t secondOrder) {
    const auto lowerRank = static_cast<std::uint64_t>(kHighestRank - std::clamp(rankTenths, 0, kHighestRank));
    const auto lowerQuality = static_cast<std::uint64_t>(kHighestQuality - std::clamp(nameQuality, 0, kHighestQuality));
    const auto lowerScore = static_cast<std::uint64_t>(kHighestScore - std::clamp(score, 0, kHighestScore));
    const auto fewerFavourable = static_cast<std::uint64_t>(kGivenPositions - favourableCount);
    return lowerRank << 52 | lowerQuality << 44 | lowerScore << 37 | fewerFavourable << 35 |
           static_cast<std::uint64_t>(firstOrder & kOrderMask) << 17 | (secondOrder & kOrderMask);
}

int RankTenthsOfKey(std::uint64_t key) { return kHighestRank - static_cast<int>(key >> 52); }

std::uint64_t WithPlace(std::uint64_t key, std::size_t place) { return (key & ~kPlaceMask) | (place & kPlaceMask); }

std::size_t PlaceOfKey(std::uint64_t key) { return static_cast<std::size_t>(key & kPlaceMask); }

std::array<std::uint8_t, 7> PackParts(const RankParts& p) {
    const auto b = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, kHighestScore)); };
    return {b(p.numerology), b(p.favourable), b(p.meaning), b(p.sound), b(p.uniqueness), b(p.source), b(p.era)};
}

RankParts UnpackParts(const std::array<std::uint8_t, 7>& p) { return {p[0], p[1], p[2], p[3], p[4], p[5], p[6]}; }

NameSpeller::NameSpeller(std::vector<core::Hanzi> family, std::array<std::vector<Choice>, 2> choices,
                         FixedCharacter fixed, bool fixing)
    : family_(std::move(family)), choices_(std::move(choices)), fixed_(std::move(fixed)), fixing_(fixing) {}

core::Name NameSpeller::FullName(std::uint32_t first, std::uint32_t second) const {
    std::vector<core::Hanzi> characters = family_;
    for (const core::Hanzi c : {Placed(first, 0), Placed(second, 1)})
        if (!c.Empty())
            characters.push_back(c);
    // As the main generator does: the name is built, then ApplyFixedCharacter replaces the
    // fixed position, which holds a stand-in when it is a given position.
    if (fixing_)
        characters = ApplyFixedCharacter(std::move(characters), fixed_.atSecond, fixed_.characters);
    return core::Name::FromFull(characters).value_or(core::Name{});
}

core::Hanzi NameSpeller::Placed(std::uint32_t choice, int position) const {
    return position == fixed_.givenPosition ? StandIn() : choices_[position][choice].character;
}

RankedName NameSpeller::Spell(const RankedEntry& entry) const {
    const Choice& a = choices_[0][entry.first];
    const Choice& b = choices_[1][entry.second];
    const RankParts parts = UnpackParts(entry.parts);
    return {FullName(entry.first, entry.second),
            parts.numerology,
            RankTenthsOfKey(entry.key),
            parts,
            entry.flagged,
            (a.favourable != 0 ? 1 : 0) + (b.favourable != 0 ? 1 : 0),
            static_cast<ElementMask>(a.favourable | b.favourable)};
}

}  // namespace qiming::generation
