// The lines of the name report with their styles.
#include <QTest>

#include <map>

#include "core/five_grids.h"
#include "core/text.h"
#include "gbk_test_text.h"
#include "report/birth_reading.h"
#include "report/name_report.h"

using namespace qiming::calendar;
using namespace qiming::core;
using namespace qiming::report;

namespace {

// A few N81 rows and one SC row, as the database would give them.
class FakeNumerologyTexts final : public qiming::core::NumerologyTexts {
public:
    // Returns a meaning only for numbers registered through AddMeaning. Any other number gives
    // nullopt, as a missing database row would.
    std::optional<qiming::core::NumberMeaning> N81Record(int number) const override {
        const auto found = meanings_.find(number);
        return found == meanings_.end() ? std::nullopt : std::optional(found->second);
    }
    // Answers only for the exact key set by SetTalentsKey. The returned text wraps that key in 【】
    // and adds a fixed fortune and meaning.
    std::optional<qiming::core::ThreeTalentsText> ThreeTalentsRecord(std::string_view key) const override {
        if (key != talentsKey_) {
            return std::nullopt;
        }
        return qiming::core::ThreeTalentsText{"【" + talentsKey_ + "】", "吉", "成功顺调。"};
    }
    void SetTalentsKey(std::string key) { talentsKey_ = std::move(key); }
    // A second meaning for the same number replaces the first.
    void AddMeaning(int number, qiming::core::NumberMeaning meaning) { meanings_[number] = std::move(meaning); }

private:
    std::map<int, qiming::core::NumberMeaning> meanings_;
    std::string talentsKey_;
};

// Keeps only the text of each line, in order, so lines can be compared by index.
QStringList Texts(const std::vector<StyledLine>& lines) {
    QStringList texts;
    for (const auto& line : lines) {
        texts << Q(line.text);
    }
    return texts;
}

// This is the same birth moment used in the eight-characters test: 2014-01-20 is before 立春, so the
// year is 癸巳. The 30 minutes do not change the pillars.
const BirthFields kBirthBeforeSpring{"2014", "01", "20", "08", "30"};
// Index of the report's own last line (喜用神 by missing elements) for a three-character name.
constexpr qsizetype kFavourableLine = 50;

}  // namespace

class NameReportTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. It resets texts_ so no meaning carries over between tests. It then
    // registers a meaning only for 王子轩's heaven grid number, which leaves the person grid without
    // a record. The three-talents key is taken from the same grids in UTF-8.
    void init() {
        texts_ = FakeNumerologyTexts{};
        const auto grids = qiming::core::ComputeFiveGrids(qiming::core::Utf8ToGbk("王子轩"));
        texts_.AddMeaning(grids.heaven, {"(开创之数)\r\n万物开始", "大吉", "富贵荣华", "刚健不屈"});
        texts_.SetTalentsKey(qiming::core::GbkToUtf8(qiming::core::ThreeTalentsKey(grids)));
    }

    // The title alone is red, 12 pt and starts without a line break. Every later line, including
    // the birth-reading lines, is 10 pt and starts with a break.
    void layoutAndStyles() {
        const auto lines = BuildNameReport("王子轩【 95分】", kBirthBeforeSpring, &texts_);
        // 51 lines of the report, then the reading of the birth moment.
        QCOMPARE(lines.size(), 51 + BirthReasoningLines(kBirthBeforeSpring).size());
        QCOMPARE(Q(lines[0].text), QString("王子轩     总分： 95"));
        QCOMPARE(lines[0].colour, (Rgb{255, 0, 0}));
        QCOMPARE(lines[0].pointSize, 12);
        QVERIFY(!lines[0].lineBreakFirst);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            QVERIFY(lines[i].lineBreakFirst);
            QCOMPARE(lines[i].pointSize, 10);
        }
        const QStringList texts = Texts(lines);
        QCOMPARE(texts[1], QString("----------------------基本信息--------------------------------"));
        QCOMPARE(lines[1].colour, (Rgb{0, 0, 255}));
        QVERIFY2(texts[2].startsWith("王(wang)  子(zi) 轩(xuan)"), qPrintable(texts[2]));
        QCOMPARE(lines[2].colour, (Rgb{0, 136, 255}));
        QCOMPARE(texts[3], QString("农历： 2013年12月20日08时"));
        QCOMPARE(texts[4], QString("属相： 马"));
        QCOMPARE(texts[5], QString("四柱： 癸巳年，乙丑月，辛卯日，壬辰时"));
        QCOMPARE(texts[6], QString("八字： 癸巳，乙丑，辛卯，壬辰"));
        QCOMPARE(texts[7], QString("五行： 水,火,木,土,金,木,水,土,"));
        QCOMPARE(texts[8], QString("五行个数： 金：1个  木：2个  水：2个  火：1个  土：2个            五行缺："));
        QCOMPARE(texts[9], QString("纳音： 长流水  海中金  松柏木  长流水"));
        QVERIFY(texts[10].startsWith("五格： 天格"));
        QVERIFY(texts[11].startsWith("三才： 天才"));
        QVERIFY2(texts[12].startsWith("名字五行属性：王("), qPrintable(texts[12]));
        QCOMPARE(texts[13], QString());
        QCOMPARE(texts[14], QString("----------------------五格释义--------------------------------"));
        QCOMPARE(texts[kFavourableLine], QString("此八字无喜用神"));
        QCOMPARE(texts[kFavourableLine - 1],
                 QString("----------------------金木水火土五行命局-----------------------------"));
    }

    void gridMeaningsQuoteTheNumberTable() {
        const auto lines = BuildNameReport("王子轩【 95分】", kBirthBeforeSpring, &texts_);
        const QStringList texts = Texts(lines);
        const auto grids = qiming::core::ComputeFiveGrids(qiming::core::Utf8ToGbk("王子轩"));
        QCOMPARE(texts[15], QString());
        QCOMPARE(texts[16], QString("天格：乃祖先留下来的，其数理对人影响不大。"));
        QCOMPARE(lines[16].colour, (Rgb{0, 96, 192}));
        QCOMPARE(texts[18], "第" + QString::number(grids.heaven) + "数理:(开创之数)\r\n万物开始 (大吉)");
        QCOMPARE(texts[19], QString("基业：富贵荣华"));
        QCOMPARE(texts[20], QString("含意：刚健不屈"));
        QCOMPARE(lines[20].colour, (Rgb{192, 96, 0}));
        // 人格 has no record here: the labels stay, with empty texts.
        QCOMPARE(texts[22], QString("人格：又称主运，是整个姓名的中心点，人一生的命运，均由此人格推断。"));
        // With no record for the person grid, the number line ends in " ()" and both labels stay
        // with nothing after them.
        QCOMPARE(texts[24], "第" + QString::number(grids.person) + "数理: ()");
        QCOMPARE(texts[25], QString("基业："));
        QCOMPARE(texts[26], QString("含意："));
        const QString key = Q(qiming::core::GbkToUtf8(qiming::core::ThreeTalentsKey(grids)));
        // The three parts of the talents record are joined with no separator between them.
        QCOMPARE(texts[47], "【" + key + "】吉成功顺调。");
    }

    // The score is copied from inside 【…分】 as it stands, so " 88" keeps its padding space in the
    // title.
    void titleScore_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("title");
        QTest::newRow("full score") << "王子轩【100分】"
                                    << "王子轩     总分：100";
        QTest::newRow("score below 100") << "李白【 88分】"
                                         << "李白     总分： 88";
    }
    void titleScore() {
        QFETCH(QString, request);
        const auto lines = BuildNameReport(request.toStdString(), kBirthBeforeSpring, &texts_);
        QTEST(Q(lines.front().text), "title");
    }

    // Both the pinyin line and the element line hold one "(" per character, for two-character and
    // four-character names alike.
    void namesOfEveryLength_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("bracketsInPinyinLine");
        QTest::addColumn<int>("charactersInElementsLine");
        QTest::newRow("two characters") << "李白【 88分】" << 2 << 2;
        QTest::newRow("four characters") << "欧阳子轩【 90分】" << 4 << 4;
    }
    void namesOfEveryLength() {
        QFETCH(QString, request);
        const QStringList texts = Texts(BuildNameReport(request.toStdString(), kBirthBeforeSpring, &texts_));
        QTEST(static_cast<int>(texts[2].count('(')), "bracketsInPinyinLine");
        QVERIFY(texts[12].startsWith("名字五行属性："));
        QTEST(static_cast<int>(texts[12].count('(')), "charactersInElementsLine");
    }

    // Outside the calendar every count is 0, not the -1 of the eight-characters window. All five
    // elements then count as missing, and the last line names all five as 喜用神.
    void birthOutsideTheCalendar() {
        const BirthFields birth{"2101", "03", "01", "08", "00"};
        const QStringList texts = Texts(BuildNameReport("王子轩【 95分】", birth, &texts_));
        QCOMPARE(texts[3], QString("农历： 0年0月0日08时"));
        QCOMPARE(texts[5], QString("四柱： 年，月，日，时"));
        QCOMPARE(texts[6], QString("八字： ，，，"));
        QCOMPARE(texts[7], QString("五行： "));
        QCOMPARE(
            texts[8],
            QString("五行个数： 金：0个  木：0个  水：0个  火：0个  土：0个            五行缺：金  木  水  火  土  "));
        QCOMPARE(texts[9], QString("纳音： "
                                   "      "));
        QCOMPARE(texts[kFavourableLine], QString("此八字喜用神为:金  木  水  火  土  "));
    }

    // One minute on either side of 立春 changes both the year pillar and the month pillar.
    // 2020-05-23 falls on the first day of a leap fourth month, written 闰4月.
    void minutesCountAndLeapMonthsShow() {
        // 2020-02-04 17:03 is just before 立春 (17:03:12), 17:04 just after.
        const QStringList before = Texts(BuildNameReport("王子轩【 95分】", {"2020", "02", "04", "17", "03"}, &texts_));
        const QStringList after = Texts(BuildNameReport("王子轩【 95分】", {"2020", "02", "04", "17", "04"}, &texts_));
        QVERIFY2(before[5].startsWith("四柱： 己亥年，丁丑月"), qPrintable(before[5]));
        QVERIFY2(after[5].startsWith("四柱： 庚子年，戊寅月"), qPrintable(after[5]));
        const QStringList leap = Texts(BuildNameReport("王子轩【 95分】", {"2020", "05", "23", "10", "00"}, &texts_));
        QCOMPARE(leap[3], QString("农历： 2020年闰4月1日10时"));
    }

    void noReport_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("withTexts");
        QTest::newRow("empty request") << "" << true;
        QTest::newRow("database not open") << "王子轩【 95分】" << false;
    }
    // An empty request, or a null texts pointer, yields no lines at all.
    void noReport() {
        QFETCH(QString, request);
        QFETCH(bool, withTexts);
        QVERIFY(BuildNameReport(request.toStdString(), kBirthBeforeSpring, withTexts ? &texts_ : nullptr).empty());
    }

private:
    FakeNumerologyTexts texts_;
};

QTEST_GUILESS_MAIN(NameReportTest)
#include "name_report_test.moc"
