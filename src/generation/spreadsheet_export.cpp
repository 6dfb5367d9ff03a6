#include "generation/spreadsheet_export.h"

#include <xlsxwriter.h>

namespace qiming::generation {

namespace {

void WriteRow(lxw_worksheet* sheet, lxw_row_t row, const std::vector<std::string>& cells, lxw_format* text) {
    for (std::size_t column = 0; column < cells.size(); ++column)
        worksheet_write_string(sheet, row, static_cast<lxw_col_t>(column), cells[column].c_str(), text);
}

}  // namespace

core::Expected<void> ExportPoemNamesToSpreadsheet(const std::string& path, const SpreadsheetTable& table) {
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (!workbook)
        return core::Unexpected{std::string("cannot create the workbook")};
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* text = workbook_add_format(workbook);
    format_set_num_format(text, "@");
    if (!table.rows.empty())
        WriteRow(sheet, 0, table.titles, text);
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        WriteRow(sheet, static_cast<lxw_row_t>(i + 1), table.rows[i], text);
    const lxw_error result = workbook_close(workbook);
    if (result != LXW_NO_ERROR)
        return core::Unexpected{std::string(lxw_strerror(result))};
    return {};
}

}  // namespace qiming::generation
