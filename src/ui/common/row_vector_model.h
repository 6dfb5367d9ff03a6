#pragma once
// A table model over a vector of rows, the one storage every list of the program uses.
// Rows come in batches (one beginInsertRows per batch), are replaced or cleared at once,
// and sort by a column through a key computed once per row, so a million rows sort in
// about a second. A derived model says only what a cell shows (Cell) and, when the
// shown text is not the right order, the key a column sorts by (SortKeyOf).
#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace qiming::ui {

// The numeric sort key of a text of 2 to 6 numbers 0..1000 joined by '-' or ',' (stroke
// counts "4-3-10", five grids "32,25,12,19,44"): the numbers packed from the most
// significant end, so keys order like the numbers compared one by one, and a shorter
// text before a longer one that begins with it. Nothing for any other text.
inline std::optional<qint64> NumberSequenceKey(const QString& text) {
    constexpr int kMaxNumbers = 6;
    constexpr int kBits = 10;
    constexpr int kLargest = 1000;
    const QStringList parts = text.split(text.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('-'));
    if (parts.size() < 2 || parts.size() > kMaxNumbers)
        return std::nullopt;
    qint64 key = 0;
    for (int place = 0; place < kMaxNumbers; ++place) {
        int number = 0;
        if (place < parts.size()) {
            bool isNumber = false;
            number = parts[place].toInt(&isNumber);
            if (!isNumber || number < 0 || number > kLargest)
                return std::nullopt;
            ++number;  // 0 stands for "no number here"
        }
        key = (key << kBits) | number;
    }
    return key;
}

template <typename Row>
class RowVectorModel : public QAbstractTableModel {
public:
    // The key a column sorts by; numbers sort before texts.
    using SortKey = std::variant<qint64, QString>;

    explicit RowVectorModel(QStringList titles, QObject* parent = nullptr)
        : QAbstractTableModel(parent), titles_(std::move(titles)) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(titles_.size());
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (!index.isValid() || !RowAt(index.row()))
            return {};
        const Row& row = rows_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole)
            return Cell(row, index.row(), index.column());
        return CellRole(row, index.row(), index.column(), role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= titles_.size())
            return QAbstractTableModel::headerData(section, orientation, role);
        return titles_[section];
    }
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int Count() const { return static_cast<int>(rows_.size()); }
    // The row at a position; nullptr outside the list.
    const Row* RowAt(int position) const {
        return position >= 0 && position < Count() ? &rows_[static_cast<std::size_t>(position)] : nullptr;
    }
    // The shown text of a cell; empty outside the list.
    QString CellText(int position, int column) const {
        const Row* row = RowAt(position);
        return row ? Cell(*row, position, column) : QString();
    }

    void AppendRows(std::vector<Row> rows);
    void AppendRow(Row row) {
        std::vector<Row> batch;
        batch.push_back(std::move(row));
        AppendRows(std::move(batch));
    }
    void SetRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        RowsRearranged();
        endResetModel();
    }
    void Clear() { SetRows({}); }

protected:
    // What the cell of `row` (now at `position`) shows in `column`.
    virtual QString Cell(const Row& row, int position, int column) const = 0;
    // What the cell gives for a role other than the shown text (colours, …); none by default.
    virtual QVariant CellRole(const Row&, int /*position*/, int /*column*/, int /*role*/) const { return {}; }
    // Defaults to the shown number when the cell reads as one, else NumberSequenceKey when
    // it is a row of numbers, else the shown text.
    virtual SortKey SortKeyOf(const Row& row, int position, int column) const {
        return KeyOfText(Cell(row, position, column));
    }
    // The number a text reads as, else its NumberSequenceKey, else the text itself.
    static SortKey KeyOfText(const QString& text) {
        bool isNumber = false;
        const qint64 number = text.toLongLong(&isNumber);
        if (isNumber)
            return number;
        if (const std::optional<qint64> sequence = NumberSequenceKey(text))
            return *sequence;
        return text;
    }
    // The key of a GBK name column: its first eight bytes as one number, so names sort as
    // their bytes do — GB2312 orders its common characters by reading, which is the order
    // a Chinese reader looks for (code points order them by radical). Names longer than
    // four characters tie on their first four.
    static SortKey KeyOfGbkName(std::string_view gbk) {
        std::uint64_t packed = 0;
        for (std::size_t i = 0; i < 8; ++i)
            packed = packed << 8 | (i < gbk.size() ? static_cast<unsigned char>(gbk[i]) : 0u);
        // Flipping the top bit keeps the order of the unsigned bytes in a signed number.
        return static_cast<qint64>(packed ^ (std::uint64_t{1} << 63));
    }
    // Called when rows moved or went away, for a derived model that caches by position.
    virtual void RowsRearranged() {}

    const std::vector<Row>& Rows() const { return rows_; }
    template <typename Predicate>
    void RemoveRowsIf(Predicate matches);

private:
    QStringList titles_;
    std::vector<Row> rows_;
};

template <typename Row>
void RowVectorModel<Row>::AppendRows(std::vector<Row> rows) {
    if (rows.empty())
        return;
    const int first = Count();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
}

template <typename Row>
template <typename Predicate>
void RowVectorModel<Row>::RemoveRowsIf(Predicate matches) {
    for (int position = Count() - 1; position >= 0; --position) {
        if (!matches(rows_[static_cast<std::size_t>(position)]))
            continue;
        beginRemoveRows({}, position, position);
        rows_.erase(rows_.begin() + position);
        endRemoveRows();
    }
    RowsRearranged();
}

template <typename Row>
void RowVectorModel<Row>::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount())
        return;
    std::vector<SortKey> keys;
    keys.reserve(rows_.size());
    for (int position = 0; position < Count(); ++position)
        keys.push_back(SortKeyOf(rows_[static_cast<std::size_t>(position)], position, column));
    std::vector<int> sorted(rows_.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(), [&keys, order](int a, int b) {
        return order == Qt::AscendingOrder ? keys[a] < keys[b] : keys[b] < keys[a];
    });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Row> reordered;
    reordered.reserve(rows_.size());
    std::vector<int> newPosition(rows_.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        reordered.push_back(std::move(rows_[static_cast<std::size_t>(sorted[i])]));
        newPosition[static_cast<std::size_t>(sorted[i])] = static_cast<int>(i);
    }
    rows_ = std::move(reordered);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(index.isValid() ? createIndex(newPosition[static_cast<std::size_t>(index.row())], index.column())
                                     : QModelIndex());
    changePersistentIndexList(before, after);
    RowsRearranged();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace qiming::ui
