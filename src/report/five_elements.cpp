#include "report/five_elements.h"

namespace qiming::report {
namespace {

// Elements of the stems 甲乙 丙丁 戊己 庚辛 壬癸 and of the branches 子 .. 亥.
constexpr std::array<std::string_view, 10> kStemElements = {"木", "木", "火", "火", "土", "土", "金", "金", "水", "水"};
constexpr std::array<std::string_view, 12> kBranchElements = {"水", "土", "木", "木", "土", "火",
                                                              "火", "土", "金", "金", "土", "水"};

int CountOccurrences(std::string_view text, std::string_view piece) {
    int count = 0;
    for (auto at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

}  // namespace

std::string PillarElementPairs(int n) {
    if (n < 1 || n > calendar::kCycleLength) {
        return {};
    }
    const auto index = static_cast<std::size_t>(n - 1);
    return std::string(kStemElements[index % 10]) + "," + std::string(kBranchElements[index % 12]) + ",";
}

std::string ElementLineOf(const calendar::FourPillars& pillars) {
    std::string line;
    for (const std::string* pillar : {&pillars.year, &pillars.month, &pillars.day, &pillars.hour}) {
        line += PillarElementPairs(calendar::SexagenaryNumber(*pillar));
    }
    return line;
}

std::array<int, 5> ElementCountsOf(std::string_view elementLine) {
    std::array<int, 5> counts{};
    for (std::size_t i = 0; i < kElementOrder.size(); ++i) {
        counts[i] = CountOccurrences(elementLine, kElementOrder[i]);
    }
    return counts;
}

}  // namespace qiming::report
