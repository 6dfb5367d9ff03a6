#pragma once
// A name list with the eight columns 序号 名字 汉字拼音 汉字五行 汉字笔画 康熙笔画 五格 评分.
// Only the number and the name are stored, the names' bytes one after another in one block
// (12 bytes a row and the name's own bytes); the other columns are computed from the name
// when shown, so the list stays small and fast at a million rows.
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/three_talents.h"
#include "generation/name_row.h"
#include "ui/common/row_vector_model.h"

namespace qiming::ui {

// The widest text each of the eight columns holds (four-character names included), for
// sizing the columns of a view.
QStringList NameTableWidestTexts();

// GBK names packed into one block of bytes: how many names travel to a list at once
// without a string each.
class PackedNames {
public:
    void Add(std::string_view name) {
        bytes_ += name;
        ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    }
    std::size_t size() const { return ends_.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_).substr(begin, ends_[i] - begin);
    }

private:
    std::string bytes_;
    std::vector<std::uint32_t> ends_;
};

// A row: its 序号 and where its name lies in the model's block of name bytes.
struct NumberedName {
    int number = 0;            // 序号: the row's position when it was appended
    std::uint32_t offset = 0;  // first byte of the GBK name
    std::uint32_t length = 0;
};

class NameTableModel : public RowVectorModel<NumberedName> {
    Q_OBJECT
public:
    using Row = NumberedName;

    explicit NameTableModel(const core::ThreeTalentsTable& verdicts, QObject* parent = nullptr);

    // Appends rows whose 序号 continues from the current row count.
    void AppendNames(const std::vector<std::string>& gbkNames);
    // Appends rows numbered from `firstNumber` on.
    void AppendNames(const PackedNames& gbkNames, int firstNumber);
    void RemoveRowsOf(const std::string& gbkName);

    // GBK name of a row (column 1), empty outside the list.
    std::string NameAt(int row) const;
    // Score of a row (column 7).
    int ScoreAt(int row) const;

protected:
    QString Cell(const Row& row, int position, int column) const override;
    // The sorted column alone is computed for each row, not the whole row.
    SortKey SortKeyOf(const Row& row, int position, int column) const override;
    // An emptied list gives its name bytes back.
    void RowsRearranged() override;

private:
    // Rows carry places in the name bytes: only AppendNames makes them.
    using RowVectorModel::AppendRow;
    using RowVectorModel::AppendRows;

    std::string_view NameOf(const Row& row) const { return std::string_view(names_).substr(row.offset, row.length); }
    const generation::NameRow& Computed(int row) const;

    const core::ThreeTalentsTable& verdicts_;
    std::string names_;  // every row's GBK name, one after another
    mutable int cachedRow_ = -1;
    mutable generation::NameRow cached_;
};

// The titles of the eight columns every name list shows.
QStringList NameColumnTitles();

}  // namespace qiming::ui
