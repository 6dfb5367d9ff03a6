// The favourites table: add, list in storage order, delete one name, delete all, and a
// saved favourite outliving a killed process.
#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

#include "data/favourites_store.h"
#include "data/local_database.h"
#include "test_database.h"

using qiming::data::FavouritesStore;
using qiming::data::LocalDatabase;
using qiming::data::testing::TestDatabase;

class FavouritesStoreTest : public QObject {
    Q_OBJECT

private slots:
    void operations_data() {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QStringList>("remaining");
        const QString a = QStringLiteral("王子轩");
        const QString b = QStringLiteral("李娜");
        const QString c = QStringLiteral("欧阳明月");
        QTest::newRow("storage order") << QStringList{c, a, b} << QString() << QStringList{c, a, b};
        QTest::newRow("delete every copy") << QStringList{a, b, a, c, a} << a << QStringList{b, c};
        QTest::newRow("delete absent name") << QStringList{a, b} << c << QStringList{a, b};
        QTest::newRow("delete from empty table") << QStringList{} << a << QStringList{};
        QTest::newRow("quote in a name") << QStringList{QStringLiteral("王'); DELETE FROM mz; --"), b}
                                         << QStringLiteral("王'); DELETE FROM mz; --") << QStringList{b};
    }
    void operations() {
        QFETCH(QStringList, added);
        QFETCH(QString, deleted);
        QFETCH(QStringList, remaining);
        TestDatabase test;
        FavouritesStore store(test.Database());
        for (const QString& name : added)
            QVERIFY(store.Add(name));
        QCOMPARE(store.List(), added);
        if (!deleted.isEmpty())
            QVERIFY(store.Delete(deleted));
        QCOMPARE(store.List(), remaining);
        QVERIFY(store.Clear());
        QCOMPARE(store.List(), QStringList());
        QVERIFY(store.Clear());
    }

    void notOpenShowsNoNames() {
        LocalDatabase closed;
        FavouritesStore store(closed);
        QCOMPARE(store.List(), QStringList());
        QVERIFY(!store.Add(QStringLiteral("王子轩")));
        QVERIFY(!store.Delete(QStringLiteral("王子轩")));
        QVERIFY(!store.Clear());
        QCOMPARE(store.EngineError(), QString());
    }

    void missingTableReportsEngineError() {
        TestDatabase test;
        QVERIFY(QSqlQuery(test.Database().Connection()).exec(QStringLiteral("DROP TABLE mz")));
        FavouritesStore store(test.Database());
        QVERIFY(!store.Add(QStringLiteral("王子轩")));
        QVERIFY2(store.EngineError().contains(QStringLiteral("no such table")), qPrintable(store.EngineError()));
    }

    void savedFavouriteSurvivesKill() {
        TestDatabase test;
        FavouritesStore store(test.Database());
        QVERIFY(store.Add(QStringLiteral("李娜")));
        test.Database().CloseDatabase();  // the child is the only writer
        QProcess adder;
        adder.start(QStringLiteral(QIMING_FAVOURITE_ADDER), {test.Path(), QStringLiteral("王子轩")});
        QVERIFY(adder.waitForStarted());
        while (!adder.canReadLine())
            QVERIFY2(adder.waitForReadyRead(30000), "the helper did not report");
        QCOMPARE(adder.readLine().trimmed(), QByteArray("saved"));
        adder.kill();  // SIGKILL: no clean-up runs in the child
        QVERIFY(adder.waitForFinished());
        QCOMPARE(adder.exitStatus(), QProcess::CrashExit);

        LocalDatabase reopened;
        QVERIFY(reopened.OpenDatabase(test.Path()));
        QCOMPARE(FavouritesStore(reopened).List(), (QStringList{QStringLiteral("李娜"), QStringLiteral("王子轩")}));
    }
};

QTEST_GUILESS_MAIN(FavouritesStoreTest)
#include "favourites_store_test.moc"
