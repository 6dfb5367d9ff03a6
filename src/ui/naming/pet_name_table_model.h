#pragma once
// The pet-name list: 序号 小名 读音 五行 康熙笔画 评价(双击复制) 吉凶, appended in batches.
#include <QAbstractTableModel>

#include <vector>

#include "generation/pet_names.h"

namespace qiming::ui {

class PetNameTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 7;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void AppendRows(std::vector<generation::PetNameRow> rows);
    void Clear();
    // The row's record; nullptr outside the list.
    const generation::PetNameRow* RowAt(int row) const;
    // The shown text of a cell (UTF-8 for the window).
    QString CellText(int row, int column) const;

private:
    std::vector<generation::PetNameRow> rows_;
};

}  // namespace qiming::ui
