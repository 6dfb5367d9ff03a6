#include "ui/naming/best_names_model.h"

#include <QColor>
#include <QStringList>

#include "core/text.h"

namespace qiming::ui {

namespace {

QString FromGbk(const std::string& text) { return QString::fromStdString(core::GbkToUtf8(text)); }

const QColor kFlaggedColour(160, 0, 0);

QString MeaningText(const quality::NameQuality& q) {
    QStringList parts;
    for (const quality::CharacterMeaning& m : q.meanings)
        parts << QString::fromStdString(m.character) + u'：' +
                     QString::fromUtf8(m.gloss.data(), static_cast<qsizetype>(m.gloss.size()));
    return parts.join(u'；');
}

QString HintText(const quality::NameQuality& q) {
    QStringList parts;
    for (const quality::Warning& w : q.warnings)
        parts << QString::fromStdString(w.text);
    return parts.join(u'；');
}

}  // namespace

BestNamesModel::BestNamesModel(const core::ThreeTalentsTable& verdicts, QObject* parent)
    : QAbstractTableModel(parent), verdicts_(verdicts) {}

int BestNamesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

int BestNamesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kHintColumn + 1;
}

QVariant BestNamesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::ForegroundRole)
        return names_[index.row()].flagged ? QVariant(kFlaggedColour) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() == 0)
        return QString::number(index.row() + 1);
    if (index.column() == kFavourableColumn)
        return FromGbk(generation::ElementMaskText(names_[index.row()].carried));
    if (index.column() == kRankColumn)
        return QString::number(names_[index.row()].rankTenths / 10.0, 'f', 1);
    if (index.column() > kRankColumn)
        return QualityColumn(index.row(), index.column());
    return FromGbk(generation::NameRowColumn(Computed(index.row()), index.column()));
}

QString BestNamesModel::QualityColumn(int row, int column) const {
    const quality::NameQuality& q = (Computed(row), cachedQuality_);
    switch (column) {
    case kMeaningColumn: return MeaningText(q);
    case kSourceColumn:
        return q.source == nullptr ? QString()
                                   : QString::fromUtf8(q.source->line) + QStringLiteral("（") +
                                         QString::fromUtf8(q.source->poet) + QStringLiteral("《") +
                                         QString::fromUtf8(q.source->title) + QStringLiteral("》）");
    case kSoundColumn: return QString::fromStdString(q.reading + ' ' + q.tones);
    default: return HintText(q);
    }
}

QVariant BestNamesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case kFavourableColumn: return QStringLiteral("喜用神");
    case kRankColumn: return QStringLiteral("综合");
    case kMeaningColumn: return QStringLiteral("寓意");
    case kSourceColumn: return QStringLiteral("出处");
    case kSoundColumn: return QStringLiteral("音律");
    case kHintColumn: return QStringLiteral("提示");
    default: break;
    }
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
        cachedQuality_ = quality::CheckName(names_[row].fullName);
        cachedRow_ = row;
    }
    return cached_;
}

}  // namespace qiming::ui
