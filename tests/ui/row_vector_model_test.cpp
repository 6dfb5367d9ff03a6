// Sorting the rows of a table model by a column: the sort key of number sequences, and
// the order, stability and followed selection of RowVectorModel::sort.
#include <QPersistentModelIndex>
#include <QtTest>

#include <optional>
#include <utility>

#include "ui/common/row_vector_model.h"

using qiming::ui::NumberSequenceKey;
using qiming::ui::RowVectorModel;

namespace {

// Rows of a name and a stroke text; column 0 shows the name, column 1 the strokes.
using Pair = std::pair<QString, QString>;

class PairModel final : public RowVectorModel<Pair> {
public:
    PairModel() : RowVectorModel({QStringLiteral("名字"), QStringLiteral("笔画")}) {}

protected:
    QString Cell(const Pair& row, int, int column) const override { return column == 0 ? row.first : row.second; }
};

QStringList Column(const PairModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.CellText(row, column);
    return texts;
}

}  // namespace

class RowVectorModelTest : public QObject {
    Q_OBJECT
private slots:
    void numberSequenceKeysOrderLikeTheirNumbers_data() {
        QTest::addColumn<QString>("smaller");
        QTest::addColumn<QString>("larger");
        QTest::newRow("first number") << "4-3-10"
                                      << "10-2-3";
        QTest::newRow("later number") << "4-9"
                                      << "4-10";
        QTest::newRow("prefix first") << "4-3"
                                      << "4-3-1";
        QTest::newRow("zero after nothing") << "4-3"
                                            << "4-3-0";
        QTest::newRow("five grids") << "9,25,12,19,44"
                                    << "32,25,12,19,44";
        QTest::newRow("largest numbers") << "999-1000-1000-1000-1000-1000"
                                         << "1000-0";
    }
    void numberSequenceKeysOrderLikeTheirNumbers() {
        QFETCH(QString, smaller);
        QFETCH(QString, larger);
        const std::optional<qint64> a = NumberSequenceKey(smaller);
        const std::optional<qint64> b = NumberSequenceKey(larger);
        QVERIFY(a && b);
        QVERIFY(*a < *b);
    }

    void otherTextsHaveNoNumberSequenceKey_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("single number") << "17";
        QTest::newRow("elements") << "土-水-土";
        QTest::newRow("empty part") << "4--3";
        QTest::newRow("negative") << "4,-3";
        QTest::newRow("too large") << "4-1001";
        QTest::newRow("seven numbers") << "1-2-3-4-5-6-7";
        QTest::newRow("empty") << "";
    }
    void otherTextsHaveNoNumberSequenceKey() {
        QFETCH(QString, text);
        QVERIFY(!NumberSequenceKey(text));
    }

    void sortsNumbersAsNumbersBothWaysAndKeepsTies() {
        PairModel model;
        model.AppendRows({{"甲", "10-2"}, {"乙", "4-9"}, {"丙", "4-10"}, {"丁", "4-9"}, {"戊", "9-1"}});
        model.sort(1, Qt::AscendingOrder);
        QCOMPARE(Column(model, 0), (QStringList{"乙", "丁", "丙", "戊", "甲"}));
        model.sort(1, Qt::DescendingOrder);
        QCOMPARE(Column(model, 0), (QStringList{"甲", "戊", "丙", "乙", "丁"}));
        model.sort(0, Qt::AscendingOrder);
        QCOMPARE(Column(model, 0), (QStringList{"丁", "丙", "乙", "戊", "甲"}));  // by code point
    }

    void selectionFollowsItsRow() {
        PairModel model;
        model.AppendRows({{"甲", "10-2"}, {"乙", "4-9"}, {"丙", "4-10"}});
        const QPersistentModelIndex chosen = model.index(0, 1);
        model.sort(1, Qt::AscendingOrder);
        QCOMPARE(chosen.row(), 2);
        QCOMPARE(chosen.data().toString(), QString("10-2"));
    }

    void outsideColumnsLeaveTheOrder() {
        PairModel model;
        model.AppendRows({{"乙", "2-2"}, {"甲", "1-1"}});
        model.sort(-1, Qt::AscendingOrder);
        model.sort(2, Qt::AscendingOrder);
        QCOMPARE(Column(model, 0), (QStringList{"乙", "甲"}));
    }
};

QTEST_MAIN(RowVectorModelTest)
#include "row_vector_model_test.moc"
