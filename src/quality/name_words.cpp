#include "quality/name_words.h"

#include <algorithm>
#include <array>

#include "quality/generated/word_data.h"

namespace qiming::quality {

namespace {

// Meaning points per PairKind, in declaration order, after kUnprovenPairCost: a pair parents
// are known to use (a good word, a given name of many people) keeps its characters' mean.
constexpr std::array<int, 7> kPairAdjustment = {0, 15, 12, -30, -12, -45, -45};
constexpr int kUnprovenPairCost = 12;
// A character said twice (浩浩) reads as a pet name unless parents are known to use the pair.
constexpr int kRepeatedCharacterCost = 30;
// Meaning points lost per grade 0-3.
constexpr std::array<int, 4> kGradeCost = {35, 20, 8, 0};

std::uint32_t PairCode(core::Hanzi first, core::Hanzi second) {
    return static_cast<std::uint32_t>(first.Code()) << 16 | second.Code();
}

}  // namespace

PairWord FindPairWord(core::Hanzi first, core::Hanzi second) {
    const std::uint32_t pair = PairCode(first, second);
    const generated::PairWordRow* begin = generated::kPairWords;
    const generated::PairWordRow* end = begin + generated::kPairWordCount;
    const auto it = std::lower_bound(begin, end, pair,
                                     [](const generated::PairWordRow& row, std::uint32_t p) { return row.pair < p; });
    if (it == end || it->pair != pair)
        return {};
    return {it->kind, it->reason};
}

std::vector<KnownPairWord> AllPairWords() {
    std::vector<KnownPairWord> words;
    words.reserve(generated::kPairWordCount);
    for (std::size_t i = 0; i < generated::kPairWordCount; ++i) {
        const generated::PairWordRow& row = generated::kPairWords[i];
        words.push_back(
            {static_cast<std::uint16_t>(row.pair >> 16), static_cast<std::uint16_t>(row.pair & 0xFFFF), row.kind});
    }
    return words;
}

int PairMeaning(int characterMean, PairKind kind, bool repeated) {
    const int repeatCost = repeated && kind != PairKind::Good && kind != PairKind::Name ? kRepeatedCharacterCost : 0;
    return std::clamp(
        std::min(characterMean - kUnprovenPairCost + kPairAdjustment[static_cast<std::size_t>(kind)], characterMean) -
            repeatCost,
        0, 100);
}

std::string PairWarningText(std::string_view word, const PairWord& pair) {
    const std::string quoted = "“" + std::string(word) + "”";
    if (pair.kind == PairKind::Bad)
        return quoted + "不宜作名：" + std::string(pair.reason);
    if (pair.kind == PairKind::Thing)
        return quoted + "是" + std::string(pair.reason) + "，读来像在说它，不像名字";
    if (pair.kind == PairKind::Common)
        return quoted + "是常用词，读来像词语而不像名字";
    return {};
}

bool FormsFamilyWord(core::Hanzi family, core::Hanzi firstGiven) {
    const std::uint32_t pair = PairCode(family, firstGiven);
    return std::binary_search(generated::kFamilyWords, generated::kFamilyWords + generated::kFamilyWordCount, pair);
}

int NameGradeOf(core::Hanzi c) {
    const std::uint16_t code = c.Code();
    const generated::CharacterGradeRow* begin = generated::kCharacterGrades;
    const generated::CharacterGradeRow* end = begin + generated::kCharacterGradeCount;
    const auto it = std::lower_bound(
        begin, end, code, [](const generated::CharacterGradeRow& row, std::uint16_t c) { return row.gbk < c; });
    return it == end || it->gbk != code ? kUngradedNameGrade : it->grade;
}

int NameGradeCost(int grade) { return kGradeCost[static_cast<std::size_t>(std::clamp(grade, 0, 3))]; }

}  // namespace qiming::quality
