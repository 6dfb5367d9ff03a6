#pragma once
// A name list with the eight columns 序号 名字 汉字拼音 汉字五行 汉字笔画 康熙笔画 五格 评分.
// Only the number and the name are stored; the other columns are computed from the name
// when shown, so the list stays small and fast at a million rows.
#include <QStringList>

#include <string>
#include <vector>

#include "core/three_talents.h"
#include "generation/name_row.h"
#include "ui/common/row_vector_model.h"

namespace qiming::ui {

// The widest text each of the eight columns holds (four-character names included), for
// sizing the columns of a view.
QStringList NameTableWidestTexts();

struct NumberedName {
    int number = 0;     // 序号: the row's position when it was appended
    std::string name;   // GBK
};

class NameTableModel : public RowVectorModel<NumberedName> {
    Q_OBJECT
public:
    using Row = NumberedName;

    explicit NameTableModel(const core::ThreeTalentsTable& verdicts, QObject* parent = nullptr);

    // Appends rows whose 序号 continues from the current row count.
    void AppendNames(const std::vector<std::string>& gbkNames);
    void RemoveRowsOf(const std::string& gbkName);

    // GBK name of a row (column 1), empty outside the list.
    std::string NameAt(int row) const;
    // Score of a row (column 7).
    int ScoreAt(int row) const;

protected:
    QString Cell(const Row& row, int position, int column) const override;
    // The sorted column alone is computed for each row, not the whole row.
    SortKey SortKeyOf(const Row& row, int position, int column) const override;
    void RowsRearranged() override { cachedRow_ = -1; }

private:
    const generation::NameRow& Computed(int row) const;

    const core::ThreeTalentsTable& verdicts_;
    mutable int cachedRow_ = -1;
    mutable generation::NameRow cached_;
};

// The titles of the eight columns every name list shows.
QStringList NameColumnTitles();

}  // namespace qiming::ui
