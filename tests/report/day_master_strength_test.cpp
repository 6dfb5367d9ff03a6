// Favourable elements by the day master's strength, and the lines that show the
// corrected birth moment. The charts are worked by hand in the comments.
#include <QTest>

#include "core/text.h"
#include "gbk_test_text.h"
#include "report/birth_reading.h"
#include "report/day_master_strength.h"
#include "report/eight_characters.h"

using namespace qiming::report;
using qiming::calendar::FourPillars;

class DayMasterStrengthTest : public QObject {
    Q_OBJECT

private slots:
    // Weights: stems 10 each; branches year 10, month 40, day 15, hour 10, shared
    // by hidden stems 60/30/10 (three) or 70/30 (two). Total 30 + 75 = 105.
    //
    // 壬子 壬子 丙子 戊子 — day master 丙 火; support is 火 or 木.
    //   Stems 壬 壬 戊: none supports. Branches 子 (癸 水) all drain. Support 0/105.
    //   Season 水: 失令. No branch hides 火: 无根. Weak: 喜 木火, 忌 水土金.
    // 甲寅 丙寅 甲寅 甲子 — day master 甲 木; support is 木 or 水.
    //   Stems 甲 (10) 丙 (0) 甲 (10) = 20. 寅 = 甲 60% 丙 30% 戊 10%: year 6,
    //   month 24, day 9; hour 子 (癸 水) 10. Support 69/105 = 66%.
    //   Season 木: 得令. Three 寅 hide 甲: 通根3处. Strong: 喜 火土, 忌 水木.
    // 庚申 乙酉 丁巳 丙午 — day master 丁 火.
    //   Stems 庚 (0) 乙 (10) 丙 (10) = 20. 申 (庚壬戊) 0, 酉 (辛) 0, 巳 = 丙 60% of
    //   15 = 9, 午 = 丁 70% of 10 = 7. Support 36/105 = 34%.
    //   Season 金: 失令. 巳 and 午 hide 火: 通根2处. Weak: 喜 木火, 忌 水土金.
    // 戊午 丁巳 丙午 甲午 — day master 丙 火.
    //   Stems 戊 (0) 丁 (10) 甲 (10) = 20. 午 = 丁 70% 己 30%: year 7, day 10.5,
    //   hour 7; 巳 = 丙 60% of 40 = 24. Support 68.5/105 = 65%.
    //   Season 火: 得令. All four branches hide 火: 通根4处. Strong: 喜 土金, 忌 木火.
    void readings_data() {
        QTest::addColumn<QStringList>("pillars");
        QTest::addColumn<bool>("strong");
        QTest::addColumn<int>("support");
        QTest::addColumn<QString>("favourable");
        QTest::addColumn<QString>("unfavourable");
        QTest::addColumn<QString>("reason");
        QTest::newRow("丙 in 子, no support") << QStringList{"壬子", "壬子", "丙子", "戊子"} << false << 0 << "木火"
                                              << "水土金"
                                              << "日主丙火生于子月，失令，无根，生扶占0%，身弱，喜木火";
        QTest::newRow("甲 in 寅, strong") << QStringList{"甲寅", "丙寅", "甲寅", "甲子"} << true << 66 << "火土"
                                          << "水木"
                                          << "日主甲木生于寅月，得令，通根3处，生扶占66%，身强，喜火土";
        QTest::newRow("丁 in 酉, rooted but weak")
            << QStringList{"庚申", "乙酉", "丁巳", "丙午"} << false << 34 << "木火"
            << "水土金"
            << "日主丁火生于酉月，失令，通根2处，生扶占34%，身弱，喜木火";
        QTest::newRow("丙 in 巳, strong") << QStringList{"戊午", "丁巳", "丙午", "甲午"} << true << 65 << "土金"
                                          << "木火"
                                          << "日主丙火生于巳月，得令，通根4处，生扶占65%，身强，喜土金";
    }
    void readings() {
        QFETCH(QStringList, pillars);
        const FourPillars chart{pillars[0].toStdString(), pillars[1].toStdString(), pillars[2].toStdString(),
                                pillars[3].toStdString()};
        const auto reading = ReadDayMaster(chart);
        QVERIFY(reading.has_value());
        QTEST(reading->strong, "strong");
        QTEST(reading->supportPercent, "support");
        QTEST(Q(ElementsText(reading->favourable)), "favourable");
        QTEST(Q(ElementsText(reading->unfavourable)), "unfavourable");
        QTEST(Q(reading->reason), "reason");
    }

    void noReadingWithoutPillars() {
        QVERIFY(!ReadDayMaster({}).has_value());
        QVERIFY(FavourableElementsOf({"2101", "01", "01", "08", "00"}).empty());
    }

    // The rankings' favourable elements are the reading's of the corrected moment.
    void favourableElementsFollowTheCorrectedBirth() {
        const BirthFields birth{"1988", "07", "01", "11", "30"};
        const auto reading = ReadDayMaster(BirthPillarsOf(birth));
        QVERIFY(reading.has_value());
        QCOMPARE(FavourableElementsOf(birth), reading->favourable);
    }

    // 1988-07-01 11:30 on the clock, summer time: 10:30 standard time, the 巳 hour.
    void summerBirthLines() {
        const BirthFields birth{"1988", "07", "01", "11", "30"};
        const std::vector<std::string> lines = BirthReasoningLines(birth);
        QVERIFY(lines.size() >= 5);
        QCOMPARE(Q(lines[0]), QStringLiteral("钟表时间：1988年7月1日11时30分（夏令时）"));
        QCOMPARE(Q(lines[1]), QStringLiteral("北京时间：1988年7月1日10时30分（夏令时拨回1小时）"));
        QCOMPARE(Q(lines[2]), QStringLiteral("真太阳时：未选出生地，按北京时间排盘"));
        QCOMPARE(Q(lines[3]), QStringLiteral("子时规则：早子时（23点换日）"));
        QVERIFY(Q(lines[4]).startsWith(QStringLiteral("喜用分析：日主")));
        const EightCharactersAnalysis analysis = AnalyseEightCharacters(birth);
        QVERIFY2(Q(analysis.analysisText).contains(QStringLiteral("巳\r\n八字五行")),
                 qPrintable(Q(analysis.analysisText)));
        QCOMPARE(analysis.reasoningLines, lines);
    }

    // Urumqi, 1990-01-01 12:00 Beijing time: 2:09:31 earlier by longitude and
    // about 3:20 more by the equation of time.
    void placeLines() {
        BirthFields birth{"1990", "01", "01", "12", "00"};
        birth.place = qiming::calendar::BirthPlace{"乌鲁木齐", 87.62};
        const std::vector<std::string> lines = BirthReasoningLines(birth);
        QCOMPARE(Q(lines[2]),
                 QStringLiteral("地方平时：1990年1月1日9时50分29秒（乌鲁木齐，东经87.62°，经度时差-2时09分31秒）"));
        QVERIFY2(Q(lines[3]).startsWith(QStringLiteral("真太阳时：1990年1月1日9时4")), qPrintable(Q(lines[3])));
        QVERIFY2(Q(lines[3]).contains(QStringLiteral("均时差-3分")), qPrintable(Q(lines[3])));
    }
};

QTEST_APPLESS_MAIN(DayMasterStrengthTest)
#include "day_master_strength_test.moc"
