#pragma once
// The poetry list written to a new .xlsx workbook: the column titles in row 1, each list
// row in the row below its predecessor, every cell formatted as text ("@"). An empty list
// gives a workbook without any cell.
#include <string>
#include <vector>

#include "core/expected.h"

namespace qiming::generation {

struct SpreadsheetTable {
    std::vector<std::string> titles;             // UTF-8
    std::vector<std::vector<std::string>> rows;  // UTF-8, one text per column
};

// Writes the workbook to `path` (UTF-8 file name), replacing any file of that name.
// The reason when the file could not be written.
core::Expected<void> ExportPoemNamesToSpreadsheet(const std::string& path, const SpreadsheetTable& table);

}  // namespace qiming::generation
