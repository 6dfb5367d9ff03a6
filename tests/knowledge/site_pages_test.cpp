#include <QtTest>

#include "core/lookups.h"
#include "core/text.h"
#include "knowledge/dictionary_pages.h"
#include "knowledge/knowledge_content.h"
#include "knowledge/site_pages.h"
#include "knowledge/site_paths.h"

using namespace qiming;
using knowledge::PageForPath;

namespace {

QString Body(const knowledge::SitePage& page) { return QString::fromStdString(page.body); }

// The dictionary row of a character as the core lookups give its facts.
QString RowFromLookups(const QString& character) {
    const core::Hanzi c = *core::Hanzi::FromUtf8(character.toStdString());
    return QStringLiteral("<tr><td class=\"zi\">%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
        .arg(character, QString::fromStdString(std::string(core::CharacterPinyin(c))))
        .arg(core::SimplifiedStrokes(c))
        .arg(core::CharacterStrokes(c))
        .arg(QString::fromStdString(core::GbkToUtf8(core::ElementText(core::CharacterElement(c)))));
}

std::string Path(std::string_view folder, const QString& page) { return std::string(folder) + page.toStdString(); }

}  // namespace

class SitePagesTest : public QObject {
    Q_OBJECT
private slots:
    void articlePathsCarryTheNumber_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("path");
        QTest::newRow("1") << 1 << QString("/P20090828/page2/2009_05_09_1.htm");
        QTest::newRow("3") << 3 << QString("/P20090828/page2/2009_05_09_3.htm");
        QTest::newRow("366") << 366 << QString("/P20090828/page2/2009_05_09_366.htm");
    }
    void articlePathsCarryTheNumber() {
        QFETCH(int, number);
        QFETCH(QString, path);
        QCOMPARE(QString::fromStdString(knowledge::ArticlePath(number)), path);
        QCOMPARE(knowledge::ArticleNumberOfPath(path.toStdString()), std::optional<int>(number));
    }

    void everyArticleIsAPageWithItsTitleAndText() {
        const auto& titles = knowledge::KnowledgeTitles();
        for (int number = 1; number <= knowledge::kKnowledgeTitleCount; ++number) {
            const knowledge::SitePage page = PageForPath(knowledge::ArticlePath(number));
            QCOMPARE(page.status, 200);
            QCOMPARE(QString::fromStdString(page.contentType), QString("text/html; charset=utf-8"));
            const QString body = Body(page);
            const QString title = titles[static_cast<std::size_t>(number - 1)].title;
            QVERIFY(body.contains("<meta charset=\"utf-8\">"));
            QVERIFY(body.contains("<link rel=\"stylesheet\" href=\"/P20090828/style.css\">"));
            QVERIFY2(body.contains("<h1>" + title.toHtmlEscaped() + "</h1>"), qPrintable(title));
            QVERIFY(body.count("<p>") >= 2);
        }
    }

    // Article 57 (81个数理含义详细解析) explains every one of the 81 numbers from the
    // program's texts; 77 lists the 125 three-talents combinations; tables are built, not
    // left as directives.
    void articlesBuildTheirTablesFromTheProgramsData() {
        const QString numbers = Body(PageForPath(knowledge::ArticlePath(57)));
        QVERIFY(numbers.contains("<h1>81个数理含义详细解析</h1>"));
        QCOMPARE(numbers.count("<tr>"), 82);
        QVERIFY(numbers.contains("<td>81</td>"));
        QCOMPARE(Body(PageForPath(knowledge::ArticlePath(77))).count("<tr>"), 126);
        for (int number = 1; number <= knowledge::kKnowledgeTitleCount; ++number)
            QVERIFY2(!Body(PageForPath(knowledge::ArticlePath(number))).contains("@"),
                     qPrintable(QString::number(number)));
    }

    void neighbouringArticlesAreLinked() {
        const QString third = Body(PageForPath(knowledge::ArticlePath(3)));
        QVERIFY(third.contains("href=\"2009_05_09_2.htm\""));
        QVERIFY(third.contains("href=\"2009_05_09_4.htm\""));
        QVERIFY(!Body(PageForPath(knowledge::ArticlePath(366))).contains("2009_05_09_367.htm"));
    }

