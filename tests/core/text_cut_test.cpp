// Cutting and replacing plain text on GBK pages.
#include <QTest>

#include "core/text_cut.h"
#include "gbk_test_text.h"

using namespace qiming;

class TextCutTest : public QObject {
    Q_OBJECT
private slots:
    void textBetween_data();
    void textBetween();
    void replaceInTurn_data();
    void replaceInTurn();
    void replaceInTurnStepsOverWholeCharacters();
    void replaceAllExactKeepsOtherCase();
    void trimBlanks();
};

void TextCutTest::textBetween_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("first piece") << B("a[x]b[y]") << B("[") << B("]") << B("x");
    QTest::newRow("start missing") << B("abc") << B("<") << B(">") << B("");
    QTest::newRow("end missing") << B("<abc") << B("<") << B(">") << B("");
    QTest::newRow("end only before start") << B("]x[abc") << B("[") << B("]") << B("");
    QTest::newRow("markers ignore case") << B("<DIV>piece</Div>") << B("<div>") << B("</DIV>") << B("piece");
    QTest::newRow("quote written as #引号")
        << B(G("<a href=\"x\">link</a>")) << B(G("href=#引号x#引号>")) << B("</a>") << B("link");
    QTest::newRow("adjacent markers") << B("[]") << B("[") << B("]") << B("");
    QTest::newRow("chinese markers") << B(G("结果：很好</div>")) << B(G("结果：")) << B("</div>") << B(G("很好"));
}

void TextCutTest::textBetween() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, end);
    QFETCH(QByteArray, expected);
    QCOMPARE(B(core::TextBetween(text.toStdString(), start.toStdString(), end.toStdString())), expected);
}

void TextCutTest::replaceInTurn_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    // Pairs used: "<BR>" -> CR LF, then "&nbsp;" -> "", then "" -> "x" (no effect).
    QTest::newRow("every occurrence, any case") << B("a<br>b<BR>c<Br>") << B("a\r\nb\r\nc\r\n");
    QTest::newRow("pairs in order") << B("x&NBSP;<br>") << B("x\r\n");
    QTest::newRow("nothing to replace") << B("plain") << B("plain");
    QTest::newRow("chinese kept") << B(G("甲<br>乙")) << B(G("甲\r\n乙"));
}

void TextCutTest::replaceInTurn() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(B(core::ReplaceInTurn(text.toStdString(), {{"<BR>", "\r\n"}, {"&nbsp;", ""}, {"", "x"}})), expected);
}

void TextCutTest::replaceInTurnStepsOverWholeCharacters() {
    // A two-byte character whose second byte is the letter "A", then a real "A": only the
    // one-byte character matches "a".
    const std::string text =
        "\xB0\x41"
        "A";
    QCOMPARE(B(core::ReplaceInTurn(text, {{"a", "-"}})), B("\xB0\x41-"));
    // A later pair sees what an earlier pair produced.
    QCOMPARE(B(core::ReplaceInTurn("ab", {{"a", "b"}, {"bb", "c"}})), B("c"));
}

void TextCutTest::replaceAllExactKeepsOtherCase() {
    QCOMPARE(B(core::ReplaceAllExact("a<br>b<BR>c<br />", "<br>", "\r\n")), B("a\r\nb<BR>c<br />"));
    QCOMPARE(B(core::ReplaceAllExact("abc", "", "x")), B("abc"));
}

void TextCutTest::trimBlanks() {
    QCOMPARE(B(core::TrimBlanks("  a b  ")), B("a b"));
    QCOMPARE(B(core::TrimBlanks("   ")), B(""));
}

QTEST_GUILESS_MAIN(TextCutTest)
#include "text_cut_test.moc"
