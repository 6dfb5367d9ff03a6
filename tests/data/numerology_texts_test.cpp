// The three-talents records and 81-number texts: the shipped data.db (every key and
// number present, verdicts that agree with the scoring) and the reading rules on small
// databases.
#include <QSqlQuery>
#include <QtTest>

#include "core/five_grids.h"
#include "core/text.h"
#include "data/local_database.h"
#include "data/numerology_texts.h"
#include "gbk_test_text.h"
#include "test_database.h"

using namespace qiming;
using data::NumberField;

namespace {

std::vector<std::string> AllThreeTalentsKeys() {
    const QStringList elements = {QStringLiteral("金"), QStringLiteral("木"), QStringLiteral("水"),
                                  QStringLiteral("火"), QStringLiteral("土")};
    std::vector<std::string> keys;
    for (const QString& heaven : elements)
        for (const QString& person : elements)
            for (const QString& earth : elements)
                keys.push_back(Gbk(heaven + person + earth));
    return keys;
}

bool SameRecord(const core::ThreeTalentsRecord& a, const core::ThreeTalentsRecord& b) {
    return a.heading == b.heading && a.verdict == b.verdict && a.explanation == b.explanation;
}

bool HoldsHtmlBreak(const std::string& gbk) { return Utf(gbk).contains(QStringLiteral("<br"), Qt::CaseInsensitive); }

}  // namespace

class NumerologyTextsTest : public QObject {
    Q_OBJECT

    data::LocalDatabase shipped_;

private slots:
    void initTestCase() {
        QVERIFY2(shipped_.OpenDatabaseReadOnly(QStringLiteral(QIMING_DATA_DB)), qPrintable(shipped_.EngineError()));
    }

    void everyThreeTalentsKeyIsStored() {
        const QStringList verdicts = {QStringLiteral("吉"), QStringLiteral("平"), QStringLiteral("凶")};
        for (const std::string& key : AllThreeTalentsKeys()) {
            QString error;
            const core::ThreeTalentsRecord record = data::LookupThreeTalents(shipped_, key, &error);
            QVERIFY(error.isEmpty());
            QVERIFY2(verdicts.contains(Utf(record.verdict)), qPrintable(Utf(key)));
            QVERIFY2(!record.heading.empty() && !record.explanation.empty(), qPrintable(Utf(key)));
            QVERIFY2(!HoldsHtmlBreak(record.explanation), qPrintable(Utf(key)));
        }
    }

    void tableEqualsOneQueryPerKey() {
        QString error;
        const core::ThreeTalentsTable table = data::LoadThreeTalentsTable(shipped_, &error);
        QVERIFY(error.isEmpty());
        std::vector<std::string> keys = AllThreeTalentsKeys();
        keys.push_back({});
        keys.push_back(Gbk(QStringLiteral("金金")));
        for (const std::string& key : keys) {
            const core::ThreeTalentsRecord queried = data::LookupThreeTalents(shipped_, key);
            const core::ThreeTalentsRecord* loaded = table.Find(key);
            if (queried.verdict.empty())
                QVERIFY2(loaded == nullptr, qPrintable(Utf(key)));
            else
                QVERIFY2(loaded && SameRecord(*loaded, queried), qPrintable(Utf(key)));
        }
    }

    void compiledTableEqualsTheBuiltDatabase() {
        const core::ThreeTalentsTable stored = data::LoadThreeTalentsTable(shipped_);
        const core::ThreeTalentsTable compiled = data::CompiledThreeTalentsTable();
        for (const std::string& key : AllThreeTalentsKeys()) {
            const core::ThreeTalentsRecord* a = stored.Find(key);
            const core::ThreeTalentsRecord* b = compiled.Find(key);
            QVERIFY2(a && b && SameRecord(*a, *b), qPrintable(Utf(key)));
        }
    }

    void numberVerdictsAgreeWithCategories() {
        for (int number = 1; number <= 81; ++number) {
            const data::NumberTexts texts = data::ReadNumberTexts(shipped_, number);
            const std::string category = core::LuckCategoryText(core::LuckCategoryOfNumber(number));
            const std::string expected = category.empty() ? Gbk(QStringLiteral("吉")) : category;
            QVERIFY2(texts.verdict == expected, qPrintable(QString::number(number)));
            QVERIFY2(!texts.summary.empty() && !texts.foundation.empty() && !texts.meaning.empty(),
                     qPrintable(QString::number(number)));
            for (const std::string* text : {&texts.summary, &texts.verdict, &texts.foundation, &texts.meaning})
                QVERIFY2(!HoldsHtmlBreak(*text), qPrintable(QString::number(number)));
        }
    }

