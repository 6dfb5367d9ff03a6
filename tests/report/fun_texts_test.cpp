// The offline fun-tool texts: 黄道 days, the zodiac year table, the conception chart and
// the zodiac year list.
#include <QtTest>

#include <string>
#include <vector>

#include "calendar/lunar_date_text.h"
#include "gbk_test_text.h"
#include "report/auspicious_days.h"
#include "report/conception_chart.h"
#include "report/zodiac_year_table.h"
#include "report/zodiac_year_texts.h"

using namespace qiming::calendar;
using namespace qiming::report;

namespace {

// Splits on "\r\n". A closing "\r\n" adds no empty last line, but an empty line between two
// separators is kept: "a\r\n\r\nb\r\n" gives {"a", "", "b"}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

class FunTextsTest : public QObject {
    Q_OBJECT
private slots:
    // Month branches count from 子 = 0. The dragon's start repeats every six months, so the 寅 month
    // (2) starts at 子 (0), and the 申 month (8) does too.
    void azureDragonStartsOnTheBranchOfItsMonth_data() {
        QTest::addColumn<int>("monthBranch");
        QTest::addColumn<int>("dragonBranch");
        // 子丑寅卯辰巳午未申酉戌亥 months -> 申戌子寅辰午申戌子寅辰午
        const int starts[12] = {8, 10, 0, 2, 4, 6, 8, 10, 0, 2, 4, 6};
        for (int month = 0; month < 12; ++month)
            QTest::addRow("month %d", month) << month << starts[month];
    }
    // Checks both that AzureDragonBranch gives the start and that DayGodName names 青龙 on that day,
    // so the two must agree.
    void azureDragonStartsOnTheBranchOfItsMonth() {
        QFETCH(int, monthBranch);
        QFETCH(int, dragonBranch);
        QCOMPARE(AzureDragonBranch(monthBranch), dragonBranch);
        QCOMPARE(Q(DayGodName(monthBranch, dragonBranch)), QString("青龙"));
    }

    // In a 寅 month 青龙 falls on 子, so going through day branches 0 to 11 lists the gods in cycle
    // order from 青龙. Exactly these six, in this order, must pass IsAuspiciousGod.
    void sixOfTwelveGodsAreAuspicious() {
        const QStringList expected = {"青龙", "明堂", "金匮", "天德", "玉堂", "司命"};
        QStringList auspicious;
        for (int day = 0; day < 12; ++day)  // a 寅 month starts at 子
            if (IsAuspiciousGod(2, day))
                auspicious << Q(DayGodName(2, day));
        QCOMPARE(auspicious, expected);
    }

    void tableOf2012ListsEachAuspiciousDay() {
        const std::vector<std::string> lines = Lines(AuspiciousDaysTable(2012));
        QCOMPARE(Q(lines.front()), QString("2012年黄道吉日表"));
        // 2012-01-01 is 辛酉 in a 子 month (明堂); 2012-01-02, 壬戌, is 天刑.
        QCOMPARE(Q(lines.at(1)), QString("2012年1月1日  农历十二月初八  星期日  冲兔 煞东"));
        QVERIFY(!Q(lines.at(2)).startsWith("2012年1月2日"));
        const std::vector<AuspiciousDay> days = AuspiciousDaysOf(2012);
        QCOMPARE(lines.size(), days.size() + 1);
        QVERIFY(days.size() > 150 && days.size() < 215);
        QCOMPARE(Q(days.front().dayGod), QString("明堂"));
        QCOMPARE(days.back().date.year, 2012);
    }

    // The rows cover each way a day is written: 初 for days 1 to 10, 二十 for 20, 廿 for 21 to 29, 三十
    // for 30, and the 闰 prefix for a leap month.
    void lunarDatesAreWrittenOut_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 1 << false << 1 << "正月初一";
        QTest::newRow("tenth") << 10 << false << 10 << "十月初十";
        QTest::newRow("teens") << 11 << false << 15 << "十一月十五";
        QTest::newRow("twenty") << 12 << false << 20 << "十二月二十";
        QTest::newRow("leap") << 4 << true << 21 << "闰四月廿一";
        QTest::newRow("thirtieth") << 8 << false << 30 << "八月三十";
    }
    void lunarDatesAreWrittenOut() {
        QFETCH(int, month);
        QFETCH(bool, leap);
        QFETCH(int, day);
        QFETCH(QString, text);
        // The year 2012 is passed, but the expected text holds only month and day.
        QCOMPARE(Q(LunarDateText({2012, month, day, leap})), text);
    }

    // Two heading rows, animals and then branches, followed by 17 rows of twelve years: 1900 to
    // 2103 is 204 years. Every row, heading rows included, ends in a space before its "\r\n".
    void zodiacYearTableHeadsTwelveColumns() {
        const std::vector<std::string> lines = Lines(ZodiacYearTable());
        QCOMPARE(Q(lines.at(0)), QString("鼠   牛   虎   兔   龙   蛇   马   羊   猴   鸡   狗   猪 "));
        QCOMPARE(Q(lines.at(1)), QString("子   丑   寅   卯   辰   巳   午   未   申   酉   戌   亥 "));
        QCOMPARE(Q(lines.at(2)), QString("1900 1901 1902 1903 1904 1905 1906 1907 1908 1909 1910 1911 "));
        QCOMPARE(Q(lines.back()), QString("2092 2093 2094 2095 2096 2097 2098 2099 2100 2101 2102 2103 "));
        QCOMPARE(lines.size(), std::size_t{2 + 17});
        QVERIFY(ZodiacYearTable().ends_with(" \r\n"));
    }

