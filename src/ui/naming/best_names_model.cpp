#include "ui/naming/best_names_model.h"

#include "core/text.h"
#include "qtgbk/gbk_qstring.h"
#include "ui/main/name_table_model.h"

namespace qiming::ui {

namespace {


QStringList BestNamesTitles() {
    QStringList titles = NameColumnTitles();
    titles.append(QStringLiteral("喜用神"));
    return titles;
}

}  // namespace

BestNamesModel::BestNamesModel(const core::ThreeTalentsTable& verdicts, QObject* parent)
    : RowVectorModel(BestNamesTitles(), parent), verdicts_(verdicts) {}

QString BestNamesModel::Cell(const generation::RankedName& name, int position, int column) const {
    if (column == 0)
        return QString::number(position + 1);
    if (column == kFavourableColumn)
        return qtgbk::FromGbk(generation::ElementMaskText(name.carried));
    return qtgbk::FromGbk(generation::NameRowColumn(Computed(name, position), column));
}

const generation::NameRow& BestNamesModel::Computed(const generation::RankedName& name, int position) const {
    if (position != cachedRow_) {
        cached_ = generation::FillNameRow(name.fullName, verdicts_);
        cachedRow_ = position;
    }
    return cached_;
}

}  // namespace qiming::ui
