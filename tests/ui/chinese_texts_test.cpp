// Qt's own dialogs in Chinese once the program's translations are installed: the save
// dialog (title, labels, buttons), the message box buttons and the print preview; and
// the system's failures worded in Chinese with the system's reason in brackets.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

#include "ui/common/chinese_texts.h"

namespace {

// Counts only ASCII letters. CJK text, digits and punctuation do not count, so any untranslated
// English wording sets it off.
bool HasLatinLetter(const QString& text) {
    for (QChar c : text)
        if (c.isLetter() && c.unicode() < 0x80)
            return true;
    return false;
}

}  // namespace

class ChineseTextsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other tests. Each check below depends on the translations being
    // installed.
    void initTestCase() { QVERIFY(qiming::ui::InstallChineseQtTexts(*qApp)); }

    void saveDialogSpeaksChinese() {
        QFileDialog dialog;
        // The non-native dialog is built from Qt widgets, so findChild can reach its button box
        // and labels.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("另存为"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), QString("保存(&S)"));
        // The mnemonic "&C" is removed before the check, so a text like "取消(&C)" still counts as
        // Chinese.
        QVERIFY(!HasLatinLetter(buttons->button(QDialogButtonBox::Cancel)->text().remove("&C")));
        QStringList labels;
        for (auto* label : dialog.findChildren<QLabel*>())
            if (!label->text().isEmpty())
                labels << label->text();
        // If the check fails, all label texts joined with "|" are printed.
        QVERIFY2(labels.contains("查找范围："), qPrintable(labels.join('|')));
    }

    void messageBoxButtonsSpeakChinese() {
        QMessageBox box(QMessageBox::Question, "提示", "确定吗？", QMessageBox::Yes | QMessageBox::No);
        box.show();
        QVERIFY(box.button(QMessageBox::Yes)->text().startsWith("是"));
        QVERIFY(box.button(QMessageBox::No)->text().startsWith("否"));
    }

    void printPreviewSpeaksChinese() {
        QPrintPreviewDialog preview;
        preview.show();
        QCOMPARE(preview.windowTitle(), QString("打印预览"));
        int named = 0;
        for (auto* toolbar : preview.findChildren<QToolBar*>())
            for (auto* action : toolbar->actions())
                if (!action->text().isEmpty()) {
                    ++named;
                    // "导出到 PDF" keeps the format's name.
                    QVERIFY2(!HasLatinLetter(QString(action->text()).remove("PDF")), qPrintable(action->text()));
                }
        // More than five named actions shows that the toolbars were in fact found and checked.
        QVERIFY(named > 5);
    }

    // The reason is trimmed of surrounding white space and put in full-width brackets after the
    // message. An empty reason leaves the message without brackets.
    void systemFailuresKeepTheirReasonInBrackets_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::newRow("reason") << "修改系统时间失败"
                                << "Operation not permitted"
                                << "修改系统时间失败（Operation not permitted）";
        QTest::newRow("reason trimmed") << "导出失败"
                                        << " No space left on device\n"
                                        << "导出失败（No space left on device）";
        QTest::newRow("no reason") << "导出失败"
                                   << ""
                                   << "导出失败";
    }
    void systemFailuresKeepTheirReasonInBrackets() {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        QCOMPARE(qiming::ui::WithSystemReason(what, reason), shown);
    }
};

QTEST_MAIN(ChineseTextsTest)
#include "chinese_texts_test.moc"
