// The result tables of 组合模式, 诗词模式, 自选列表 and 取小名 sort by the column whose title
// is clicked: numbers and stroke texts as numbers, a second click the other way round.
#include <QHeaderView>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "gbk_test_text.h"
#include "main_window_fixture.h"
#include "ui/main/name_table_model.h"
#include "ui/naming/pet_name_table_model.h"

using namespace qiming;
using ui::MainWindow;

namespace {

const QStringList kNames = {"王子轩", "李白", "欧阳明月", "张三", "赵一",   "钱二十",
                            "孙亮",   "周夏", "吴国栋",   "郑和", "冯小刚", "陈晨"};

// What a reader expects from a cell: a number, a row of numbers ("4-3-10", "32,25,12",
// or the total after "=" in "8+8=16"), else the text itself.
struct ReadCell {
    std::vector<int> numbers;
    QString text;

    explicit ReadCell(const QString& cell) {
        const QString numeric = cell.contains('=') ? cell.section('=', 1) : cell;
        for (const QString& part : numeric.split(QRegularExpression("[-,]"))) {
            bool isNumber = false;
            numbers.push_back(part.toInt(&isNumber));
            if (!isNumber) {
                numbers.clear();
                text = cell;
                return;
            }
        }
    }
    bool operator<(const ReadCell& other) const {
        if (numbers.empty() != other.numbers.empty())
            return !numbers.empty();
        return numbers.empty() ? text < other.text : numbers < other.numbers;
    }
};

void ClickTitle(QTableView* view, int column) {
    QHeaderView* titles = view->horizontalHeader();
    const QPoint middle(titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2,
                        titles->height() / 2);
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, middle);
}

constexpr int kNameColumn = 1;

// True when no cell of `column` comes before the cell above it in `order`. Names are read
// as their GBK bytes, which put the common characters in the order of their readings.
bool Sorted(const QAbstractItemModel& model, int column, Qt::SortOrder order) {
    const auto before = [column](const QString& a, const QString& b) {
        return column == kNameColumn ? Gbk(a) < Gbk(b) : ReadCell(a) < ReadCell(b);
    };
    for (int row = 1; row < model.rowCount(); ++row) {
        const QString above = model.index(row - 1, column).data().toString();
        const QString below = model.index(row, column).data().toString();
        if (order == Qt::AscendingOrder ? before(below, above) : before(above, below))
            return false;
    }
    return true;
}

void FillNames(QAbstractItemModel* model) {
    std::vector<std::string> names;
    for (const QString& name : kNames)
        names.push_back(Gbk(name));
    qobject_cast<ui::NameTableModel*>(model)->AppendNames(names);
}

void FillPetNames(QAbstractItemModel* model) {
    std::vector<generation::PetNameRow> rows;
    const int strokes[][2] = {{8, 8}, {10, 2}, {4, 9}, {4, 10}, {1, 1}, {12, 3}, {9, 9}, {2, 7}, {3, 3}, {11, 1}};
    for (int number = 0; number < int(std::size(strokes)); ++number) {
        const auto [first, second] = strokes[number];
        const int sum = first + second;
        rows.push_back({.number = number,
                        .name = Gbk(kNames[number].right(2)),
                        .pinyin = "xiao ming",
                        .elements = Gbk("土 水"),
                        .strokes = std::to_string(first) + "+" + std::to_string(second) + "=" + std::to_string(sum),
                        .verdict = Gbk(number % 2 ? "吉" : "凶"),
                        .luck = Gbk(number % 3 ? "大吉" : "半吉"),
                        .total = 4 + sum});
    }
    qobject_cast<ui::PetNameTableModel*>(model)->AppendRows(std::move(rows));
}

}  // namespace

Q_DECLARE_METATYPE(std::function<void(QAbstractItemModel*)>)

class TableSortingTest : public QObject {
    Q_OBJECT
private slots:
    void titleClicksSortEveryColumn_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("list");
        QTest::addColumn<std::function<void(QAbstractItemModel*)>>("fill");
        QTest::newRow("组合模式") << int(ui::kCombinationPage) << "组合模式_超级列表框"
                                  << std::function<void(QAbstractItemModel*)>(FillNames);
        QTest::newRow("诗词模式") << int(ui::kPoetryPage) << "超级列表框诗词模式"
                                  << std::function<void(QAbstractItemModel*)>(FillNames);
        QTest::newRow("自选列表") << int(ui::kFavouritesPage) << "超级列表框3"
                                  << std::function<void(QAbstractItemModel*)>(FillNames);
        QTest::newRow("取小名") << int(ui::kPetNamePage) << "超级列表框取小名"
                                << std::function<void(QAbstractItemModel*)>(FillPetNames);
    }
    void titleClicksSortEveryColumn() {
        QFETCH(int, page);
        QFETCH(QString, list);
        QFETCH(std::function<void(QAbstractItemModel*)>, fill);
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.Pages()->setCurrentIndex(page);
        auto* view = Child<QTableView>(w, list.toUtf8().constData());
        QVERIFY(view->isVisible());
        QAbstractItemModel* model = view->model();
        fill(model);
        QVERIFY(model->rowCount() >= 10);
        const QString firstCell = model->index(0, 1).data().toString();
        QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), -1);  // appended order until a click
        for (int column = 0; column < model->columnCount(); ++column) {
            ClickTitle(view, column);
            QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), column);
            QVERIFY2(Sorted(*model, column, Qt::AscendingOrder), qPrintable(QString::number(column)));
            ClickTitle(view, column);
            QVERIFY2(Sorted(*model, column, Qt::DescendingOrder), qPrintable(QString::number(column)));
        }
        ClickTitle(view, 0);
        if (view->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder)
            ClickTitle(view, 0);
        QCOMPARE(model->index(0, 1).data().toString(), firstCell);
        QCOMPARE(model->index(model->rowCount() - 1, 0).data().toInt(), model->rowCount() - 1);
    }

    void namesSortByTheirReadings() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.Pages()->setCurrentIndex(ui::kFavouritesPage);
        auto* view = Child<QTableView>(w, "超级列表框3");
        FillNames(view->model());
        ClickTitle(view, kNameColumn);
        if (view->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder)
            ClickTitle(view, kNameColumn);
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            names << view->model()->index(row, kNameColumn).data().toString();
        // chen, feng, li, ou, qian, sun, wang, wu, zhang, zhao, zheng, zhou: the readings' order,
        // not the code points' (which would put 冯 first and 陈 after 钱).
        QCOMPARE(names, (QStringList{"陈晨", "冯小刚", "李白", "欧阳明月", "钱二十", "孙亮", "王子轩", "吴国栋", "张三",
                                     "赵一", "郑和", "周夏"}));
    }

    void numbersSortAsNumbers() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.Pages()->setCurrentIndex(ui::kFavouritesPage);
        auto* view = Child<QTableView>(w, "超级列表框3");
        FillNames(view->model());
        ClickTitle(view, 0);
        if (view->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder)
            ClickTitle(view, 0);
        QCOMPARE(view->model()->index(0, 0).data().toString(), QString("11"));  // not "9" before "10"
    }
};

QTEST_MAIN(TableSortingTest)
#include "table_sorting_test.moc"
