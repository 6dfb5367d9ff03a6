#include "ui/naming/pet_name_table_model.h"

#include "core/text.h"

namespace qiming::ui {

namespace {

QString FromGbk(const std::string& text) { return QString::fromStdString(core::GbkToUtf8(text)); }

}  // namespace

PetNameTableModel::PetNameTableModel(QObject* parent)
    : RowVectorModel({QStringLiteral("序号"), QStringLiteral("小名"), QStringLiteral("读音"), QStringLiteral("五行"),
                      QStringLiteral("康熙笔画"), QStringLiteral("评价(双击复制)"), QStringLiteral("吉凶")},
                     parent) {}

QString PetNameTableModel::Cell(const generation::PetNameRow& row, int /*position*/, int column) const {
    switch (column) {
        case 0: return QString::number(row.number);
        case 1: return FromGbk(row.name);
        case 2: return FromGbk(row.pinyin);
        case 3: return FromGbk(row.elements);
        case 4: return FromGbk(row.strokes);
        case 5: return FromGbk(row.verdict);
        case 6: return FromGbk(row.luck);
        default: return {};
    }
}

}  // namespace qiming::ui