    void numbersOutsideTheTableAreEmpty_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("0") << 0;
        QTest::newRow("82") << 82;
        QTest::newRow("negative") << -5;
    }
    void numbersOutsideTheTableAreEmpty() {
        QFETCH(int, number);
        const data::NumberTexts texts = data::ReadNumberTexts(shipped_, number);
        QVERIFY(texts.summary.empty() && texts.verdict.empty() && texts.foundation.empty() && texts.meaning.empty());
    }

    void sampleNameScoresWithStoredVerdict() {
        const core::ThreeTalentsTable table = data::LoadThreeTalentsTable(shipped_);
        const std::string name = Gbk(QStringLiteral("王子轩"));
        const std::string key = core::ThreeTalentsKey(core::ComputeFiveGrids(name));
        QCOMPARE(Utf(key), QStringLiteral("土金火"));
        const QString verdict = Utf(data::LookupThreeTalents(shipped_, key).verdict);
        const QMap<QString, int> scores = {
            {QStringLiteral("吉"), 99}, {QStringLiteral("平"), 97}, {QStringLiteral("凶"), 70}};
        QVERIFY(scores.contains(verdict));
        QCOMPARE(core::ScoreName(name, table), scores.value(verdict));
    }

    void breaksInStoredTexts_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("summary lower case") << 1 << "大吉<br>之数"
                                            << "大吉\r\n之数";
        QTest::newRow("summary upper case") << 1 << "大吉<BR>之数"
                                            << "大吉\r\n之数";
        QTest::newRow("verdict") << 2 << "吉<BR>"
                                 << "吉";
        QTest::newRow("foundation") << 3 << "名望<br>健康"
                                    << "名望健康";
        QTest::newRow("meaning") << 4 << "一<BR>二"
                                 << "一二";
    }
    void breaksInStoredTexts() {
        QFETCH(int, field);
        QFETCH(QString, stored);
        QFETCH(QString, read);
        data::testing::TestDatabase test;
        QStringList row = {QStringLiteral("15"), QString(), QString(), QString(), QString()};
        row[field] = stored;
        QVERIFY(test.Insert(QStringLiteral("N81"), row));
        QCOMPARE(Utf(data::ReadNumberText(test.Database(), 15, static_cast<NumberField>(field))), read);
    }

    void explanationBreaksBecomeLineEnds() {
        data::testing::TestDatabase test;
        QVERIFY(test.Insert(QStringLiteral("SC"), {QStringLiteral("木木木"), QStringLiteral("标<BR>题"),
                                                   QStringLiteral("吉"), QStringLiteral("甲<br>乙<br />丙")}));
        const core::ThreeTalentsRecord record =
            data::LookupThreeTalents(test.Database(), Gbk(QStringLiteral("木木木")));
        QCOMPARE(Utf(record.explanation), QStringLiteral("甲\r\n乙\r\n丙"));
        QCOMPARE(Utf(record.heading), QStringLiteral("标<BR>题"));
        QCOMPARE(Utf(data::LoadThreeTalentsTable(test.Database()).Find(Gbk(QStringLiteral("木木木")))->explanation),
                 QStringLiteral("甲\r\n乙\r\n丙"));
    }

    void withoutDatabaseScoresCarryNoPenalty() {
        data::LocalDatabase closed;
        QString error;
        const core::ThreeTalentsTable table = data::LoadThreeTalentsTable(closed, &error);
        QVERIFY(table.empty());
        QVERIFY(error.isEmpty());
        QVERIFY(data::LookupThreeTalents(closed, Gbk(QStringLiteral("土金火"))).verdict.empty());
        QVERIFY(data::ReadNumberText(closed, 15, NumberField::Summary).empty());
        QCOMPARE(core::ScoreName(Gbk(QStringLiteral("王子轩")), table), 99);
    }

    void missingTableReportsEngineError() {
        data::testing::TestDatabase test;
        QSqlQuery(test.Database().Connection()).exec(QStringLiteral("DROP TABLE SC"));
        QString error;
        QVERIFY(data::LookupThreeTalents(test.Database(), Gbk(QStringLiteral("土金火")), &error).verdict.empty());
        QVERIFY2(error.contains(QStringLiteral("no such table")), qPrintable(error));
        error.clear();
        QVERIFY(data::LoadThreeTalentsTable(test.Database(), &error).empty());
        QVERIFY2(error.contains(QStringLiteral("no such table")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(NumerologyTextsTest)
#include "numerology_texts_test.moc"
