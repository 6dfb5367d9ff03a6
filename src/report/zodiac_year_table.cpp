#include "report/zodiac_year_table.h"

#include <algorithm>

#include "calendar/sexagenary.h"

namespace qiming::report {

namespace {
constexpr int kColumns = 12;

template <typename Cell>
std::string Row(int count, const char* separator, Cell cell) {
    std::string row;
    for (int column = 0; column < count; ++column)
        row += (column == 0 ? "" : separator) + cell(column);
    return row + " \r\n";
}
}  // namespace

std::string ZodiacYearTable() {
    std::string table = Row(kColumns, "   ", [](int column) { return calendar::AnimalOfBranch(column); }) +
                        Row(kColumns, "   ", [](int column) { return calendar::BranchName(column); });
    for (int first = kZodiacTableFirstYear; first <= kZodiacTableLastYear; first += kColumns) {
        const int count = std::min(kColumns, kZodiacTableLastYear - first + 1);
        table += Row(count, " ", [first](int column) { return std::to_string(first + column); });
    }
    return table;
}

}  // namespace qiming::report
