/*
 * Checks the built-in English name lists for each sex: how many entries each holds, its first and
 * last entries, a few entries at fixed positions, the shape every entry shares, and how the raw
 * list texts and their UTF-8 file forms are laid out. Entries turns one sex's list into QStrings
 * through Utf, so every test compares readable text. The data-driven tests carry Sex in their row
 * tables, which is why the enum is declared as a metatype.
 */
#include <QtTest>

#include "gbk_test_text.h"
#include "generation/english_names.h"
#include "generation/english_names_data.h"

using namespace qiming;
using namespace qiming::generation;

// Needed so QTest::addColumn<Sex> and QFETCH can carry the enum in the row tables below.
Q_DECLARE_METATYPE(qiming::generation::Sex)

namespace {
QStringList Entries(Sex sex) {
    QStringList entries;
    for (const std::string& entry : EnglishNameEntries(sex))
        entries << Utf(entry);
    return entries;
}
}  // namespace

class EnglishNamesTest : public QObject {
    Q_OBJECT
private slots:
    void listsHoldTheirEntriesInStoredOrder_data() {
        QTest::addColumn<Sex>("sex");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("boys") << Sex::Male << 499 << "Aaron艾伦希伯来巍然的高山；受神启示的。"
                              << "Ziv日杰夫斯拉夫到处充满活力及快乐。";
        QTest::newRow("girls") << Sex::Female << 390 << "Abigail阿比盖尔希伯来父亲的欢乐。"
                               << "Zora佐拉斯拉夫黎明。";
    }
    void listsHoldTheirEntriesInStoredOrder() {
        QFETCH(Sex, sex);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList entries = Entries(sex);
        // Each row pins the list size and both ends, so an entry dropped, added or moved at either
        // end fails here.
        QCOMPARE(entries.size(), count);
        QCOMPARE(entries.first(), first);
        QCOMPARE(entries.last(), last);
    }

    void quotedEntriesAreKeptAsTheyAre_data() {
        QTest::addColumn<Sex>("sex");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Abel") << Sex::Male << 2 << "Abel埃布尔拉丁生命；呼吸。";
        // Latin letters may also appear inside the Chinese text, as Sidon does here, so the shape
        // check below only constrains how an entry starts.
        QTest::newRow("Sid") << Sex::Male << 427 << "Sid锡德英国来自菲尼基Sidon城。";
        QTest::newRow("Ada") << Sex::Female << 1 << "Ada艾达英国增光；快乐的；美丽";
        QTest::newRow("Zoe") << Sex::Female << 387 << "Zoe若伊希腊生命";
    }
    void quotedEntriesAreKeptAsTheyAre() {
        QFETCH(Sex, sex);
        QFETCH(int, position);
        QFETCH(QString, entry);
        QCOMPARE(Entries(sex).at(position), entry);
    }

    void everyEntryIsANameFollowedByChineseText() {
        // Accepts one or more ASCII letters directly followed by a CJK ideograph in U+4E00–U+9FFF,
        // then anything; an entry that starts with Chinese, or has a blank before the Chinese,
        // fails.
        const QRegularExpression shape(QStringLiteral("^[A-Za-z]+[\\x{4e00}-\\x{9fff}].*$"));
        for (Sex sex : {Sex::Male, Sex::Female})
            for (const QString& entry : Entries(sex))
                QVERIFY2(shape.match(entry).hasMatch(), qPrintable(entry));
    }

    void theBoysListHoldsTwoValentinesAndALatinMeaningForSidney() {
        const QStringList boys = Entries(Sex::Male);
        // Requiring a non-letter after the name keeps longer names that begin with Valentine out
        // of the match.
        const QStringList valentines = boys.filter(QRegularExpression(QStringLiteral("^Valentine[^A-Za-z]")));
        QCOMPARE(valentines.size(), 2);
        QVERIFY(valentines[0] != valentines[1]);
        const QStringList sidney = boys.filter(QRegularExpression(QStringLiteral("^Sidney[^A-Za-z]")));
        QCOMPARE(sidney.size(), 1);
        // mid(6) drops the six letters of Sidney, so the search finds Latin letters only in the
        // text that follows the name.
        QVERIFY(sidney[0].mid(6).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))));
    }

    void listTextsAreGbkLinesSeparatedByCrLf() {
        QVERIFY(EnglishNamesForBoys().ends_with("\r\n"));
        // The boys' text ends with CRLF and the girls' text does not, so splitting the girls' text
        // on CRLF leaves no empty last piece and gives exactly its 390 entries.
        QVERIFY(!EnglishNamesForGirls().ends_with("\r\n"));
        QVERIFY(EnglishNamesForBoys().find("\r\n\r\n") == std::string::npos);
        QCOMPARE(Utf(EnglishNamesForGirls()).split("\r\n").size(), 390);
    }

    void everyFileLineEncodesInGbk() {
        // The file forms are read as UTF-8 and split on line feeds with empty pieces skipped; each
        // line must convert to GBK, and any line that fails is printed.
        for (std::string_view file : {EnglishNamesForBoysFile(), EnglishNamesForGirlsFile()})
            for (const QString& line :
                 QString::fromUtf8(file.data(), qsizetype(file.size())).split('\n', Qt::SkipEmptyParts))
                QVERIFY2(core::TryUtf8ToGbk(line.toStdString()).has_value(), qPrintable(line));
    }
};

QTEST_APPLESS_MAIN(EnglishNamesTest)
#include "english_names_test.moc"
