#pragma once
// Names that sound like words no parent wants to hear: every run of two or more syllables
// of a name (family + first given character, the given name, the whole name, ...) is read
// against the unwanted words.
//
// How tones weigh: a run whose tones are the word's tones, as spoken (a third tone before a
// third tone turns second; 一 and 不 change as usual; a neutral tone in the word matches any
// tone), is a strong hit. A run with the word's syllables under other tones is a weak hit.
// Strong hits, and weak hits on teasing words (vulgar, insults, death), leave a name out
// of the proposals; other weak hits only warn.
#include <bitset>
#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "quality/characters.h"

namespace qiming::quality {

struct UnwantedWord {
    std::string_view text;    // UTF-8
    std::string_view reason;  // UTF-8
    WordCategory category = WordCategory::Other;
    std::vector<Syllable> syllables;
    std::vector<int> spokenTones;  // tones after the word's own tone changes
};

struct HomophoneHit {
    const UnwantedWord* word = nullptr;
    std::size_t start = 0;   // first syllable of the run in the name
    bool sameTones = false;  // strong hit
    bool Excludes() const { return sameTones || IsTeasingCategory(word->category); }
};

class HomophoneIndex {
public:
    explicit HomophoneIndex(std::vector<UnwantedWord> words);
    // The words of data/quality/unwanted_words.tsv.
    static const HomophoneIndex& Shipped();

    // Hits of every run of two or more syllables, in the order of the runs. Runs holding an
    // unknown syllable (id 0) match nothing.
    std::vector<HomophoneHit> Find(const std::vector<Syllable>& name) const;

    const std::vector<UnwantedWord>& Words() const { return words_; }

private:
    std::vector<UnwantedWord> words_;
    std::unordered_multimap<std::uint64_t, std::size_t> byKey_;  // toneless ids → word
};

// A quick screen for a search over given names after one fixed family name: false means
// Find() on family + given syllables returns no hit that reaches into the given name (given
// names of one or two syllables).
class HomophoneScreen {
public:
    HomophoneScreen(const HomophoneIndex& index, const std::vector<Syllable>& family);
    bool MayHit(const Syllable& first, const Syllable* second) const {
        return first_[first.id] || (second != nullptr && pairs_->test(first.id * kSyllableIds + second->id));
    }

private:
    std::bitset<kSyllableIds> first_;  // runs ending at the first given syllable
    std::unique_ptr<std::bitset<static_cast<std::size_t>(kSyllableIds) * kSyllableIds>> pairs_;  // runs through both
};

// Tones of syllables as spoken: the tone changes of 一 (yi1), 不 (bu4) and third tones.
std::vector<int> SpokenTones(const std::vector<Syllable>& syllables, std::string_view utf8Text);

}  // namespace qiming::quality
