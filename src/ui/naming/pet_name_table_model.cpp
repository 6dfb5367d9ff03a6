#include "ui/naming/pet_name_table_model.h"

#include "core/text.h"
#include "qtgbk/gbk_qstring.h"

namespace qiming::ui {

namespace {

constexpr int kNameColumn = 1;
constexpr int kStrokesColumn = 4;

}  // namespace

PetNameTableModel::PetNameTableModel(QObject* parent)
    : RowVectorModel({QStringLiteral("序号"), QStringLiteral("小名"), QStringLiteral("读音"), QStringLiteral("五行"),
                      QStringLiteral("康熙笔画"), QStringLiteral("评价(双击复制)"), QStringLiteral("吉凶")},
                     parent) {}

QString PetNameTableModel::Cell(const generation::PetNameRow& row, int /*position*/, int column) const {
    switch (column) {
        case 0: return QString::number(row.number);
        case kNameColumn: return qtgbk::FromGbk(row.name);
        case 2: return qtgbk::FromGbk(row.pinyin);
        case 3: return qtgbk::FromGbk(row.elements);
        case kStrokesColumn: return qtgbk::FromGbk(row.strokes);
        case 5: return qtgbk::FromGbk(row.verdict);
        case 6: return qtgbk::FromGbk(row.luck);
        default: return {};
    }
}

PetNameTableModel::SortKey PetNameTableModel::SortKeyOf(const generation::PetNameRow& row, int position,
                                                        int column) const {
    if (column == kStrokesColumn)
        return qint64{row.total};
    if (column == kNameColumn)
        return KeyOfGbkName(row.name);
    return RowVectorModel::SortKeyOf(row, position, column);
}

}  // namespace qiming::ui