    void unknownPathsAreNotFound_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("article 0") << QString("/P20090828/page2/2009_05_09_0.htm");
        QTest::newRow("article 367") << QString("/P20090828/page2/2009_05_09_367.htm");
        QTest::newRow("article x") << QString("/P20090828/page2/2009_05_09_x.htm");
        QTest::newRow("pinyin letter without characters") << QString("/P20090828/html2/v.htm");
        QTest::newRow("stroke count without characters") << QString("/P20090828/html/99.htm");
        QTest::newRow("elsewhere") << QString("/index.htm");
    }
    void unknownPathsAreNotFound() {
        QFETCH(QString, path);
        const knowledge::SitePage page = PageForPath(path.toStdString());
        QCOMPARE(page.status, 404);
        QVERIFY(Body(page).contains("charset=\"utf-8\""));
    }

    void startPagesAnswerTheirContent_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("contents");
        QTest::newRow("pinyin") << QString("/P20090828/html2/")
                                << QStringList{"<title>新华字典拼音</title>", "href=\"w.htm#wang\"", "href=\"z.htm\""};
        QTest::newRow("strokes") << QString("/P20090828/html/")
                                 << QStringList{"<title>新华字典笔画</title>", "href=\"1.htm\"", "href=\"4.htm\""};
        QTest::newRow("surname origins") << QString("/P20090828/page3/index.htm")
                                         << QStringList{"<title>姓氏起源</title>", "<h2 id=\"王\">王姓</h2>",
                                                        "href=\"#李\""};
        QTest::newRow("surname list") << QString("/P20090828/gzzs/bjx.htm")
                                      << QStringList{"<title>百家姓</title>", "<ruby>赵<rt>zhao</rt></ruby>",
                                                     "<ruby>单<rt>shan</rt></ruby>",
                                                     "<ruby>欧阳<rt>ouyang</rt></ruby>"};
        QTest::newRow("stylesheet") << QString("/P20090828/style.css") << QStringList{"body {"};
    }
    void startPagesAnswerTheirContent() {
        QFETCH(QString, path);
        QFETCH(QStringList, contents);
        const knowledge::SitePage page = PageForPath(path.toStdString());
        QCOMPARE(page.status, 200);
        QVERIFY(QString::fromStdString(page.contentType).endsWith("charset=utf-8"));
        for (const QString& content : contents)
            QVERIFY2(Body(page).contains(content), qPrintable(content));
    }

    void dictionaryPagesAgreeWithTheLookups_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<int>("simplifiedStrokes");
        QTest::newRow("王") << QString("王") << QString("wang") << 4;
        QTest::newRow("李") << QString("李") << QString("li") << 7;
        QTest::newRow("张") << QString("张") << QString("zhang") << 7;
        QTest::newRow("森") << QString("森") << QString("sen") << 12;
        QTest::newRow("鑫") << QString("鑫") << QString("xin") << 24;
        QTest::newRow("level 2 character 亓") << QString("亓") << QString("qi") << 4;
    }
    void dictionaryPagesAgreeWithTheLookups() {
        QFETCH(QString, character);
        QFETCH(QString, pinyin);
        QFETCH(int, simplifiedStrokes);
        const QString row = RowFromLookups(character);
        QVERIFY2(row.contains("<td>" + pinyin + "</td><td>" + QString::number(simplifiedStrokes) + "</td>"),
                 qPrintable(row));
        const QString letterPage = Body(PageForPath(Path(knowledge::kPinyinDictionaryPath, pinyin.left(1) + ".htm")));
        QVERIFY(letterPage.contains("<h2 id=\"" + pinyin + "\">"));
        QVERIFY2(letterPage.contains(row), qPrintable(row));
        const QString strokePage =
            Body(PageForPath(Path(knowledge::kStrokeDictionaryPath, QString::number(simplifiedStrokes) + ".htm")));
        QVERIFY2(strokePage.contains(row), qPrintable(row));
    }

    void dictionaryHoldsEveryGb2312CharacterOnce() {
        const auto& facts = knowledge::Gb2312CharacterFacts();
        QCOMPARE(static_cast<int>(facts.size()), 6763);
        int listed = 0;
        for (int strokes = 0; strokes <= 40; ++strokes)
            if (const auto page = knowledge::StrokeCountPage(strokes))
                listed += static_cast<int>(page->count("<td class=\"zi\">"));
        QCOMPARE(listed, 6763);
    }
};

QTEST_GUILESS_MAIN(SitePagesTest)
#include "site_pages_test.moc"
