/*
 * Tests the pet-name and English-name pages of the main window: their control labels and column
 * titles, filling each pet-name pattern, the custom evaluation of one typed name, double-click
 * copying, and the English name lists for each sex. Pet-page rows are read through the
 * PetNameTableModel that PetPage reaches, with CellText for shown text and RowAt for stored
 * values. Runs are started with the shared generate button and checked only once QTRY sees it
 * enabled again, because it is disabled while a run fills the list.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "core/five_grids.h"
#include "core/text.h"
#include "main_window_fixture.h"
#include "ui/naming/pet_name_page.h"
#include "ui/naming/pet_name_table_model.h"

using namespace qiming;
using ui::MainWindow;

namespace {

// Takes the page at the pet-name tab index of the main window's pages.
ui::PetNamePage& PetPage(const MainWindow& window) {
    return *qobject_cast<ui::PetNamePage*>(window.Pages()->widget(ui::kPetNamePage));
}

// Display text of column 0 of each row of the English-name list, in row order.
QStringList ListItems(const MainWindow& window) {
    const QAbstractItemModel* model = Child<QListView>(window, "超级列表框取英文名")->model();
    QStringList items;
    for (int row = 0; row < model->rowCount(); ++row)
        items << model->index(row, 0).data().toString();
    return items;
}

// Turns the total into decimal text, looks up its category and converts that from GBK to UTF-8, so
// it compares with the luck column.
QString LuckOf(int total) {
    return QString::fromStdString(core::GbkToUtf8(core::LuckCategoryOf(std::to_string(total))));
}

}  // namespace

class PetEnglishPagesTest : public QObject {
    Q_OBJECT
private slots:
    void petPageShowsItsControls() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        QCOMPARE(w.Pages()->tabText(ui::kPetNamePage), QString("取小名"));
        QCOMPARE(w.Pages()->widget(ui::kPetNamePage)->objectName(), QString("页面9"));
        QCOMPARE(Child<QRadioButton>(w, "单选框AA型")->text(), QString("【AA型】"));
        QCOMPARE(Child<QRadioButton>(w, "单选框小A型")->text(), QString("【小A型】"));
        QCOMPARE(Child<QRadioButton>(w, "单选框A儿型")->text(), QString("【A儿型】"));
        QCOMPARE(Child<QPushButton>(w, "按钮自定义测算")->text(), QString("自定义测算"));
        const QAbstractItemModel* model = Child<QTableView>(w, "超级列表框取小名")->model();
        QStringList titles;
        for (int column = 0; column < model->columnCount(); ++column)
            titles << model->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"序号", "小名", "读音", "五行", "康熙笔画", "评价(双击复制)", "吉凶"}));
    }

    void generateFillsThePatternOnAWorker_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("shape");  // the pet-name column as a pattern
        // Each row gives the radio button, the expected row count and a pattern for column 1. AA型
        // needs one character twice, through the back-reference, and 小A型 needs 小 followed by one
        // character.
        QTest::newRow("AA型") << "单选框AA型" << 360 << "^(.)\\1$";
        QTest::newRow("小A型") << "单选框小A型" << 300 << "^小.$";
        QTest::newRow("A儿型") << "单选框A儿型" << 300 << "^. 儿$";
    }
    void generateFillsThePatternOnAWorker() {
        QFETCH(QString, radio);
        QFETCH(int, rows);
        QFETCH(QString, shape);
        MainWindowFixture f;
        MainWindow& w = f.window();
        Child<QLineEdit>(w, "编辑框_姓1")->setText("王");
        w.Pages()->setCurrentIndex(ui::kPetNamePage);
        Child<QRadioButton>(w, radio.toUtf8().constData())->setChecked(true);
        ui::PetNameTableModel& list = PetPage(w).Rows();
        GenerateButton(w)->click();
        // Disabled as soon as the run starts, before the list need hold anything.
        QVERIFY(!GenerateButton(w)->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(GenerateButton(w)->isEnabled(), 20000);
        QCOMPARE(list.rowCount(), rows);
        const QRegularExpression nameShape(shape);
        for (int row = 0; row < rows; ++row) {
            // Numbers run from 1, one per row.
            QCOMPARE(list.CellText(row, 0), QString::number(row + 1));
            QVERIFY2(nameShape.match(list.CellText(row, 1)).hasMatch(), qPrintable(list.CellText(row, 1)));
            // 王 counts 4 strokes: the total is 4 + the sum after "=".
            const int total = 4 + list.CellText(row, 4).section('=', 1).toInt();
            // For example 10+10=20 gives 4 + 20 = 24, which both the row's stored total and its
            // luck column must match.
            QCOMPARE(list.RowAt(row)->total, total);
            QCOMPARE(list.CellText(row, 6), LuckOf(total));
        }
        // A second press lists a fresh run, not one appended to the first.
        GenerateButton(w)->click();
        QTRY_VERIFY_WITH_TIMEOUT(GenerateButton(w)->isEnabled(), 20000);
        QCOMPARE(list.rowCount(), rows);
    }

    void customEvaluationListsOneRow() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        Child<QLineEdit>(w, "编辑框_姓1")->setText("王");
        w.Pages()->setCurrentIndex(ui::kPetNamePage);
        QLineEdit* typed = Child<QLineEdit>(w, "编辑框自定义测算");
        QPushButton* evaluate = Child<QPushButton>(w, "按钮自定义测算");
        ui::PetNameTableModel& list = PetPage(w).Rows();
        // The entry box starts hidden; the first press only shows it and lists nothing.
        QVERIFY(typed->isHidden());
        evaluate->click();
        QVERIFY(!typed->isHidden());
        QCOMPARE(list.rowCount(), 0);
        typed->setText("花花");
        evaluate->click();
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.CellText(0, 0), QString("1"));
        QCOMPARE(list.CellText(0, 1), QString("花花"));
        // Column 3 holds the elements of the two characters and column 4 their strokes with the
        // sum; adding 王's 4 gives 24, the total the luck column is looked up with.
        QCOMPARE(list.CellText(0, 3), QString("木 木"));
        QCOMPARE(list.CellText(0, 4), QString("10+10=20"));
        QCOMPARE(list.CellText(0, 5), QString("（掘藏得金）家门余庆，金钱丰盈，白手成家，财源广进。\u3000"));
        QCOMPARE(list.CellText(0, 6), LuckOf(24));
    }

    void evaluationWhileFillingKeepsOnlyTheTypedName() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.Pages()->setCurrentIndex(ui::kPetNamePage);
        ui::PetNameTableModel& list = PetPage(w).Rows();
        GenerateButton(w)->click();
        // A name is evaluated while the run is still filling; once the run is over, only the
        // evaluated row is left.
        Child<QLineEdit>(w, "编辑框自定义测算")->setText("贝贝");
        Child<QPushButton>(w, "按钮自定义测算")->click();
        QTRY_VERIFY_WITH_TIMEOUT(GenerateButton(w)->isEnabled(), 20000);
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.CellText(0, 1), QString("贝贝"));
    }

    void doubleClickCopiesNameReadingVerdictAndCategory() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        Child<QLineEdit>(w, "编辑框_姓1")->setText("王");
        w.Pages()->setCurrentIndex(ui::kPetNamePage);
        // Shown so that visualRect gives a real position for the mouse events.
        w.show();
        Child<QLineEdit>(w, "编辑框自定义测算")->setText("林林");
        Child<QPushButton>(w, "按钮自定义测算")->click();
        QTableView* view = Child<QTableView>(w, "超级列表框取小名");
        const QRect cell = view->visualRect(view->model()->index(0, 1));
        // A click on the name cell comes first, then the double click that copies.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        // Name, reading, verdict and category are joined with spaces, as the expected text shows.
        QCOMPARE(QApplication::clipboard()->text(),
                 QString("林林  lin lin   （屋下藏金）非业破运，灾难重重，进退维谷，万事难成。  凶"));
    }

    void englishPageListsTheSexsNames() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        QCOMPARE(w.Pages()->tabText(ui::kEnglishPage), QString("取英文名"));
        w.Pages()->setCurrentIndex(ui::kEnglishPage);
        Child<QRadioButton>(w, "单选框选择男")->setChecked(true);
        GenerateButton(w)->click();
        GenerateButton(w)->click();  // pressed twice: the list is emptied first
        QStringList items = ListItems(w);
        // The male list holds 499 entries, from Aaron to Ziv.
        QCOMPARE(items.size(), 499);
        QCOMPARE(items.first(), QString("Aaron艾伦希伯来巍然的高山；受神启示的。"));
        QCOMPARE(items.last(), QString("Ziv日杰夫斯拉夫到处充满活力及快乐。"));
        // After switching to female, one press replaces the list with 390 entries.
        Child<QRadioButton>(w, "单选框选择女")->setChecked(true);
        GenerateButton(w)->click();
        items = ListItems(w);
        QCOMPARE(items.size(), 390);
        QCOMPARE(items.at(1), QString("Ada艾达英国增光；快乐的；美丽"));
        QCOMPARE(items.last(), QString("Zora佐拉斯拉夫黎明。"));
    }
};

QTEST_MAIN(PetEnglishPagesTest)
#include "pet_english_pages_test.moc"
