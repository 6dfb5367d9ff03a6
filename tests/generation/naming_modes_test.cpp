/*
 * Tests the naming modes built on paired characters. It covers extracting and splitting the
 * combination text, pairing every character with every other behind a family name, the web search
 * address for a name, turning poem markup into box text, grouping poem characters by element, and
 * exporting name tables to an .xlsx workbook. The export tests read the file back by running
 * python3 with openpyxl through ReadWorkbook, which prints one line per non-empty cell, and they
 * skip themselves when no python3 is found. GBK strings from the code under test are turned into
 * QStrings with Utf; Utfs and AllNames do the same for a whole list.
 */
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/lookups.h"
#include "gbk_test_text.h"
#include "generation/combination.h"
#include "generation/paired_names.h"
#include "generation/poetry.h"
#include "generation/spreadsheet_export.h"

using namespace qiming;
using namespace qiming::generation;

namespace {

// Converts each GBK text with Utf and keeps the input order.
QStringList Utfs(const std::vector<std::string>& gbk) {
    QStringList texts;
    for (const auto& text : gbk)
        texts << Utf(text);
    return texts;
}

// Reads the names by index from 0 to size() − 1, so the list shows the order PairedNames assigns.
QStringList AllNames(const PairedNames& names) {
    QStringList texts;
    for (std::size_t k = 0; k < names.size(); ++k)
        texts << Utf(names[k]);
    return texts;
}

// The system's python3, where the set-up installs openpyxl; else any python3 on the path.
QString Python() {
    const QString system = QStringLiteral("/usr/bin/python3");
    return QFileInfo(system).isExecutable() ? system : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Runs python3 with openpyxl on a workbook; its standard output.
QString ReadWorkbook(const QString& path, const QString& script) {
    QProcess python;
    python.start(Python(), {QStringLiteral("-c"), script, path});
    // A run that does not finish within 60 seconds, or that exits non-zero, returns its error
    // output behind a fixed prefix, so the comparison that follows fails and shows the reason.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QStringLiteral("python failed: ") + QString::fromUtf8(python.readAllStandardError());
    // Trimming drops the final newline, so splitting gives no empty last line and a workbook with
    // no cells gives an empty string.
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// Every cell as "ref|number format|value" per line.
const QString kDumpCells = QStringLiteral(
    "import sys, openpyxl\n"
    "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
    "for row in ws.iter_rows():\n"
    "    for c in row:\n"
    "        if c.value is not None:\n"
    "            print(f'{c.coordinate}|{c.number_format}|{type(c.value).__name__}|{c.value}')\n");

}  // namespace

class NamingModesTest : public QObject {
    Q_OBJECT
private slots:
    void combinationCharacters_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("extracted");
        QTest::addColumn<QStringList>("characters");
        // ExtractCombinationText drops ASCII letters, digits and blanks but keeps Chinese text and
        // its punctuation; CombinationCharacters then also drops the full-width comma, full stop,
        // semicolon, question mark and line breaks.
        QTest::newRow("letters, comma, blank, digit") << "abc轩，辉 1"
                                                      << "轩，辉" << QStringList{"轩", "辉"};
        QTest::newRow("lines keep their breaks") << "轩\r\n辉"
                                                 << "轩\r\n辉" << QStringList{"轩", "辉"};
        QTest::newRow("line feed alone") << "轩\n辉"
                                         << "轩\n辉" << QStringList{"轩", "辉"};
        QTest::newRow("full stop, semicolon, question") << "轩。辉；杰？"
                                                        << "轩。辉；杰？" << QStringList{"轩", "辉", "杰"};
        // Signs outside that set, such as the enumeration comma, stay as characters of their own.
        QTest::newRow("other signs count") << "轩、辉"
                                           << "轩、辉" << QStringList{"轩", "、", "辉"};
        QTest::newRow("twice is twice") << "轩轩"
                                        << "轩轩" << QStringList{"轩", "轩"};
        // Text made only of ASCII extracts to an empty string and gives no characters.
        QTest::newRow("ASCII only") << "abc 123"
                                    << "" << QStringList{};
    }
    void combinationCharacters() {
        QFETCH(QString, input);
        QFETCH(QString, extracted);
        QFETCH(QStringList, characters);
        const std::string box = ExtractCombinationText(Gbk(input));
        QCOMPARE(Utf(box), extracted);
        QCOMPARE(Utfs(CombinationCharacters(box)), characters);
    }

    void pairsAreOrderedAndIncludeDoubles() {
        const PairedNames names(Gbk("王"), {Gbk("轩"), Gbk("辉")});
        // PairedNames holds every ordered pair, doubles included, so n characters give n × n
        // names; name k takes character k / n first and k % n second.
        QCOMPARE(AllNames(names), (QStringList{"王轩轩", "王轩辉", "王辉轩", "王辉辉"}));
        QCOMPARE(AllNames(PairedNames(Gbk("王"), {})), QStringList{});
        // Without a family name only the pair remains; with no characters there are no names at
        // all.
        QCOMPARE(AllNames(PairedNames("", {Gbk("轩")})), QStringList{"轩轩"});
    }

    void defaultTextGives441Names() {
        const std::string box = ExtractCombinationText(Gbk("圣诚杰泽鹤轩辉皓君玮豪博鼎楷国益佑天南泰宇"));
        const PairedNames names(Gbk("李"), CombinationCharacters(box));
        // The default text holds 21 characters, so 21 × 21 = 441 names; index 1 pairs the first
        // character with the second, and index 440 doubles the last.
        QCOMPARE(names.size(), std::size_t(441));
        QCOMPARE(Utf(names[0]), QString("李圣圣"));
        QCOMPARE(Utf(names[1]), QString("李圣诚"));
        QCOMPARE(Utf(names[440]), QString("李宇宇"));
    }

    void nameSearchAddress_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        const QString tail = "&rsv_spt=1&issp=1&rsv_bp=0&ie=utf-8&tn=baiduhome_pg&inputT=5296";
        // A host without a scheme gets https in front, and the name is percent-encoded as UTF-8
        // into the wd parameter ahead of a fixed tail.
        QTest::newRow("host without scheme gets https")
            << "www.baidu.com"
            << "王林江"
            << "https://www.baidu.com/s?wd=%E7%8E%8B%E6%9E%97%E6%B1%9F" + tail;
        QTest::newRow("scheme kept") << "http://127.0.0.1:8080"
                                     << "林"
                                     << "http://127.0.0.1:8080/s?wd=%E6%9E%97" + tail;
        QTest::newRow("no name: empty query") << "https://www.baidu.com"
                                              << ""
                                              << "https://www.baidu.com/s?wd=" + tail;
        // Query signs are encoded as well: & becomes %26 and a blank %20, so the name cannot split
        // the query.
        QTest::newRow("signs of the query encoded") << "www.baidu.com"
                                                    << "a&b c"
                                                    << "https://www.baidu.com/s?wd=a%26b%20c" + tail;
    }
    void nameSearchAddress() {
        QFETCH(QString, host);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QCOMPARE(NameSearchAddress(host, name), address);
    }

