// The regular-expression facility on GBK text: dialect, flags and page cutting.
#include <QTest>

#include "gbk_test_text.h"
#include "textmatch/regex_matcher.h"

using namespace qiming;

using Pieces = QList<QByteArray>;

namespace {

// Wraps CutAllBetween and turns each piece into a QByteArray, so the data rows can compare the
// bytes exactly with QCOMPARE. Each piece comes back wrapped in `prefix` and `suffix`. For
// example, the row "adjacent markers give prefix and suffix" cuts an empty piece from "<li></li>"
// and gets "<br><br>".
Pieces Cut(const std::string& page, const std::string& start, const std::string& end, const std::string& prefix = "",
           const std::string& suffix = "") {
    Pieces pieces;
    for (const auto& piece : textmatch::CutAllBetween(page, start, end, prefix, suffix))
        pieces.append(B(piece));
    return pieces;
}

}  // namespace

class RegexMatcherTest : public QObject {
    Q_OBJECT
private slots:
    void cutAllBetween_data();
    void cutAllBetween();
    void nonAsciiClassMatchesWholeCharacters();
    void dotDoesNotMatchLineFeed_data();
    void dotDoesNotMatchLineFeed();
    void flags();
    void groupsAndCounts();
    void replaceMatches_data();
    void replaceMatches();
    void invalidPatternGivesNoMatches();
    void escapeRegexLiteral_data();
    void escapeRegexLiteral();
    void extractChineseText();
};

// These rows fix the cutting rules. Markers ignore letter case. A piece must end on the line where
// it starts. Each start takes the shortest stretch up to the nearest end marker. Pieces come back
// in page order. In a marker, ( and [ are literal, but a dot still stands for any character. For
// example, "<li>a</li>x</li>" gives only "a", because the first "</li>" closes the piece.
void RegexMatcherTest::cutAllBetween_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("suffix");
    QTest::addColumn<Pieces>("expected");
    QTest::newRow("no start marker") << B("<p>x</p>") << B("<li>") << B("</li>") << B("") << B("") << Pieces{};
    // The only "</li>" comes after a line feed, so the piece cannot reach it and nothing is cut.
    QTest::newRow("no end marker on the line")
        << B("<li>x\n</li>") << B("<li>") << B("</li>") << B("") << B("") << Pieces{};
    QTest::newRow("lower-case marker finds upper-case page")
        << B("<LI>one</LI>") << B("<li>") << B("</li>") << B("") << B("") << Pieces{"one"};
    QTest::newRow("adjacent markers give prefix and suffix")
        << B("<li></li>") << B("<li>") << B("</li>") << B("<br>") << B("<br>") << Pieces{"<br><br>"};
    QTest::newRow("two pairs on one line in page order")
        << B("<li>a</li><li>b</li>") << B("<li>") << B("</li>") << B("") << B("") << Pieces{"a", "b"};
    QTest::newRow("shortest stretch per pair")
        << B("<li>a</li>x</li>") << B("<li>") << B("</li>") << B("") << B("") << Pieces{"a"};
    // With CR LF between the pairs, each line yields its own piece, and the CR LF ends up in
    // neither of them.
    QTest::newRow("pairs on separate lines")
        << B("<li>a</li>\r\n<li>b</li>") << B("<li>") << B("</li>") << B("") << B("") << Pieces{"a", "b"};
    // A lone carriage return does not end a line for cutting, unlike the line feed in the earlier
    // row.
    QTest::newRow("carriage return inside a piece is kept")
        << B("<li>a\rb</li>") << B("<li>") << B("</li>") << B("") << B("") << Pieces{"a\rb"};
    QTest::newRow("( and [ are literal") << B("f(x)[1]=y;") << B("f(x)[1]=") << B(";") << B("") << B("") << Pieces{"y"};
    // The dot in "a.b=" stays a wildcard and matches the X. Compare the row above, where brackets
    // are taken literally.
    QTest::newRow("dot matches any other character")
        << B("aXb=1;") << B("a.b=") << B(";") << B("") << B("") << Pieces{"1"};
    // The start marker leaves out the leading "<", so the page's "<" stays outside the piece.
    // Prefix and suffix are plain ASCII added around the GBK text.
    QTest::newRow("chinese pieces") << B(G("<td valign=\"middle\">天作之合</td>")) << B("td valign=\"middle\">")
                                    << B("</td>") << B("<br>") << B("<br>") << Pieces{B(G("<br>天作之合<br>"))};
}

