#include "ui/naming/pet_name_table_model.h"

#include "core/text.h"

namespace qiming::ui {

namespace {

const char* const kTitles[PetNameTableModel::kColumns] = {"序号", "小名", "读音", "五行",
                                                          "康熙笔画", "评价(双击复制)", "吉凶"};

QString FromGbk(const std::string& text) { return QString::fromStdString(core::GbkToUtf8(text)); }

}  // namespace

int PetNameTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PetNameTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant PetNameTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return CellText(index.row(), index.column());
}

QVariant PetNameTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return {};
    return QString::fromUtf8(kTitles[section]);
}

void PetNameTableModel::AppendRows(std::vector<generation::PetNameRow> rows) {
    if (rows.empty())
        return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
}

void PetNameTableModel::Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

const generation::PetNameRow* PetNameTableModel::RowAt(int row) const {
    return (row >= 0 && row < static_cast<int>(rows_.size())) ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

QString PetNameTableModel::CellText(int row, int column) const {
    const generation::PetNameRow* record = RowAt(row);
    if (!record)
        return {};
    switch (column) {
        case 0: return QString::number(record->number);
        case 1: return FromGbk(record->name);
        case 2: return FromGbk(record->pinyin);
        case 3: return FromGbk(record->elements);
        case 4: return FromGbk(record->strokes);
        case 5: return FromGbk(record->verdict);
        case 6: return FromGbk(record->luck);
        default: return {};
    }
}

}  // namespace qiming::ui
