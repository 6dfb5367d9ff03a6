#include "quality/sound.h"

#include <algorithm>

#include "core/text.h"

namespace qiming::quality {

namespace {

constexpr int kOneTonePenalty = 25;
constexpr int kThirdTonesPenalty = 30;
constexpr int kFlatPenalty = 10;
constexpr int kSameInitialPenalty = 15;
constexpr int kSameFinalPenalty = 10;
constexpr int kFamilySoundPenalty = 20;

const char* const kToneNames[] = {"", "第一声", "第二声", "第三声", "第四声", "轻声"};

std::string Pair(const std::vector<std::string>& characters, std::size_t i) {
    return core::GbkToUtf8(characters[i]) + "、" + core::GbkToUtf8(characters[i + 1]);
}

void JudgeWhole(const std::vector<Syllable>& syllables, SoundVerdict& verdict) {
    if (syllables.size() < 3)
        return;
    const auto sameTone = [&](const Syllable& s) { return s.tone == syllables[0].tone; };
    const auto level = [](const Syllable& s) { return s.IsLevel(); };
    if (std::all_of(syllables.begin(), syllables.end(), sameTone)) {
        if (syllables[0].tone == 3) {
            verdict.score -= kThirdTonesPenalty;
            verdict.warnings.push_back("三个第三声相连，说时要变调，读来拗口");
        } else {
            verdict.score -= kOneTonePenalty;
            verdict.warnings.push_back(std::string("各字都是") + kToneNames[syllables[0].tone] + "，读来平板");
        }
    } else if (std::all_of(syllables.begin(), syllables.end(), level) ||
               std::none_of(syllables.begin(), syllables.end(), level)) {
        verdict.score -= kFlatPenalty;
    }
}

void JudgeNeighbours(const std::vector<Syllable>& syllables, const std::vector<std::string>& characters,
                     SoundVerdict& verdict) {
    for (std::size_t i = 0; i + 1 < syllables.size(); ++i) {
        const Syllable& a = syllables[i];
        const Syllable& b = syllables[i + 1];
        if (characters[i] == characters[i + 1] || a.letters == b.letters || a.Initial().empty() ||
            b.Initial().empty())
            continue;
        if (a.Initial() == b.Initial()) {
            verdict.score -= kSameInitialPenalty;
            verdict.warnings.push_back(Pair(characters, i) + "声母相同（双声），连读拗口");
        } else if (a.Final() == b.Final()) {
            verdict.score -= kSameFinalPenalty;
            verdict.warnings.push_back(Pair(characters, i) + "韵母相同（叠韵），连读拗口");
        }
    }
}

void JudgeFamilyEcho(const std::vector<Syllable>& syllables, const std::vector<std::string>& characters,
                     std::size_t familyLength, SoundVerdict& verdict) {
    if (familyLength == 0 || familyLength > syllables.size())
        return;
    const Syllable& family = syllables[familyLength - 1];
    for (std::size_t i = familyLength; i < syllables.size(); ++i)
        if (family.id != 0 && syllables[i].id == family.id && characters[i] != characters[familyLength - 1]) {
            verdict.score -= kFamilySoundPenalty;
            verdict.warnings.push_back("名中的" + core::GbkToUtf8(characters[i]) + "与姓同音");
        }
}

}  // namespace

SoundVerdict JudgeSound(const std::vector<Syllable>& syllables, const std::vector<std::string>& characters,
                        std::size_t familyLength) {
    SoundVerdict verdict;
    for (const Syllable& s : syllables)
        verdict.tones += s.id == 0 ? "？" : s.IsLevel() ? "平" : "仄";
    JudgeWhole(syllables, verdict);
    JudgeNeighbours(syllables, characters, verdict);
    JudgeFamilyEcho(syllables, characters, familyLength, verdict);
    verdict.score = std::max(verdict.score, 0);
    return verdict;
}

}  // namespace qiming::quality