void RegexMatcherTest::cutAllBetween() {
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, end);
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, suffix);
    QFETCH(Pieces, expected);
    QCOMPARE(
        Cut(page.toStdString(), start.toStdString(), end.toStdString(), prefix.toStdString(), suffix.toStdString()),
        expected);
}

// On the GBK subject "王a子\r\n", 王 and 子 are two bytes each, yet each one matches as a single whole
// character. "a" lies inside the excluded range, while \r and \n lie below it. That gives four
// matches, numbered from 1.
void RegexMatcherTest::nonAsciiClassMatchesWholeCharacters() {
    textmatch::RegexMatcher matcher;
    QVERIFY(matcher.Search("[^\\x20-\\x7f]", G("王a子\r\n")));
    QCOMPARE(matcher.MatchCount(), 4);
    QCOMPARE(B(matcher.MatchText(1)), B(G("王")));
    QCOMPARE(B(matcher.MatchText(2)), B(G("子")));
    QCOMPARE(B(matcher.MatchText(3)), B("\r"));
    QCOMPARE(B(matcher.MatchText(4)), B("\n"));
}

// A dot stands for exactly one character. "a王b" matches because 王 is one character. "a王王b" has two
// characters between a and b, so it does not match.
void RegexMatcherTest::dotDoesNotMatchLineFeed_data() {
    QTest::addColumn<QByteArray>("subject");
    QTest::addColumn<int>("count");
    QTest::newRow("line feed stops a dot") << B("a\nb") << 0;
    QTest::newRow("carriage return is any character") << B("a\rb") << 1;
    QTest::newRow("chinese character is one character") << B(G("a王b")) << 1;
    QTest::newRow("two bytes are not two characters") << B(G("a王王b")) << 0;
}

void RegexMatcherTest::dotDoesNotMatchLineFeed() {
    QFETCH(QByteArray, subject);
    QFETCH(int, count);
    textmatch::RegexMatcher matcher;
    matcher.Search("a.b", subject.toStdString());
    QCOMPARE(matcher.MatchCount(), count);
}

// By default the search ignores letter case, finds every match and lets ^ and $ anchor at line
// breaks. Each designated initializer below turns off one default and leaves the others as they
// are.
void RegexMatcherTest::flags() {
    textmatch::RegexMatcher matcher;
    matcher.Search("abc", "ABC abc");
    QCOMPARE(matcher.MatchCount(), 2);  // letter case ignored, global by default
    matcher.Search("abc", "ABC abc", {.caseSensitive = true});
    QCOMPARE(matcher.MatchCount(), 1);
    // With global off, only the first match is kept, and that is "ABC" at index 1.
    matcher.Search("abc", "ABC abc", {.global = false});
    QCOMPARE(matcher.MatchCount(), 1);
    QCOMPARE(B(matcher.MatchText(1)), B("ABC"));
    matcher.Search("^b$", "a\nb\nc");
    QCOMPARE(matcher.MatchCount(), 1);  // multiline: anchors at line breaks
    matcher.Search("^b$", "a\nb\nc", {.multiline = false});
    QCOMPARE(matcher.MatchCount(), 0);
}

