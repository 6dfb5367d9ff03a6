// The texts of the eight-characters window for a birth.
#include <QTest>

#include "gbk_test_text.h"
#include "report/eight_characters.h"
#include "report/five_elements.h"
#include "report/zodiac_advice.h"

using namespace qiming::calendar;
using namespace qiming::report;

namespace {

// Passes each element row through Q, in order, so the whole window can be compared with the "rows"
// column in one QTEST.
QStringList Rows(const EightCharactersAnalysis& analysis) {
    QStringList rows;
    for (const auto& row : analysis.elementRows) {
        rows << Q(row);
    }
    return rows;
}

// Copies selectedRows into a QList<int> in their stored order, so the "selected" column must list
// the rows in the same order.
QList<int> Selected(const EightCharactersAnalysis& analysis) {
    return QList<int>(analysis.selectedRows.begin(), analysis.selectedRows.end());
}

}  // namespace

class EightCharactersTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the five birth fields (year, month, day, hour, minute) and what the window
    // should show. In "two missing", the element list 木,火,火,木,土,木,火,土 counts 木 3, 火 3 and 土 2,
    // which adds up to 8. That leaves 金 (row 1) and 水 (row 3) at 0, so those two rows are selected
    // and the caption is shown.
    void analysis_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("analysisText");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("captionVisible");
        QTest::addColumn<QString>("adviceStart");

        // The fields come back in the analysis text exactly as typed. "03" and "08" keep their
        // zeros here, while the 2016 row's "5" and "1" gain none, and the minute never appears.
        QTest::newRow("two missing") << QStringList{"2014", "03", "08", "08", "30"}
                                     << "\r\n公历日期:2014年03月08日 08时\r\n农历日期:2014年2月8日 08时\r\n\r\n"
                                        "八字四柱:甲午 丁卯 戊寅 丙辰\r\n八字五行:木,火,火,木,土,木,火,土,"
                                     << QStringList{"--------", "【金】0", "【木】3", "【水】0",
                                                    "【火】3",  "【土】2", "--------"}
                                     << QList<int>{1, 3} << "五行缺： 金 水" << true
                                     << "\r\n甲午年，属相(生肖)：马\r\n马年出生的人";
        QTest::newRow("nothing missing") << QStringList{"2016", "5", "1", "4", "0"}
                                         << "\r\n公历日期:2016年5月1日 4时\r\n农历日期:2016年3月25日 4时\r\n\r\n"
                                            "八字四柱:丙申 壬辰 癸未 甲寅\r\n八字五行:火,金,水,土,水,土,木,木,"
                                         << QStringList{"--------", "【金】1", "【木】2", "【水】2",
                                                        "【火】1",  "【土】2", "--------"}
                                         << QList<int>{} << "五行缺：" << false << "\r\n丙申年，属相(生肖)：猴\r\n";
        // 2014-01-20 is before 立春, so the year pillar is 癸巳 (the 2013 year) and the zodiac advice
        // is the snake's, not the horse's of the first row.
        QTest::newRow("before 立春 takes the year before")
            << QStringList{"2014", "01", "20", "08", "00"}
            << "\r\n公历日期:2014年01月20日 08时\r\n农历日期:2013年12月20日 08时\r\n\r\n"
               "八字四柱:癸巳 乙丑 辛卯 壬辰\r\n八字五行:水,火,木,土,金,木,水,土,"
            << QStringList{"--------", "【金】1", "【木】2", "【水】2", "【火】1", "【土】2", "--------"}
            << QList<int>{} << "五行缺：" << false << "\r\n癸巳年，属相(生肖)：蛇\r\n";
        // Compared with the previous row's date, the day pillar moves from 辛卯 to 壬辰 and the hour
        // branch is 子. The lunar date line still shows 2013年12月20日 23时.
        QTest::newRow("hour 23 takes the next day and 子")
            << QStringList{"2014", "01", "20", "23", "59"}
            << "\r\n公历日期:2014年01月20日 23时\r\n农历日期:2013年12月20日 23时\r\n\r\n"
               "八字四柱:癸巳 乙丑 壬辰 庚子\r\n八字五行:水,火,木,土,水,土,金,水,"
            << QStringList{"--------", "【金】1", "【木】1", "【水】3", "【火】1", "【土】2", "--------"}
            << QList<int>{} << "五行缺：" << false << "\r\n癸巳年";
    }
    // 八字 and other outputs are checked by equality. The surname advice is checked only by its
    // start and must carry no "<br>", unlike the ZodiacYearAdvice text in tables().
    void analysis() {
        QFETCH(QStringList, fields);
        // The field order is year, month, day, hour, minute, the same order as in the data rows.
        const BirthFields birth{fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString(),
                                fields[3].toStdString(), fields[4].toStdString()};
        const EightCharactersAnalysis analysis = AnalyseEightCharacters(birth);
        QTEST(Q(analysis.analysisText), "analysisText");
        QTEST(Rows(analysis), "rows");
        QTEST(Selected(analysis), "selected");
        QTEST(Q(analysis.missingCaption), "caption");
        QTEST(analysis.missingVisible, "captionVisible");
        QFETCH(QString, adviceStart);
        QVERIFY2(Q(analysis.surnameAdvice).startsWith(adviceStart), qPrintable(Q(analysis.surnameAdvice)));
        QVERIFY(!Q(analysis.surnameAdvice).contains("<br>"));
        // The missing elements are the selected rows, below the first rule (金 木 水 火 土).
        QList<int> missingRows;
        // This cross-checks MissingElementsOf against the window: both must come from the same
        // counts for the same birth.
        for (qiming::core::Element element : MissingElementsOf(birth))
            missingRows << static_cast<int>(element) + 1;
        QTEST(missingRows, "selected");
    }

    // Each row is a birth the analysis cannot place: a year past either end of the calendar, a
    // 30th of February, or a month that is not a number.
    void failure_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("after the calendar") << QStringList{"2101", "01", "01", "08", "00"};
        QTest::newRow("before the calendar") << QStringList{"1899", "12", "31", "08", "00"};
        QTest::newRow("not a date") << QStringList{"2014", "02", "30", "08", "00"};
        QTest::newRow("not a number") << QStringList{"2014", "ab", "08", "08", "00"};
    }
    // On failure the text still echoes the raw fields, with a lunar date of 0年0月0日, three spaces
    // for the pillars and an empty element list. Every count is -1 rather than 0, so no row is
    // selected and MissingElementsOf is empty too. The advice becomes "*".
    void failure() {
        QFETCH(QStringList, fields);
        const BirthFields birth{fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString(),
                                fields[3].toStdString(), fields[4].toStdString()};
        const EightCharactersAnalysis analysis = AnalyseEightCharacters(birth);
        const QString expected = "\r\n公历日期:" + fields[0] + "年" + fields[1] + "月" + fields[2] + "日 " + fields[3] +
                                 "时\r\n农历日期:0年0月0日 " + fields[3] + "时\r\n\r\n八字四柱:   \r\n八字五行:";
        QCOMPARE(Q(analysis.analysisText), expected);
        QCOMPARE(Rows(analysis),
                 (QStringList{"--------", "【金】-1", "【木】-1", "【水】-1", "【火】-1", "【土】-1", "--------"}));
        QVERIFY(analysis.selectedRows.empty());
        QVERIFY(!analysis.missingVisible);
        QCOMPARE(Q(analysis.surnameAdvice), QString("*"));
        QVERIFY(MissingElementsOf(birth).empty());
    }

    // n is a 1-based position in the sixty pairs: 1 is 甲子, 3 is 丙寅 and 60 is 癸亥. 61 lies outside,
    // so both texts are empty. The element text is the stem's element and then the branch's, each
    // followed by a comma.
    void tables_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("advice");
        QTest::newRow("甲子")
            << 1 << "木,水,"
            << "甲子年，属相(生肖)：鼠<br>鼠年出生的人取名偏旁部首：<br>宜：宀、米、豆、鱼、艹、金、玉、人、"
               "木、月、田、钅等部首为吉<br>忌：山、刀、力、弓、土、穴、心、石、皮、氵、马、酉、才、火、车等部首";
        QTest::newRow("丙寅") << 3 << "火,木,"
                              << "丙寅年，属相(生肖)：虎<br>虎年出生的人取名偏旁部首：<br>宜：山、玉、金、"
                                 "木、示、水、月、犭、马、氵、钅等部首为吉<br>忌：日、火、田、口、几、纟、石、"
                                 "刀、血、弓、父、足等部首";
        QTest::newRow("癸亥") << 60 << "水,水,"
                              << "癸亥年，属相(生肖)：猪<br>猪年出生的人取名偏旁部首：<br>宜：豆、米、"
                                 "鱼、水、金、玉、月、木、人、山、土、艹、氵等部首为吉<br>忌：纟、石、刀、力、"
                                 "血、弓、几、皮、父等部首";
        QTest::newRow("outside") << 61 << ""
                                 << "";
    }
    void tables() {
        QFETCH(int, n);
        QTEST(Q(PillarElementPairs(n)), "elements");
        QTEST(Q(ZodiacYearAdvice(n)), "advice");
    }

    // Eight birth hours, 0, 3, … 21, on one day. Rows 1 to size-2 skip the two "--------" rules.
    // Each count is the number after "】", so "【木】3" gives 3. Eight characters must always add up
    // to 8.
    void countsAddUpToEight() {
        for (int hour = 0; hour < 24; hour += 3) {
            const BirthFields birth{"2023", "7", "15", std::to_string(hour), "0"};
            const auto rows = AnalyseEightCharacters(birth).elementRows;
            int sum = 0;
            for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
                sum += Q(rows[i]).section("】", 1).toInt();
            }
            QCOMPARE(sum, 8);
        }
    }
};

QTEST_GUILESS_MAIN(EightCharactersTest)
#include "eight_characters_test.moc"
