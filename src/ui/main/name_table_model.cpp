#include "ui/main/name_table_model.h"

#include "core/text.h"
#include "qtgbk/gbk_qstring.h"

namespace qiming::ui {

QStringList NameTableWidestTexts() {
    return {
        QStringLiteral("0000000"),        QStringLiteral("欧阳明月"),    QStringLiteral("shuang zhuang zhuang zhuang "),
        QStringLiteral("土-水-土-金"),    QStringLiteral("17-15-18-14"), QStringLiteral("17-15-18-14"),
        QStringLiteral("32,25,12,19,44"), QStringLiteral("100")};
}

QStringList NameColumnTitles() {
    QStringList titles;
    for (const auto title : generation::NameRowTitles())
        titles.append(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    return titles;
}

NameTableModel::NameTableModel(const core::ThreeTalentsTable& verdicts, QObject* parent)
    : RowVectorModel(NameColumnTitles(), parent), verdicts_(verdicts) {}

QString NameTableModel::Cell(const Row& row, int position, int column) const {
    if (column == 0)
        return QString::number(row.number);
    return qtgbk::FromGbk(generation::NameRowColumn(Computed(position), column));
}

NameTableModel::SortKey NameTableModel::SortKeyOf(const Row& row, int /*position*/, int column) const {
    if (column == 0)
        return qint64{row.number};
    if (column == 1)
        return KeyOfGbkName(NameOf(row));
    return KeyOfText(qtgbk::FromGbk(generation::NameRowColumnOf(std::string(NameOf(row)), column, verdicts_)));
}

void NameTableModel::RowsRearranged() {
    cachedRow_ = -1;
    if (Count() == 0)
        std::string().swap(names_);
}

void NameTableModel::AppendNames(const std::vector<std::string>& gbkNames) {
    PackedNames packed;
    for (const std::string& name : gbkNames)
        packed.Add(name);
    AppendNames(packed, Count());
}

void NameTableModel::AppendNames(const PackedNames& gbkNames, int firstNumber) {
    std::vector<Row> rows;
    rows.reserve(gbkNames.size());
    for (std::size_t i = 0; i < gbkNames.size(); ++i) {
        const std::string_view name = gbkNames[i];
        rows.push_back({firstNumber + static_cast<int>(i), static_cast<std::uint32_t>(names_.size()),
                        static_cast<std::uint32_t>(name.size())});
        names_ += name;
    }
    AppendRows(std::move(rows));
}

void NameTableModel::RemoveRowsOf(const std::string& gbkName) {
    RemoveRowsIf([this, &gbkName](const Row& row) { return NameOf(row) == gbkName; });
}

std::string NameTableModel::NameAt(int row) const {
    const Row* record = RowAt(row);
    return record ? std::string(NameOf(*record)) : std::string();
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