// Before any search, the pattern is empty and both counts are zero. Match and group indices start
// at 1. An index out of range, such as match 0, match 3 or group 3, gives "" instead of failing.
// SubMatchText(2, 1) is group 1 of the second match "b=2", which is "b".
void RegexMatcherTest::groupsAndCounts() {
    textmatch::RegexMatcher matcher;
    QCOMPARE(B(matcher.PatternText()), B(""));
    QCOMPARE(matcher.MatchCount(), 0);
    QCOMPARE(matcher.SubMatchCount(), 0);
    QVERIFY(matcher.Search("(\\w)=(\\d)", "a=1 b=2"));
    QCOMPARE(B(matcher.PatternText()), B("(\\w)=(\\d)"));
    QCOMPARE(matcher.SubMatchCount(), 2);
    QCOMPARE(B(matcher.SubMatchText(2, 1)), B("b"));
    QCOMPARE(B(matcher.SubMatchText(2, 2)), B("2"));
    QCOMPARE(B(matcher.SubMatchText(2, 3)), B(""));
    QCOMPARE(B(matcher.MatchText(3)), B(""));
    QCOMPARE(B(matcher.MatchText(0)), B(""));
}

// The pattern used below, ([a-z])(?==), matches a letter followed by "=" without consuming the
// "=". In a replacement, $1 is group 1, $& is the whole match and $$ is a dollar sign. A group the
// pattern does not have, such as $7, is left as literal text. For example, "$&$$" turns "a" into
// "a$".
void RegexMatcherTest::replaceMatches_data() {
    QTest::addColumn<bool>("global");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("every match") << true << B("<$1>") << B("<a>=1 <b>=2");
    QTest::newRow("first match only") << false << B("<$1>") << B("<a>=1 b=2");
    QTest::newRow("whole match and dollar") << true << B("$&$$") << B("a$=1 b$=2");
    QTest::newRow("missing group stays literal") << true << B("$7") << B("$7=1 $7=2");
    QTest::newRow("chinese replacement") << true << B(G("字")) << B(G("字=1 字=2"));
}

void RegexMatcherTest::replaceMatches() {
    QFETCH(bool, global);
    QFETCH(QByteArray, replacement);
    QFETCH(QByteArray, expected);
    textmatch::RegexMatcher matcher;
    // ReplaceMatches works on the last search. The `global` flag given to Search decides whether
    // every match or only the first one is replaced.
    matcher.Search("([a-z])(?==)", "a=1 b=2", {.global = global});
    QCOMPARE(B(matcher.ReplaceMatches(replacement.toStdString())), expected);
}

// Search returns whether the pattern compiled, not whether it matched. An unclosed group gives
// false and no matches, while a valid pattern with no match gives true and a count of zero.
void RegexMatcherTest::invalidPatternGivesNoMatches() {
    textmatch::RegexMatcher matcher;
    QVERIFY(!matcher.Search("(unclosed", "(unclosed"));
    QCOMPARE(matcher.MatchCount(), 0);
    QVERIFY(matcher.Search("none", "text"));  // a valid search with no match still succeeds
    QCOMPARE(matcher.MatchCount(), 0);
}

void RegexMatcherTest::escapeRegexLiteral_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("special characters") << B("?*+[](){}") << B("\\?\\*\\+\\[\\]\\(\\)\\{\\}");
    QTest::newRow("others unchanged") << B(".|^$\\") << B(".|^$\\");
    QTest::newRow("chinese unchanged") << B(G("（甲）")) << B(G("（甲）"));
    QTest::newRow("trail byte 0x5B is not a bracket") << B("\x81\x5B") << B("\x81\x5B");
}

void RegexMatcherTest::escapeRegexLiteral() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(B(textmatch::EscapeRegexLiteral(text.toStdString())), expected);
}

// Drops ASCII letters, digits, spaces and commas, but keeps the CJK characters, the full-width "！"
// and the CR LF. Text made only of ASCII gives "".
void RegexMatcherTest::extractChineseText() {
    QCOMPARE(B(textmatch::ExtractChineseText(G("abc 王, 子1轩！\r\n"))), B(G("王子轩！\r\n")));
    QCOMPARE(B(textmatch::ExtractChineseText("only ascii 123")), B(""));
}

// The guiless main needs no GUI application. Including the .moc file builds the Q_OBJECT class
// declared in this .cpp.
QTEST_GUILESS_MAIN(RegexMatcherTest)
#include "regex_matcher_test.moc"
