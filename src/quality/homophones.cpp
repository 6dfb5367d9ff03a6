#include "quality/homophones.h"

#include "quality/generated/quality_data.h"

namespace qiming::quality {

namespace {

constexpr std::size_t kLongestWord = 4;

bool AllKnown(const Syllable* syllables, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (syllables[i].id == 0)
            return false;
    return true;
}

std::uint64_t KeyOf(const Syllable* syllables, std::size_t count) {
    std::uint64_t key = count;
    for (std::size_t i = 0; i < count; ++i)
        key = key << 9 | syllables[i].id;
    return key;
}

// The UTF-8 characters of a text (three bytes each for the words' Chinese characters).
std::vector<std::string_view> Utf8Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

bool TonesMatch(const std::vector<int>& name, std::size_t start, const UnwantedWord& word) {
    for (std::size_t i = 0; i < word.spokenTones.size(); ++i)
        if (word.spokenTones[i] != 5 && word.spokenTones[i] != name[start + i])
            return false;
    return true;
}

std::vector<UnwantedWord> ShippedWords() {
    std::vector<UnwantedWord> words;
    for (std::size_t i = 0; i < generated::kWordCount; ++i) {
        const generated::WordRow& row = generated::kWords[i];
        UnwantedWord word{row.word, row.reason, row.category, {}, {}};
        std::string_view reading = row.reading;
        while (!reading.empty()) {
            const std::size_t blank = reading.find(' ');
            word.syllables.push_back(ParseSyllable(reading.substr(0, blank)));
            reading = blank == std::string_view::npos ? std::string_view() : reading.substr(blank + 1);
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

std::vector<int> SpokenTones(const std::vector<Syllable>& syllables, std::string_view utf8Text) {
    const std::vector<std::string_view> characters = Utf8Characters(utf8Text);
    std::vector<int> tones;
    for (const Syllable& s : syllables)
        tones.push_back(s.tone);
    for (std::size_t i = 0; i + 1 < tones.size(); ++i) {
        const bool yi = i < characters.size() && characters[i] == "一";
        const bool bu = i < characters.size() && characters[i] == "不";
        if (yi)
            tones[i] = tones[i + 1] == 4 ? 2 : 4;
        else if (bu && tones[i + 1] == 4)
            tones[i] = 2;
        else if (tones[i] == 3 && tones[i + 1] == 3)
            tones[i] = 2;
    }
    return tones;
}

HomophoneIndex::HomophoneIndex(std::vector<UnwantedWord> words) : words_(std::move(words)) {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        UnwantedWord& word = words_[i];
        word.spokenTones = SpokenTones(word.syllables, word.text);
        byKey_.emplace(KeyOf(word.syllables.data(), word.syllables.size()), i);
    }
}

const HomophoneIndex& HomophoneIndex::Shipped() {
    static const HomophoneIndex index(ShippedWords());
    return index;
}

std::vector<HomophoneHit> HomophoneIndex::Find(const std::vector<Syllable>& name) const {
    std::vector<HomophoneHit> hits;
    const std::vector<int> spoken = SpokenTones(name, {});
    for (std::size_t start = 0; start < name.size(); ++start)
        for (std::size_t length = 2; length <= kLongestWord && start + length <= name.size(); ++length) {
            if (!AllKnown(name.data() + start, length))
                break;
            const auto [from, to] = byKey_.equal_range(KeyOf(name.data() + start, length));
            for (auto it = from; it != to; ++it) {
                const UnwantedWord& word = words_[it->second];
                hits.push_back({&word, start, TonesMatch(spoken, start, word)});
            }
        }
    return hits;
}

HomophoneScreen::HomophoneScreen(const HomophoneIndex& index, const std::vector<Syllable>& family)
    : pairs_(std::make_unique<std::bitset<kSyllableIds * kSyllableIds>>()) {
    // A word covers a run that ends on the first given syllable or runs through both: its
    // syllables before those are the family name's last syllables.
    for (const UnwantedWord& word : index.Words()) {
        const std::vector<Syllable>& s = word.syllables;
        for (std::size_t given = 1; given <= 2 && given <= s.size(); ++given) {
            const std::size_t before = s.size() - given;
            if (before > family.size())
                continue;
            bool fits = true;
            for (std::size_t i = 0; i < before; ++i)
                fits = fits && s[i].id == family[family.size() - before + i].id;
            if (!fits)
                continue;
            if (given == 1)
                first_.set(s.back().id);
            else
                pairs_->set(s[before].id * kSyllableIds + s[before + 1].id);
        }
    }
    first_.reset(0);
}

}  // namespace qiming::quality
