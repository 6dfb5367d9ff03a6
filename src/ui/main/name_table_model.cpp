#include "ui/main/name_table_model.h"

#include "core/text.h"

namespace qiming::ui {

QStringList NameTableWidestTexts() {
    return {QStringLiteral("0000000"),        QStringLiteral("欧阳明月"),       QStringLiteral("shuang zhuang zhuang zhuang "),
            QStringLiteral("土-水-土-金"),    QStringLiteral("17-15-18-14"),    QStringLiteral("17-15-18-14"),
            QStringLiteral("32,25,12,19,44"), QStringLiteral("100")};
}

NameTableModel::NameTableModel(const core::ThreeTalentsTable& verdicts, QObject* parent)
    : QAbstractTableModel(parent), verdicts_(verdicts) {}

int NameTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int NameTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : generation::kNameRowColumns;
}

QVariant NameTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    if (index.column() == 0)
        return QString::number(rows_[index.row()].number);
    const std::string text = generation::NameRowColumn(Computed(index.row()), index.column());
    return QString::fromStdString(core::GbkToUtf8(text));
}

QVariant NameTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= generation::kNameRowColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    const auto title = generation::NameRowTitles()[section];
    return QString::fromUtf8(title.data(), static_cast<int>(title.size()));
}

void NameTableModel::AppendNames(const std::vector<std::string>& gbkNames) {
    std::vector<Row> rows;
    rows.reserve(gbkNames.size());
    int number = static_cast<int>(rows_.size());
    for (const auto& name : gbkNames)
        rows.push_back({number++, name});
    AppendRows(std::move(rows));
}

void NameTableModel::AppendRows(std::vector<Row> rows) {
    if (rows.empty())
        return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
}

void NameTableModel::RemoveRowsOf(const std::string& gbkName) {
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 0; --row) {
        if (rows_[row].name != gbkName)
            continue;
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        endRemoveRows();
    }
    cachedRow_ = -1;
}

void NameTableModel::Clear() {
    beginResetModel();
    rows_.clear();
    cachedRow_ = -1;
    endResetModel();
}

std::string NameTableModel::NameAt(int row) const {
    return (row >= 0 && row < static_cast<int>(rows_.size())) ? rows_[row].name : std::string();
}

int NameTableModel::ScoreAt(int row) const { return Computed(row).score; }


const generation::NameRow& NameTableModel::Computed(int row) const {
    if (row != cachedRow_) {
        cached_ = generation::FillNameRow(NameAt(row), verdicts_);
        cachedRow_ = row;
    }
    return cached_;
}

}  // namespace qiming::ui