    void poemBoxText_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("box");
        // Each lowercase <br> becomes CRLF, and one more CRLF closes the last line.
        QTest::newRow("two breaks, three lines") << "床前明月光<br>疑是地上霜<br>举头望明月"
                                                 << "床前明月光\r\n疑是地上霜\r\n举头望明月\r\n";
        QTest::newRow("no break") << "一句"
                                  << "一句\r\n";
        // Only the lowercase break is replaced; <BR> stays as plain text.
        QTest::newRow("upper-case break stays") << "甲<BR>乙"
                                                << "甲<BR>乙\r\n";
        // The line holding the credit link is removed, and the line before it still ends with CRLF
        // like the others.
        QTest::newRow("credit link removed")
            << "春眠不觉晓<br>处处闻啼鸟\n<a href=\"http://poems.example/\" style=\"text-decoration: none\">"
               "<font color=\"#000000\">免费</font></a>"
            << "春眠不觉晓\r\n处处闻啼鸟\r\n";
    }
    void poemBoxText() {
        QFETCH(QString, content);
        QFETCH(QString, box);
        QCOMPARE(Utf(PoemBoxText(Gbk(content))), box);
    }

    void poemCharactersGroupedByElement() {
        // One character of each element, written in the reverse of the group order, with a
        // repeat, a full-width letter and signs that have no element.
        const QStringList byElement = {"鑫", "林", "江", "炎", "坤"};
        const QStringList elements = {"金", "木", "水", "火", "土"};
        // Checks each sample character's element first, so the expected order below rests on the
        // element tables and not on the poem.
        for (int i = 0; i < byElement.size(); ++i)
            QCOMPARE(Utf(core::ElementText(core::CharacterElement(*core::Hanzi::FromGbk(Gbk(byElement[i]))))),
                     elements[i]);
        const std::string poem = Gbk("坤炎，江林。\r\n鑫坤坤！Ａ");
        const std::vector<std::string> characters = PoemNameCharacters(poem);
        // The result keeps one copy of each character, drops the signs and the full-width letter,
        // and orders the characters by element.
        QCOMPARE(Utfs(characters), byElement);
        const PairedNames names(Gbk("王"), characters);
        // Five characters give 5 × 5 = 25 names; since name k starts with character k / 5, its
        // second character steps through the groups in order.
        QCOMPARE(names.size(), std::size_t(25));
        for (std::size_t k = 0; k < names.size(); ++k)
            QCOMPARE(Utf(names[k]).mid(1, 1), byElement[static_cast<int>(k / 5)]);
    }

    void spreadsheetReadsBackAsText() {
        if (Python().isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("诗词.xlsx"));
        SpreadsheetTable table{{"序号", "名字", "汉字拼音", "汉字五行", "汉字笔画", "康熙笔画", "五格", "评分"}, {}};
        // The scores are written as 081, 082 and 083, so the leading zero shows whether the value
        // survived as text.
        for (int row = 1; row <= 3; ++row)
            table.rows.push_back({std::to_string(row), "王子" + std::to_string(row), "wang zi", "土-水", "4-3", "4-3",
                                  "5,7,4,4,10", "0" + std::to_string(80 + row)});
        // encodeName turns the Chinese file name into the local 8-bit form before it is passed on
        // as std::string.
        QVERIFY(ExportPoemNamesToSpreadsheet(QFile::encodeName(path).toStdString(), table));
        const QStringList cells = ReadWorkbook(path, kDumpCells).split('\n');
        // Four rows of eight columns, the header row included, must give 32 non-empty cells.
        QCOMPARE(cells.size(), 4 * 8);
        QCOMPARE(cells.first(), QString("A1|@|str|序号"));
        QVERIFY(cells.contains("H1|@|str|评分"));
        QVERIFY(cells.contains("A2|@|str|1"));
        QVERIFY(cells.contains("B4|@|str|王子3"));
        QVERIFY(cells.contains("H4|@|str|083"));
        // Every cell must use the text number format @ and read back as a string, numbers and
        // scores included.
        for (const QString& cell : cells)
            QVERIFY2(cell.section('|', 1, 2) == "@|str", qPrintable(cell));
    }

    void emptyListGivesNoCells() {
        if (Python().isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("empty.xlsx"));
        QVERIFY(ExportPoemNamesToSpreadsheet(path.toStdString(), {{"序号", "名字"}, {}}));
        // A table with headers but no rows writes no cells at all, not even the headers.
        QCOMPARE(ReadWorkbook(path, kDumpCells), QString());
    }

    void unwritablePathGivesTheReason() {
        QTemporaryDir folder;
        const auto written =
            ExportPoemNamesToSpreadsheet(folder.filePath("missing/folder/x.xlsx").toStdString(), {{"序号"}, {{"1"}}});
        // The path runs through folders that do not exist, so the export must fail and carry a
        // non-empty reason; this test does not need python3.
        QVERIFY(!written);
        QVERIFY(!written.error().empty());
    }
};

// GUILESS creates a core application object, where the other test files use APPLESS.
QTEST_GUILESS_MAIN(NamingModesTest)
#include "naming_modes_test.moc"
