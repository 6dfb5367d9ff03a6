// The record operations over a temporary database: reading by position, the cursor,
// writing through the remembered table, and the failure behaviour.
#include <QtTest>

#include "data/database_schema.h"
#include "data/local_database.h"
#include "data/recordset.h"
#include "test_database.h"

using qiming::data::LocalDatabase;
using qiming::data::Recordset;
using qiming::data::testing::TestDatabase;

namespace {

QStringList Column(Recordset& records, int position) {
    QStringList values;
    for (records.MoveFirst(); !records.AtEnd(); records.MoveNext())
        values << records.ReadField(position);
    return values;
}

}  // namespace

class RecordsetTest : public QObject {
    Q_OBJECT

private slots:
    void notOpenYieldsNothing_data() {
        QTest::addColumn<bool>("bind");
        QTest::newRow("never bound") << false;
        QTest::newRow("bound to a closed connection") << true;
    }
    void notOpenYieldsNothing() {
        QFETCH(bool, bind);
        LocalDatabase closed;
        Recordset records;
        if (bind)
            records.BindRecordset(closed);
        QVERIFY(!records.OpenQuery(QStringLiteral("SELECT * FROM SC")));
        QVERIFY(!records.OpenTable(QStringLiteral("mz")));
        QVERIFY(!records.IsOpen());
        QCOMPARE(records.RecordCount(), 0);
        records.MoveFirst();
        records.MoveNext();
        QCOMPARE(records.ReadField(0), QString());
        QVERIFY(!records.AddNew());
        QVERIFY(!records.WriteField(1, QStringLiteral("王")));
        QVERIFY(!records.DeleteCurrent());
        QVERIFY(!records.DeleteAll());
        QCOMPARE(records.EngineError(), QString());
    }

