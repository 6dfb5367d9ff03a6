#include "quality/sound.h"

#include <algorithm>

namespace qiming::quality {

namespace {

constexpr int kOneTonePenalty = 25;
constexpr int kThirdTonesPenalty = 30;
constexpr int kFlatPenalty = 10;
constexpr int kSameInitialPenalty = 15;
constexpr int kSameFinalPenalty = 10;
constexpr int kFamilySoundPenalty = 20;

const char* const kToneNames[] = {"", "第一声", "第二声", "第三声", "第四声", "轻声"};

// The syllables of one name being judged; warnings are written only when asked for.
struct Judged {
    const Syllable* syllables;
    const core::Hanzi* characters;
    std::size_t count;
    std::size_t familyLength;
    std::vector<std::string>* warnings;  // nullptr: score only
    int score = 100;

    void Take(int penalty, const auto& text) {
        score -= penalty;
        if (warnings != nullptr)
            warnings->push_back(text());
    }
    std::string Character(std::size_t i) const { return characters[i].Utf8(); }
};

void JudgeWhole(Judged& j) {
    if (j.count < 3)
        return;
    const Syllable* end = j.syllables + j.count;
    const int tone = j.syllables[0].tone;
    const auto sameTone = [&](const Syllable& s) { return s.tone == tone; };
    const auto level = [](const Syllable& s) { return s.IsLevel(); };
    if (std::all_of(j.syllables, end, sameTone)) {
        if (tone == 3)
            j.Take(kThirdTonesPenalty, [] { return std::string("三个第三声相连，说时要变调，读来拗口"); });
        else
            j.Take(kOneTonePenalty, [&] { return std::string("各字都是") + kToneNames[tone] + "，读来平板"; });
    } else if (std::all_of(j.syllables, end, level) || std::none_of(j.syllables, end, level)) {
        j.score -= kFlatPenalty;
    }
}

void JudgeNeighbours(Judged& j) {
    for (std::size_t i = 0; i + 1 < j.count; ++i) {
        const Syllable& a = j.syllables[i];
        const Syllable& b = j.syllables[i + 1];
        if (j.characters[i] == j.characters[i + 1] || a.letters == b.letters || a.Initial().empty() ||
            b.Initial().empty())
            continue;
        const auto pair = [&] { return j.Character(i) + "、" + j.Character(i + 1); };
        if (a.Initial() == b.Initial())
            j.Take(kSameInitialPenalty, [&] { return pair() + "声母相同（双声），连读拗口"; });
        else if (a.Final() == b.Final())
            j.Take(kSameFinalPenalty, [&] { return pair() + "韵母相同（叠韵），连读拗口"; });
    }
}

void JudgeFamilyEcho(Judged& j) {
    if (j.familyLength == 0 || j.familyLength > j.count)
        return;
    const std::size_t last = j.familyLength - 1;
    for (std::size_t i = j.familyLength; i < j.count; ++i)
        if (j.characters[i] == j.characters[last])
            j.Take(kFamilySoundPenalty, [&] { return "名中的" + j.Character(i) + "与姓同字"; });
        else if (j.syllables[last].id != 0 && j.syllables[i].id == j.syllables[last].id)
            j.Take(kFamilySoundPenalty, [&] { return "名中的" + j.Character(i) + "与姓同音"; });
}

int Judge(Judged& j) {
    JudgeWhole(j);
    JudgeNeighbours(j);
    JudgeFamilyEcho(j);
    return std::max(j.score, 0);
}

// The tone rule of JudgeWhole on tones alone.
int WholePenalty(const std::vector<int>& tones) {
    if (tones.size() < 3)
        return 0;
    const auto level = [](int tone) { return tone == 1 || tone == 2; };
    if (std::all_of(tones.begin(), tones.end(), [&](int t) { return t == tones[0]; }))
        return tones[0] == 3 ? kThirdTonesPenalty : kOneTonePenalty;
    if (std::all_of(tones.begin(), tones.end(), level) || std::none_of(tones.begin(), tones.end(), level))
        return kFlatPenalty;
    return 0;
}

}  // namespace

SoundVerdict JudgeSound(const std::vector<Syllable>& syllables, const std::vector<core::Hanzi>& characters,
                        std::size_t familyLength) {
    SoundVerdict verdict;
    for (const Syllable& s : syllables)
        verdict.tones += s.id == 0 ? "？" : s.IsLevel() ? "平" : "仄";
    Judged judged{syllables.data(), characters.data(), syllables.size(), familyLength, &verdict.warnings};
    verdict.score = Judge(judged);
    return verdict;
}

int SoundScore(const Syllable* syllables, const core::Hanzi* characters, std::size_t count, std::size_t familyLength) {
    Judged judged{syllables, characters, count, familyLength, nullptr};
    return Judge(judged);
}

SoundTable::SoundTable(const std::vector<Syllable>& family, const std::vector<core::Hanzi>& familyCharacters) {
    std::vector<int> tones;
    for (std::size_t i = 0; i < family.size(); ++i) {
        family_.push_back(Prepare(family[i], familyCharacters[i]));
        tones.push_back(family[i].tone);
        if (i > 0)
            familyPenalty_ += Neighbours(family_[i - 1], family_[i]);
    }
    for (int a = 0; a < kTones; ++a) {
        tones.push_back(a);
        wholeOne_[a] = WholePenalty(tones);
        for (int b = 0; b < kTones; ++b) {
            tones.push_back(b);
            wholeTwo_[a][b] = WholePenalty(tones);
            tones.pop_back();
        }
        tones.pop_back();
    }
}

std::uint8_t SoundTable::Number(std::vector<std::string_view>& seen, std::string_view part) {
    const auto it = std::find(seen.begin(), seen.end(), part);
    if (it != seen.end())
        return static_cast<std::uint8_t>(it - seen.begin() + 1);
    seen.push_back(part);
    return static_cast<std::uint8_t>(seen.size());
}

SoundTable::Given SoundTable::Prepare(const Syllable& syllable, core::Hanzi character) {
    Given given{character, syllable.letters, syllable.id, static_cast<std::uint8_t>(syllable.tone)};
    if (!syllable.Initial().empty()) {
        given.initial = Number(initials_, syllable.Initial());
        given.final = Number(finals_, syllable.Final());
    }
    if (!family_.empty()) {
        const Given& last = family_.back();
        given.nextToFamily = static_cast<std::uint8_t>(Neighbours(last, given));
        if (character == last.character || (last.letterId != 0 && given.letterId == last.letterId))
            given.echo = kFamilySoundPenalty;
    }
    return given;
}

int SoundTable::Neighbours(const Given& a, const Given& b) {
    // Characters with an initial have a reading, so they are characters, never the empty value.
    if (a.initial == 0 || b.initial == 0 || a.character == b.character)
        return 0;
    if (a.letterId != 0 && b.letterId != 0 ? a.letterId == b.letterId : a.letters == b.letters)
        return 0;
    if (a.initial == b.initial)
        return kSameInitialPenalty;
    return a.final == b.final ? kSameFinalPenalty : 0;
}

}  // namespace qiming::quality
