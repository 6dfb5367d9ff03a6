// The compiled-in calendar tables against the engine's readable path: every year's solar
// terms and every sui year's months, recomputed from the ephemerides, must equal the rows
// the calendar answers from.
#include <QTest>

#include "calendar/calendar_tables.h"
#include "calendar/lunar_months.h"
#include "calendar/solar_terms.h"

using namespace qiming::calendar;

class CalendarTablesTest : public QObject {
    Q_OBJECT
private slots:
    void tablesHoldEveryCoveredYear() {
        for (int year = kFirstSolarTermYear; year <= kLastSolarTermYear; ++year)
            QVERIFY2(PrecomputedSolarTerms(year), qPrintable(QString::number(year)));
        for (int sui = kFirstSuiYear; sui <= kLastSuiYear; ++sui)
            QVERIFY2(!PrecomputedMonths(sui).empty(), qPrintable(QString::number(sui)));
        QVERIFY(!PrecomputedSolarTerms(kFirstSolarTermYear - 1));
        QVERIFY(!PrecomputedSolarTerms(kLastSolarTermYear + 1));
        QVERIFY(PrecomputedMonths(kLastSuiYear + 1).empty());
    }

    void solarTermRowsEqualTheEphemeris() {
        for (int year = kFirstSolarTermYear; year <= kLastSolarTermYear; ++year)
            QVERIFY2(*PrecomputedSolarTerms(year) == ComputeSolarTermsOfYear(year), qPrintable(QString::number(year)));
    }

    void monthRowsEqualTheMonthRules() {
        for (int sui = kFirstSuiYear; sui <= kLastSuiYear; ++sui) {
            const auto table = PrecomputedMonths(sui);
            const std::vector<LunarMonth> computed = ComputeMonthsOfSuiYear(sui);
            QVERIFY2(std::equal(table.begin(), table.end(), computed.begin(), computed.end()),
                     qPrintable(QString::number(sui)));
        }
    }

    void answersComeFromTheTables() {
        QCOMPARE(SolarTermsOfYear(2014), *PrecomputedSolarTerms(2014));
        const auto table = PrecomputedMonths(2023);
        const auto& months = MonthsOfSuiYear(2023);
        QVERIFY(std::equal(table.begin(), table.end(), months.begin(), months.end()));
        QCOMPARE(months.size(), std::size_t{13});  // 2023 has 闰二月
    }
};

QTEST_APPLESS_MAIN(CalendarTablesTest)
#include "calendar_tables_test.moc"
