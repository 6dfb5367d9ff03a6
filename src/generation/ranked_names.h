#pragma once
// The best-names search's result kept compact: each ranked name is its rank key, the two
// given-name choices it is made of and its rank parts (24 bytes), and is spelled out only
// when asked for. A million ranked names take 24 MB and no time to build; a list shows
// the rows in view.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/name.h"

namespace qiming::generation {

// A set of elements: bit n stands for core::Element n (金 木 水 火 土).
using ElementMask = std::uint8_t;

// The parts of a name's rank, each 0-100.
struct RankParts {
    int numerology = 0;  // the five-grid score
    int favourable = 0;  // share of given characters whose element is favourable
    int meaning = 0;     // quality::PairMeaning of the given characters' mean meaning; with the baby's sex
                         // known, a character of either sex scores 20 less than one leaning to it
    int sound = 0;       // tones and neighbouring sounds, less the homophone penalty
    int uniqueness = 0;  // 100, or lower for a given name the yearly reports list as common
    int source = 0;      // quality::SourceScore: the given characters as one word of a line of a poem
    int era = 0;         // how much the name sounds of today (时代感): quality::GivenNameModern, full from 65
};

struct RankedName {
    core::Name name;
    int score = 0;
    int rankTenths = 0;  // the weighted rank, tenths of a point
    RankParts parts;
    bool flagged = false;
    int favourableCount = 0;  // given-name characters whose element is favourable
    ElementMask carried = 0;  // the favourable elements those characters carry
};

// One ranked name as the search keeps it.
struct RankedEntry {
    std::uint64_t key = 0;                // RankKey: ascending is rank order
    std::uint32_t first = 0;              // the choice of the first given position
    std::uint32_t second = 0;             // the choice of the second (the only, empty one of a two-character name)
    std::array<std::uint8_t, 7> parts{};  // RankParts in declaration order
    bool flagged = false;
};

// The ascending rank key: higher rank first, then the better name (meaning and sound, 0-200),
// then higher score, then more favourable characters, then the given characters' pinyin order
// (each below 2^17). Below 2^62, so that it sorts as a signed number too.
std::uint64_t RankKey(int rankTenths, int nameQuality, int score, int favourableCount, std::uint32_t firstOrder,
                      std::uint32_t secondOrder);
int RankTenthsOfKey(std::uint64_t key);
// Once the list's order is final, the pinyin orders of a key give way to the name's place in
// the list, which may differ from rank order where the first names were spread over many
// characters: sorting by the place restores the list.
std::uint64_t WithPlace(std::uint64_t key, std::size_t place);
std::size_t PlaceOfKey(std::uint64_t key);

std::array<std::uint8_t, 7> PackParts(const RankParts& parts);
RankParts UnpackParts(const std::array<std::uint8_t, 7>& parts);

// What a ranked entry's choices spell: the family name, the character of every choice of
// each given position, and the fixed characters the parents set, placed as the main
// generator places them.
class NameSpeller {
public:
    struct Choice {
        core::Hanzi character;       // the empty value for a two-character name's second position
        ElementMask favourable = 0;  // the bit of its element when that element is favourable
    };
    struct FixedCharacter {
        int givenPosition = -1;  // 0 or 1 when it replaces a given position's choice, else -1
        bool atSecond = false;   // it goes to the name's second character (else the third)
        std::vector<core::Hanzi> characters;
    };

    NameSpeller(std::vector<core::Hanzi> family, std::array<std::vector<Choice>, 2> choices, FixedCharacter fixed,
                bool fixing);

    // The empty name when the fixed characters make a name of more than four characters.
    core::Name FullName(std::uint32_t first, std::uint32_t second) const;
    RankedName Spell(const RankedEntry& entry) const;

private:
    core::Hanzi Placed(std::uint32_t choice, int position) const;

    std::vector<core::Hanzi> family_;
    std::array<std::vector<Choice>, 2> choices_;
    FixedCharacter fixed_;
    bool fixing_;
};

// The ranked names in rank order, each spelled out when asked for.
class RankedNames {
public:
    RankedNames() = default;
    RankedNames(std::shared_ptr<const NameSpeller> speller, std::vector<RankedEntry> entries)
        : speller_(std::move(speller)), entries_(std::move(entries)) {}

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    RankedName operator[](std::size_t rank) const { return speller_->Spell(entries_[rank]); }
    RankedName front() const { return (*this)[0]; }
    RankedName back() const { return (*this)[size() - 1]; }

    const std::shared_ptr<const NameSpeller>& Speller() const { return speller_; }
    std::vector<RankedEntry> TakeEntries() { return std::move(entries_); }

    // Walks the names in rank order, spelling each as it is reached.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = RankedName;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = RankedName;

        Iterator(const RankedNames* names, std::size_t rank) : names_(names), rank_(rank) {}
        RankedName operator*() const { return (*names_)[rank_]; }
        Iterator& operator++() {
            ++rank_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++rank_;
            return before;
        }
        bool operator==(const Iterator& other) const { return rank_ == other.rank_; }

    private:
        const RankedNames* names_;
        std::size_t rank_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    std::shared_ptr<const NameSpeller> speller_;
    std::vector<RankedEntry> entries_;
};

}  // namespace qiming::generation
