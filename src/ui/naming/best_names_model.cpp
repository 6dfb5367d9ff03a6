#include "ui/naming/best_names_model.h"

#include <QColor>
#include <QStringList>

#include "qtgbk/gbk_qstring.h"
#include "ui/main/name_table_model.h"

namespace qiming::ui {

namespace {

QStringList BestNamesTitles() {
    QStringList titles = NameColumnTitles();
    titles << QStringLiteral("喜用神") << QStringLiteral("综合") << QStringLiteral("寓意") << QStringLiteral("出处")
           << QStringLiteral("音律") << QStringLiteral("提示");
    return titles;
}

const QColor kFlaggedColour(160, 0, 0);

}  // namespace

BestNamesModel::BestNamesModel(const core::ThreeTalentsTable& verdicts, QObject* parent)
    : RowVectorModel(BestNamesTitles(), parent), verdicts_(verdicts) {}

QString BestNamesModel::Cell(const generation::RankedName& name, int position, int column) const {
    if (column == 0)
        return QString::number(position + 1);
    if (column == kFavourableColumn)
        return qtgbk::FromGbk(generation::ElementMaskText(name.carried));
    if (column == kRankColumn)
        return QString::number(name.rankTenths / 10.0, 'f', 1);
    Compute(name, position);
    if (column > kRankColumn)
        return QualityColumn(column);
    return qtgbk::FromGbk(generation::NameRowColumn(cached_, column));
}

QVariant BestNamesModel::CellRole(const generation::RankedName& name, int, int, int role) const {
    return role == Qt::ForegroundRole && name.flagged ? QVariant(kFlaggedColour) : QVariant();
}

BestNamesModel::SortKey BestNamesModel::SortKeyOf(const generation::RankedName& name, int position, int column) const {
    // 序号 numbers the shown order, so it sorts back into rank order.
    if (column == 0)
        return qint64{-name.rankTenths};
    if (column == 1)
        return KeyOfGbkName(name.fullName);
    if (column == kRankColumn)
        return qint64{name.rankTenths};
    return RowVectorModel::SortKeyOf(name, position, column);
}

void BestNamesModel::Compute(const generation::RankedName& name, int position) const {
    if (position == cachedRow_)
        return;
    cached_ = generation::FillNameRow(name.fullName, verdicts_);
    cachedQuality_ = quality::QualityTextsOf(quality::CheckName(name.fullName));
    cachedRow_ = position;
}

QString BestNamesModel::QualityColumn(int column) const {
    const quality::QualityTexts& q = cachedQuality_;
    switch (column) {
        case kMeaningColumn: return QString::fromStdString(q.meaning);
        case kSourceColumn: return QString::fromStdString(q.source);
        case kSoundColumn: return QString::fromStdString(q.sound);
        default: return QString::fromStdString(q.hints);
    }
}

}  // namespace qiming::ui
