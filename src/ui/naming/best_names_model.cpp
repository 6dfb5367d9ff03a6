#include "ui/naming/best_names_model.h"

#include <QColor>
#include <QStringList>

#include "core/name.h"
#include "generation/best_names.h"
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

void BestNamesModel::SetNames(generation::RankedNames names) {
    speller_ = names.Speller();
    SetRows(names.TakeEntries());
}

std::optional<generation::RankedName> BestNamesModel::NameAt(int position) const {
    const generation::RankedEntry* entry = RowAt(position);
    if (!entry)
        return std::nullopt;
    return speller_->Spell(*entry);
}

QString BestNamesModel::Cell(const generation::RankedEntry& entry, int position, int column) const {
    if (column == 0)
        return QString::number(position + 1);
    if (column == kRankColumn)
        return QString::number(generation::RankTenthsOfKey(entry.key) / 10.0, 'f', 1);
    // Cheap from the entry alone, so that sorting by it does not check every name.
    if (column == kFavourableColumn)
        return qtgbk::FromGbk(generation::ElementMaskText(speller_->Spell(entry).carried));
    Compute(entry, position);
    if (column > kRankColumn)
        return QualityColumn(column);
    return qtgbk::FromGbk(generation::NameRowColumn(cached_, column));
}

QVariant BestNamesModel::CellRole(const generation::RankedEntry& entry, int, int, int role) const {
    return role == Qt::ForegroundRole && entry.flagged ? QVariant(kFlaggedColour) : QVariant();
}

BestNamesModel::SortKey BestNamesModel::SortKeyOf(const generation::RankedEntry& entry, int position,
                                                  int column) const {
    // 序号 numbers the shown order, so it sorts back into the search's order.
    if (column == 0)
        return static_cast<qint64>(generation::PlaceOfKey(entry.key));
    if (column == 1)
        return KeyOfGbkName(speller_->FullName(entry.first, entry.second));
    if (column == kRankColumn)
        return qint64{generation::RankTenthsOfKey(entry.key)};
    return RowVectorModel::SortKeyOf(entry, position, column);
}

void BestNamesModel::Compute(const generation::RankedEntry& entry, int position) const {
    if (position == cachedRow_)
        return;
    cachedName_ = speller_->Spell(entry);
    cached_ = generation::FillNameRow(cachedName_.fullName, verdicts_);
    cachedQuality_ = quality::QualityTextsOf(quality::CheckName(*core::ParseFullName(cachedName_.fullName)));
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