    void readFieldByPosition_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        QTest::newRow("key") << 0 << QStringLiteral("土金火");
        QTest::newRow("heading") << 1 << QStringLiteral("标题");
        QTest::newRow("verdict") << 2 << QStringLiteral("凶");
        QTest::newRow("explanation") << 3 << QStringLiteral("说明");
        QTest::newRow("past the last field") << 4 << QString();
        QTest::newRow("position 5") << 5 << QString();
        QTest::newRow("negative") << -1 << QString();
    }
    void readFieldByPosition() {
        QFETCH(int, position);
        QFETCH(QString, expected);
        TestDatabase test;
        QVERIFY(test.Ready());
        QVERIFY(test.Insert(QStringLiteral("SC"), {QStringLiteral("土金火"), QStringLiteral("标题"),
                                                   QStringLiteral("凶"), QStringLiteral("说明")}));
        Recordset records;
        records.BindRecordset(test.Database());
        QVERIFY(records.OpenQuery(QStringLiteral("SELECT * FROM SC WHERE title = ?"), {QStringLiteral("土金火")}));
        QCOMPARE(records.RecordCount(), 1);
        QCOMPARE(records.ReadField(position), expected);
    }

    void queryWithoutRowsIsAtEnd_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty key") << QString();
        QTest::newRow("unknown key") << QStringLiteral("木木");
        QTest::newRow("quote in the value") << QStringLiteral("木' OR '1'='1");
    }
    void queryWithoutRowsIsAtEnd() {
        QFETCH(QString, key);
        TestDatabase test;
        QVERIFY(test.Insert(QStringLiteral("SC"), {QStringLiteral("木木木"), QStringLiteral("h"), QStringLiteral("吉"),
                                                   QStringLiteral("e")}));
        Recordset records;
        records.BindRecordset(test.Database());
        QVERIFY(records.OpenQuery(QStringLiteral("SELECT * FROM SC WHERE title = ?"), {key}));
        QCOMPARE(records.RecordCount(), 0);
        QVERIFY(records.AtEnd());
        for (int position = 0; position < 4; ++position)
            QCOMPARE(records.ReadField(position), QString());
    }

    void engineErrorIsHandedToTheCaller_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("missing table by query")
            << QStringLiteral("SELECT * FROM missing_table") << QString() << QStringLiteral("no such table");
        QTest::newRow("malformed statement")
            << QStringLiteral("SELEC * FROM SC") << QString() << QStringLiteral("syntax error");
        QTest::newRow("missing table") << QString() << QStringLiteral("missing_table")
                                       << QStringLiteral("no such table");
        QTest::newRow("not a table name")
            << QString() << QStringLiteral("mz; DELETE FROM SC") << QStringLiteral("not a table name");
    }
    void engineErrorIsHandedToTheCaller() {
        QFETCH(QString, sql);
        QFETCH(QString, table);
        QFETCH(QString, errorPart);
        TestDatabase test;
        Recordset records;
        records.BindRecordset(test.Database());
        const bool opened = sql.isEmpty() ? records.OpenTable(table) : records.OpenQuery(sql);
        QVERIFY(!opened);
        QVERIFY2(records.EngineError().contains(errorPart), qPrintable(records.EngineError()));
        QCOMPARE(records.ReadField(0), QString());
    }

    void addNewStoresRecordWithDatabaseKey() {
        TestDatabase test;
        Recordset records;
        records.BindRecordset(test.Database());
        QVERIFY(records.OpenTable(QStringLiteral("mz")));
        QVERIFY(records.AddNew());
        QVERIFY(records.WriteField(1, QStringLiteral("王子轩")));
        QVERIFY(records.Update());
        QVERIFY(!records.ReadField(0).isEmpty());
        QCOMPARE(records.ReadField(1), QStringLiteral("王子轩"));
        QVERIFY(records.OpenTable(QStringLiteral("mz")));
        QCOMPARE(Column(records, 1), QStringList{QStringLiteral("王子轩")});
    }

    void emptyTextStoresNull() {
        TestDatabase test;
        Recordset records;
        records.BindRecordset(test.Database());
        QVERIFY(records.OpenTable(QStringLiteral("mz")));
        QVERIFY(records.AddNew());
        QVERIFY(records.WriteField(1, QString()));
        QVERIFY(records.Update());
        Recordset check;
        check.BindRecordset(test.Database());
        QVERIFY(check.OpenQuery(QStringLiteral("SELECT count(*) FROM mz WHERE name IS NULL")));
        QCOMPARE(check.ReadField(0), QStringLiteral("1"));
    }

    void writeFieldChangesCurrentRecord() {
        TestDatabase test;
        QVERIFY(test.Insert(QStringLiteral("N81"), {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("吉"),
                                                    QStringLiteral("b"), QStringLiteral("c")}));
        Recordset records;
        records.BindRecordset(test.Database());
        QVERIFY(records.OpenTable(QStringLiteral("N81")));
        QVERIFY(records.WriteField(4, QStringLiteral("新含意")));
        QVERIFY(records.Update());
        QVERIFY(records.OpenQuery(QStringLiteral("SELECT * FROM N81 WHERE num = ?"), {QStringLiteral("1")}));
        QCOMPARE(records.ReadField(4), QStringLiteral("新含意"));
        QCOMPARE(records.ReadField(3), QStringLiteral("b"));
    }

    void deleteCurrentWhileWalking() {
        TestDatabase test;
        Recordset records;
        records.BindRecordset(test.Database());
        QVERIFY(records.OpenTable(QStringLiteral("mz")));
        for (const char* name : {"甲", "乙", "甲", "甲", "丙"}) {
            QVERIFY(records.AddNew());
            QVERIFY(records.WriteField(1, QString::fromUtf8(name)));
            QVERIFY(records.Update());
        }
        QVERIFY(records.OpenTable(QStringLiteral("mz")));
        for (records.MoveFirst(); !records.AtEnd(); records.MoveNext())
            if (records.ReadField(1) == QStringLiteral("甲"))
                QVERIFY(records.DeleteCurrent());
        QCOMPARE(records.RecordCount(), 2);
        QCOMPARE(Column(records, 1), (QStringList{QStringLiteral("乙"), QStringLiteral("丙")}));
        QVERIFY(records.OpenTable(QStringLiteral("mz")));
        QCOMPARE(Column(records, 1), (QStringList{QStringLiteral("乙"), QStringLiteral("丙")}));
    }

    void deleteAll_data() {
        QTest::addColumn<int>("rows");
        QTest::newRow("already empty") << 0;
        QTest::newRow("three rows") << 3;
    }
    void deleteAll() {
        QFETCH(int, rows);
        TestDatabase test;
        Recordset records;
        records.BindRecordset(test.Database());
        QVERIFY(records.OpenTable(QStringLiteral("mz")));
        for (int i = 0; i < rows; ++i) {
            QVERIFY(records.AddNew());
            QVERIFY(records.WriteField(1, QString::number(i)));
            QVERIFY(records.Update());
        }
        QVERIFY(records.DeleteAll());
        QCOMPARE(records.RecordCount(), 0);
        QVERIFY(records.Update());
    }

    void deleteAllNeedsRememberedTable() {
        TestDatabase test;
        QVERIFY(test.Insert(QStringLiteral("SC"), {QStringLiteral("木木木"), QStringLiteral("h"), QStringLiteral("吉"),
                                                   QStringLiteral("e")}));
        Recordset records;
        records.BindRecordset(test.Database());
        QVERIFY(records.OpenTable(QStringLiteral("SC")));
        QVERIFY(records.OpenQuery(QStringLiteral("SELECT * FROM SC")));
        QVERIFY(!records.DeleteAll());
        QVERIFY(!records.AddNew());
        QVERIFY(!records.DeleteCurrent());
        QVERIFY(records.OpenTable(QStringLiteral("SC")));
        QCOMPARE(records.RecordCount(), 1);
    }

    void connectionsAreIndependent() {
        TestDatabase first;
        TestDatabase second;
        QVERIFY(first.Ready() && second.Ready());
        QVERIFY(first.Insert(QStringLiteral("N81"), {QStringLiteral("1"), QStringLiteral("一"), {}, {}, {}}));
        Recordset a;
        Recordset b;
        a.BindRecordset(first.Database());
        b.BindRecordset(second.Database());
        QVERIFY(a.OpenTable(QStringLiteral("N81")));
        QVERIFY(b.OpenTable(QStringLiteral("N81")));
        QCOMPARE(a.RecordCount(), 1);
        QCOMPARE(b.RecordCount(), 0);
        second.Database().CloseDatabase();
        QVERIFY(a.OpenTable(QStringLiteral("N81")));
        QVERIFY(!b.OpenTable(QStringLiteral("N81")));
    }

    void openDatabaseFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::newRow("missing file") << QStringLiteral("absent.db") << QString();
        QTest::newRow("password") << QStringLiteral("data.db") << QStringLiteral("secret");
    }
    void openDatabaseFailures() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        TestDatabase test;
        LocalDatabase other;
        QVERIFY(!other.OpenDatabase(QDir(test.Folder()).filePath(name), password));
        QVERIFY(!other.IsOpen());
        QVERIFY(!other.EngineError().isEmpty());
        QVERIFY(!QFileInfo::exists(QDir(test.Folder()).filePath(QStringLiteral("absent.db"))));
    }
};

QTEST_GUILESS_MAIN(RecordsetTest)
#include "recordset_test.moc"
