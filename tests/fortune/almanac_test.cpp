// The almanac: 建除 officers and 黄道/黑道 gods of dates checked by hand against a
// published almanac, the officer repeated on the day a 节 starts a new month, the 太岁
// relations, and the tables of a year.
#include <QTest>

#include "fortune/almanac.h"
#include "fortune/fortune_tables.h"

using namespace qiming;
using namespace qiming::fortune;

class AlmanacTest : public QObject {
    Q_OBJECT
private slots:
    void publishedDays_data();
    void publishedDays();
    void officerRepeatsOnTheDayOfAJieTerm();
    void brokenDayClashesTheMonth();
    void taiSuiRelations_data();
    void taiSuiRelations();
    void yearOutlookTurnsAtLichun();
    void yearAlmanacListsGoodYellowPathDays();
};

void AlmanacTest::publishedDays_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("pillar");
    QTest::addColumn<QString>("officer");
    QTest::addColumn<QString>("god");
    // Checked by hand against the published almanac pages of the wannianli sites (老黄历
    // of each date: 干支, 建除十二神, 黄道黑道十二神):
    // 2012-01-23 (壬辰年正月初一): 辛丑月 癸未日, 建除 破, 玄武 (黑道) — nl.wmou.com/date/2012-01-23.html
    // 2025-01-04 (腊月初五, the day before 小寒): 丙子月 癸酉日, 建除 收, 明堂 (黄道) —
    // rlapp.b1z.cn/s66hl/2025-1-4.html
    QTest::newRow("2012-01-23") << 2012 << 1 << 23 << "癸未"
                                << "破"
                                << "玄武";
    QTest::newRow("2025-01-04") << 2025 << 1 << 4 << "癸酉"
                                << "收"
                                << "明堂";
}

void AlmanacTest::publishedDays() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, pillar);
    QFETCH(QString, officer);
    QFETCH(QString, god);
    const auto entry = AlmanacDayOf({year, month, day});
    QVERIFY(entry);
    QCOMPARE(QString::fromStdString(entry->dayPillar), pillar);
    QCOMPARE(QString::fromStdString(JianchuGods()[static_cast<std::size_t>(entry->jianchu)].god), officer);
    QCOMPARE(QString::fromStdString(YellowPathGods()[static_cast<std::size_t>(entry->yellowPathGod)].god), god);
    const QString line = QString::fromStdString(AlmanacLine(*entry));
    QVERIFY2(line.contains(officer + QStringLiteral("日")) && line.contains(god) && line.contains(pillar + "日"),
             qPrintable(line));
}

void AlmanacTest::officerRepeatsOnTheDayOfAJieTerm() {
    // 立春 2024 fell on 4 February (16:27 Beijing time): 3 February (丁酉, 丑月) and 4
    // February (戊戌, now 寅月) are both 成.
    const auto before = AlmanacDayOf({2024, 2, 3});
    const auto lichun = AlmanacDayOf({2024, 2, 4});
    QVERIFY(before && lichun);
    QCOMPARE(before->dayPillar, std::string("丁酉"));
    QCOMPARE(lichun->dayPillar, std::string("戊戌"));
    QCOMPARE(before->jianchu, 8);
    QCOMPARE(lichun->jianchu, 8);
    QCOMPARE(AlmanacDayOf({2024, 2, 5})->jianchu, 9);
}

void AlmanacTest::brokenDayClashesTheMonth() {
    for (int month = 0; month < 12; ++month) {
        QCOMPARE(JianchuIndex(month, month), 0);
        QCOMPARE(JianchuIndex(month, (month + 6) % 12), 6);
    }
    QCOMPARE(JianchuIndex(2, 1), 11);  // 寅月丑日 闭
}

void AlmanacTest::taiSuiRelations_data() {
    QTest::addColumn<int>("yearBranch");
    QTest::addColumn<int>("animal");
    QTest::addColumn<QString>("relation");
    QTest::newRow("寅年 虎") << 2 << 2 << "值太岁";
    QTest::newRow("寅年 猴") << 2 << 8 << "冲太岁";
    QTest::newRow("寅年 蛇 刑 before 害") << 2 << 5 << "刑太岁";
    QTest::newRow("寅年 猪 破 before 六合") << 2 << 11 << "破太岁";
    QTest::newRow("寅年 马") << 2 << 6 << "三合";
    QTest::newRow("寅年 兔") << 2 << 3 << "平";
    QTest::newRow("辰年 兔") << 4 << 3 << "害太岁";
    QTest::newRow("辰年 鸡") << 4 << 9 << "六合";
    QTest::newRow("辰年 牛") << 4 << 1 << "破太岁";
    QTest::newRow("子年 兔") << 0 << 3 << "刑太岁";
}

void AlmanacTest::taiSuiRelations() {
    QFETCH(int, yearBranch);
    QFETCH(int, animal);
    QFETCH(QString, relation);
    QCOMPARE(QString::fromStdString(TaiSuiRelation(yearBranch, animal)), relation);
}

void AlmanacTest::yearOutlookTurnsAtLichun() {
    const QString dragon = QString::fromStdString(ZodiacYearOutlook({2024, 3, 1}, 4));
    QVERIFY2(dragon.startsWith(QStringLiteral("属龙的人2024年（甲辰年，龙年）运程")), qPrintable(dragon));
    QVERIFY(dragon.contains(QStringLiteral("值太岁")));
    const QString rabbit = QString::fromStdString(ZodiacYearOutlook({2024, 1, 15}, 3));
    QVERIFY2(rabbit.startsWith(QStringLiteral("属兔的人2023年（癸卯年，兔年）运程")), qPrintable(rabbit));
    QVERIFY(ZodiacYearOutlook({2024, 3, 1}, 12).empty());
}

void AlmanacTest::yearAlmanacListsGoodYellowPathDays() {
    const QStringList lines = QString::fromStdString(YearAlmanac(2031)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.front(), QStringLiteral("2031年黄道吉日表（建除十二神、黄道黑道、冲煞、日柱）"));
    QVERIFY(lines.size() > 60);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QVERIFY2(lines[i].startsWith(QStringLiteral("2031年")), qPrintable(lines[i]));
        QVERIFY2(lines[i].contains(QStringLiteral("（黄道）")) && lines[i].contains(QStringLiteral("日（吉）")),
                 qPrintable(lines[i]));
    }
}

QTEST_GUILESS_MAIN(AlmanacTest)
#include "almanac_test.moc"
