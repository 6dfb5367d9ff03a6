#pragma once
// A name list with the eight columns 序号 名字 汉字拼音 汉字五行 汉字笔画 康熙笔画 五格 评分.
// Only the number and the name are stored; the other columns are computed from the name
// when shown, so the list stays small and fast at a million rows.
#include <QAbstractTableModel>
#include <QStringList>

#include <string>
#include <vector>

#include "core/three_talents.h"
#include "generation/name_row.h"

namespace qiming::ui {

// The widest text each of the eight columns holds (four-character names included), for
// sizing the columns of a view.
QStringList NameTableWidestTexts();

class NameTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit NameTableModel(const core::ThreeTalentsTable& verdicts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    struct Row {
        int number = 0;     // 序号: the row's position when it was appended
        std::string name;   // GBK
    };
    // Appends rows whose 序号 continues from the current row count.
    void AppendNames(const std::vector<std::string>& gbkNames);
    void AppendRows(std::vector<Row> rows);
    void RemoveRowsOf(const std::string& gbkName);
    void Clear();

    // GBK name of a row (column 1), empty outside the list.
    std::string NameAt(int row) const;
    // Score of a row (column 7).
    int ScoreAt(int row) const;

private:
    const generation::NameRow& Computed(int row) const;

    const core::ThreeTalentsTable& verdicts_;
    std::vector<Row> rows_;
    mutable int cachedRow_ = -1;
    mutable generation::NameRow cached_;
};

}  // namespace qiming::ui
