#include "quality/name_words.h"

#include <algorithm>
#include <array>

#include "quality/generated/word_data.h"

namespace qiming::quality {

namespace {

// Meaning points per PairKind, in declaration order.
constexpr std::array<int, 6> kPairAdjustment = {0, 15, 8, -30, -12, -45};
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

int PairMeaning(int characterMean, PairKind kind) {
    return std::clamp(characterMean + kPairAdjustment[static_cast<std::size_t>(kind)], 0, 100);
}

std::string PairWarningText(std::string_view word, const PairWord& pair) {
    const std::string quoted = "“" + std::string(word) + "”";
    if (pair.kind == PairKind::Bad)
        return quoted + "不宜作名：" + std::string(pair.reason);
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
