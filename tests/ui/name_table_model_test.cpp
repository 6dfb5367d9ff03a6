// The name list model keeps its rows' names one after another in one block of bytes: every
// row must still read its own name after batches, sorting, removal and clearing.
#include <QtTest>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/three_talents.h"
#include "gbk_test_text.h"
#include "ui/main/name_table_model.h"

using qiming::ui::NameTableModel;
using qiming::ui::PackedNames;

namespace {

// Builds one packed block from the literals, each passed through G and added in the order given.
PackedNames Packed(std::initializer_list<const char*> names) {
    PackedNames packed;
    for (const char* name : names)
        packed.Add(G(name));
    return packed;
}

// Reads each row's name back through NameAt, in row order, as text the comparisons can use.
QStringList Names(const NameTableModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << Utf(model.NameAt(row));
    return names;
}

QStringList Numbers(const NameTableModel& model) {
    QStringList numbers;
    for (int row = 0; row < model.rowCount(); ++row)
        numbers << model.CellText(row, 0);
    return numbers;
}

}  // namespace

class NameTableModelTest : public QObject {
    Q_OBJECT
private slots:
    void rowsKeepTheirNamesThroughBatchesSortingAndRemoval() {
        const qiming::core::ThreeTalentsTable verdicts;
        NameTableModel model(verdicts);
        // The second argument numbers the batch's first row, so this batch takes 1 to 3 and the
        // next, starting at 6, takes 6 and 7. The names run from one to six characters, so each
        // row's name starts at a different offset in the block.
        model.AppendNames(Packed({"王林", "欧阳明月", "李"}), 1);
        model.AppendNames(Packed({"张子涵", "诸葛亮孔明字"}), 6);
        QCOMPARE(Names(model), (QStringList{"王林", "欧阳明月", "李", "张子涵", "诸葛亮孔明字"}));
        QCOMPARE(Numbers(model), (QStringList{"1", "2", "3", "6", "7"}));
        // Sorting column 0 descending orders the rows by number, 7 down to 1, which reverses the
        // order they were appended in.
        model.sort(0, Qt::DescendingOrder);
        QCOMPARE(Names(model), (QStringList{"诸葛亮孔明字", "张子涵", "李", "欧阳明月", "王林"}));
        model.RemoveRowsOf(G("李"));
        QCOMPARE(Names(model), (QStringList{"诸葛亮孔明字", "张子涵", "欧阳明月", "王林"}));
        // Four rows remain, so row 4 is past the end and reads as an empty name.
        QCOMPARE(model.NameAt(4), std::string());
    }

    void aClearedListStartsAfresh() {
        const qiming::core::ThreeTalentsTable verdicts;
        NameTableModel model(verdicts);
        model.AppendNames(std::vector<std::string>{G("王林"), G("王江")});
        // Clear has to reset the numbering as well as the names, or the next batch would not start
        // from the row count.
        model.Clear();
        model.AppendNames(std::vector<std::string>{G("赵一")});
        QCOMPARE(Names(model), QStringList{"赵一"});
        QCOMPARE(Numbers(model), QStringList{"0"});  // 序号 continues from the row count
    }
};

QTEST_MAIN(NameTableModelTest)
#include "name_table_model_test.moc"
