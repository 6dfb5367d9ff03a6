#include "ui/naming/best_names_model.h"

#include "core/text.h"

namespace qiming::ui {

namespace {

QString FromGbk(const std::string& text) { return QString::fromStdString(core::GbkToUtf8(text)); }

}  // namespace

BestNamesModel::BestNamesModel(const core::ThreeTalentsTable& verdicts, QObject* parent)
    : QAbstractTableModel(parent), verdicts_(verdicts) {}

int BestNamesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

int BestNamesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFavourableColumn + 1;
}

QVariant BestNamesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    if (index.column() == 0)
        return QString::number(index.row() + 1);
    if (index.column() == kFavourableColumn)
        return FromGbk(generation::ElementMaskText(names_[index.row()].carried));
    return FromGbk(generation::NameRowColumn(Computed(index.row()), index.column()));
}

QVariant BestNamesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == kFavourableColumn)
        return QStringLiteral("喜用神");
    if (section < 0 || section >= generation::kNameRowColumns)
        return {};
    const auto title = generation::NameRowTitles()[section];
    return QString::fromUtf8(title.data(), static_cast<int>(title.size()));
}

void BestNamesModel::SetNames(std::vector<generation::RankedName> names) {
    beginResetModel();
    names_ = std::move(names);
    cachedRow_ = -1;
    endResetModel();
}

const generation::RankedName* BestNamesModel::NameAt(int row) const {
    return (row >= 0 && row < static_cast<int>(names_.size())) ? &names_[row] : nullptr;
}

const generation::NameRow& BestNamesModel::Computed(int row) const {
    if (row != cachedRow_) {
        cached_ = generation::FillNameRow(names_[row].fullName, verdicts_);
        cachedRow_ = row;
    }
    return cached_;
}

}  // namespace qiming::ui
