#include "ui/common/entry_list_model.h"

namespace qiming::ui {

int EntryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return entries_[index.row()];
}

void EntryListModel::AppendBatch(std::vector<QString> entries) {
    if (entries.empty())
        return;
    const int first = static_cast<int>(entries_.size());
    beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
    entries_.insert(entries_.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    endInsertRows();
}

void EntryListModel::Clear() {
    beginResetModel();
    entries_.clear();
    endResetModel();
}

QString EntryListModel::EntryAt(int row) const {
    return (row >= 0 && row < static_cast<int>(entries_.size())) ? entries_[row] : QString();
}

}  // namespace qiming::ui