    // Column 0 is 鼠 and 1900 sits there, so any year's column is (year - 1900) % 12. For example,
    // 2103 gives 203 % 12 = 11, the 猪 column.
    void everyYearSitsInTheColumnOfItsAnimal() {
        const std::vector<std::string> lines = Lines(ZodiacYearTable());
        for (std::size_t row = 2; row < lines.size(); ++row) {
            const QStringList years = Q(lines[row]).trimmed().split(' ');
            QCOMPARE(years.size(), 12);
            for (int column = 0; column < years.size(); ++column)
                QCOMPARE((years[column].toInt() - 1900) % 12, column);
        }
    }

    // Each row gives an age, the wished sex and the months expected for this year and next year,
    // with months separated by single spaces. Both 45 rows expect all twelve months for next year.
    void chartAnswers_data() {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("boy");
        QTest::addColumn<QString>("thisYear");
        QTest::addColumn<QString>("nextYear");
        QTest::newRow("18 boy") << 18 << true << "二月 四月 五月 六月 七月 八月 九月 十月 十一月 十二月"
                                << "一月 三月 六月 七月 八月 九月 十月";
        QTest::newRow("18 girl") << 18 << false << "一月 三月"
                                 << "二月 四月 五月 十一月 十二月";
        QTest::newRow("31 boy") << 31 << true << "一月 三月 十二月"
                                << "一月 三月 十二月";
        QTest::newRow("31 girl") << 31 << false << "二月 四月 五月 六月 七月 八月 九月 十月 十一月"
                                 << "二月 四月 五月 六月 七月 八月 九月 十月 十一月";
        const QString all = "一月 二月 三月 四月 五月 六月 七月 八月 九月 十月 十一月 十二月";
        QTest::newRow("45 boy") << 45 << true << "二月 三月 七月 九月 十一月 十二月" << all;
        QTest::newRow("45 girl") << 45 << false << "一月 四月 五月 六月 八月 十月" << all;
    }
    // The same expected sentence is checked twice. ConceptionAnswer takes an int age and a
    // WishedSex. PlanConception takes the typed texts, and with an empty name it greets 网友 and
    // puts the sentence on a second line.
    void chartAnswers() {
        QFETCH(int, age);
        QFETCH(bool, boy);
        QFETCH(QString, thisYear);
        QFETCH(QString, nextYear);
        const QString sex = boy ? "小王子" : "小公主";
        const QString expected = "您如果想生个" + sex + "，那么建议您在农历 今年 ：" + thisYear + "   明年：" +
                                 nextYear + "  怀孕的话机会比较大！";
        QCOMPARE(Q(ConceptionAnswer(age, boy ? WishedSex::Boy : WishedSex::Girl)), expected);
        QCOMPARE(Q(PlanConception(std::to_string(age), sex.toStdString(), "")), "亲爱的网友,你好\r\n" + expected);
    }

    // For each age before the last, next year's months must equal the following age's this-year
    // months. A change to one age's list therefore has to keep its neighbour in step.
    void nextYearFollowsTheNextAge() {
        for (int age = kConceptionFirstAge; age < kConceptionLastAge; ++age)
            QCOMPARE(ConceptionChart(age, WishedSex::Boy).nextYear, ConceptionChart(age + 1, WishedSex::Boy).thisYear);
    }

    // Every reply starts with the greeting, even when no answer can be given. A blank name "  " is
    // used as typed, not replaced by 网友. Ages 17 and 46, an age with a leading space, and the sex
    // text 男孩 each leave only the greeting.
    void plannerGreetsAndRefusesUnknownTexts_data() {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reply");
        QTest::newRow("named") << "31"
                               << "小王子"
                               << "小红"
                               << "亲爱的小红,你好\r\n" + Q(ConceptionAnswer(31, WishedSex::Boy));
        QTest::newRow("blank name counts") << "46"
                                           << "小王子"
                                           << "  "
                                           << "亲爱的  ,你好\r\n";
        QTest::newRow("age outside") << "17"
                                     << "小公主"
                                     << ""
                                     << "亲爱的网友,你好\r\n";
        QTest::newRow("padded age") << " 22"
                                    << "小公主"
                                    << ""
                                    << "亲爱的网友,你好\r\n";
        QTest::newRow("unknown sex") << "22"
                                     << "男孩"
                                     << ""
                                     << "亲爱的网友,你好\r\n";
    }
    void plannerGreetsAndRefusesUnknownTexts() {
        QFETCH(QString, age);
        QFETCH(QString, sex);
        QFETCH(QString, name);
        QFETCH(QString, reply);
        QCOMPARE(Q(PlanConception(age.toStdString(), sex.toStdString(), name.toStdString())), reply);
    }

    // An item text ends in a space, and ZodiacYearAnimalOf recognises only that exact text, so
    // dropping the space gives -1. File names number the animals from 01, so animal 4 is
    // "05-dragon.txt".
    void zodiacItemsEndInASpace() {
        QCOMPARE(Q(ZodiacYearItem(0)), QString("生肖鼠的2012年的运程 "));
        QCOMPARE(Q(ZodiacYearItem(11)), QString("生肖猪的2012年的运程 "));
        QCOMPARE(ZodiacYearAnimalOf("生肖龙的2012年的运程 "), 4);
        QCOMPARE(ZodiacYearAnimalOf("生肖龙的2012年的运程"), -1);
        QCOMPARE(Q(ZodiacYearTextFile(4)), QString("05-dragon.txt"));
        QCOMPARE(Q(ZodiacYearTextFile(11)), QString("12-pig.txt"));
    }
};

QTEST_GUILESS_MAIN(FunTextsTest)
#include "fun_texts_test.moc"
