#include <QSet>
#include <QtTest>

#include "core/lookups.h"
#include "core/text.h"
#include "knowledge/knowledge_content.h"

using namespace qiming;
using knowledge::KnowledgeTitles;

namespace {

int NumberOfTitle(const QString& title) {
    const auto& titles = KnowledgeTitles();
    for (std::size_t index = 0; index < titles.size(); ++index)
        if (titles[index].title == title)
            return static_cast<int>(index) + 1;
    return 0;
}

bool EncodesInGbk(const QString& text) { return core::TryUtf8ToGbk(text.toStdString()).has_value(); }

}  // namespace

class KnowledgeContentTest : public QObject {
    Q_OBJECT
private slots:
    void titlesAreAFixedListOf366() {
        QCOMPARE(static_cast<int>(KnowledgeTitles().size()), knowledge::kKnowledgeTitleCount);
        QCOMPARE(knowledge::kKnowledgeTitleCount, 366);
    }

    void titlesStandWhereTheyBelong_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        QTest::newRow("first") << 1 << QString("不被重名烦恼,专家教你“独一无二”取名法");
        QTest::newRow("second") << 2 << QString("“取名高手”列举取名4原则");
        QTest::newRow("third") << 3 << QString("年轻人，生宝宝还按辈分取名吗？");
        QTest::newRow("last") << 366 << QString("改名要谨慎");
    }
    void titlesStandWhereTheyBelong() {
        QFETCH(int, number);
        QFETCH(QString, title);
        QCOMPARE(KnowledgeTitles().at(static_cast<std::size_t>(number - 1)).title, title);
    }

    void namedTitlesAreInTheList_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("numbers") << QString("81个数理含义详细解析");
        QTest::newRow("methods") << QString("起名方法和技巧");
        QTest::newRow("taboos") << QString("起名的忌讳");
    }
    void namedTitlesAreInTheList() {
        QFETCH(QString, title);
        QVERIFY(NumberOfTitle(title) > 3);
        QVERIFY(NumberOfTitle(title) < 366);
    }

    void someTitlesOccurTwice() {
        QSet<QString> seen;
        QStringList repeated;
        for (const auto& entry : KnowledgeTitles()) {
            if (seen.contains(entry.title))
                repeated << entry.title;
            seen.insert(entry.title);
        }
        QVERIFY(!repeated.isEmpty());
        QVERIFY(repeated.size() < 10);
    }

    void everyTitleHasItsOwnArticleInGbkText() {
        QSet<QString> bodies;
        for (int number = 1; number <= knowledge::kKnowledgeTitleCount; ++number) {
            const QString& title = KnowledgeTitles()[static_cast<std::size_t>(number - 1)].title;
            QVERIFY2(EncodesInGbk(title), qPrintable(title));
            const auto& blocks = knowledge::ArticleBlocks(number);
            const auto paragraphs = std::count_if(blocks.begin(), blocks.end(), [](const knowledge::TextBlock& block) {
                return block.kind == knowledge::TextBlock::Kind::Paragraph;
            });
            QVERIFY2(paragraphs >= 2, qPrintable(title));
            QString body;
            for (const auto& block : blocks) {
                QVERIFY2(EncodesInGbk(block.text), qPrintable(block.text));
                body += block.text;
            }
            bodies.insert(body);
        }
        QCOMPARE(bodies.size(), knowledge::kKnowledgeTitleCount);
        QVERIFY(knowledge::ArticleBlocks(0).empty());
        QVERIFY(knowledge::ArticleBlocks(367).empty());
    }

    void numerologyTextsOfTheTables() {
        QCOMPARE(knowledge::NumberTexts().size(), std::size_t(81));
        QCOMPARE(knowledge::NumberTexts().front().number, 1);
        QVERIFY(!knowledge::NumberTexts().front().summary.contains("<BR>"));
        QCOMPARE(knowledge::ThreeTalentsTexts().size(), std::size_t(125));
    }

    void classicSurnameListStartsAndHoldsCompoundNames() {
        const auto& lines = knowledge::ClassicSurnameLines();
        QVERIFY(!lines.empty());
        QStringList firstFour;
        for (int index = 0; index < 4; ++index)
            firstFour << lines.front().at(static_cast<std::size_t>(index)).name;
        QCOMPARE(firstFour.join(""), QString("赵钱孙李"));
        QSet<QString> names;
        for (const auto& line : lines)
            for (const auto& surname : line) {
                QVERIFY2(surname.name.size() == 1 || surname.name.size() == 2, qPrintable(surname.name));
                names.insert(surname.name);
            }
        QVERIFY(names.contains("欧阳"));
        QVERIFY(names.contains("诸葛"));
        QVERIFY(names.size() > 480);
    }

    void everyClassicSurnameHasAReading() {
        for (const auto& line : knowledge::ClassicSurnameLines())
            for (const auto& surname : line) {
                const std::string gbk = core::Utf8ToGbk(surname.name.toStdString());
                const bool tableReading =
                    !core::PinyinText(gbk, false).empty() &&
                    core::PinyinText(gbk, false).find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
                QVERIFY2(!surname.reading.isEmpty() || tableReading, qPrintable(surname.name));
            }
    }

    void surnameOriginsAreWrittenOncePerName() {
        QSet<QString> names;
        for (const auto& origin : knowledge::SurnameOrigins()) {
            QVERIFY2(!names.contains(origin.surname), qPrintable(origin.surname));
            names.insert(origin.surname);
            QVERIFY(origin.origin.size() > 30);
            QVERIFY(EncodesInGbk(origin.origin));
        }
        QVERIFY(names.contains("王"));
        QVERIFY(names.size() >= 40);
    }

    void stylesheetIsBuiltIn() { QVERIFY(knowledge::SiteStylesheet().contains("table.zidian")); }
};

QTEST_GUILESS_MAIN(KnowledgeContentTest)
#include "knowledge_content_test.moc"
