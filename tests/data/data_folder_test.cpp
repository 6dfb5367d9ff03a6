// The data folder: where it is, and seeding that creates what is missing and never
// replaces what exists.
#include <QtTest>

#include "data/data_folder.h"
#include "data/deploy_settings.h"
#include "data/favourites_store.h"
#include "data/local_database.h"
#include "data/recordset.h"
#include "data/settings_file.h"
#include "test_database.h"

using namespace qiming::data;

namespace {

const QStringList kSeededFiles = {kDatabaseFileName, kSettingsFileName, kDeployFileName};

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

int CountRows(const QString& databasePath, const QString& table) {
    LocalDatabase database;
    if (!database.OpenDatabaseReadOnly(databasePath))
        return -1;
    Recordset records;
    records.BindRecordset(database);
    return records.OpenTable(table) ? records.RecordCount() : -1;
}

}  // namespace

class DataFolderTest : public QObject {
    Q_OBJECT

private slots:
    void choice_data() {
        QTest::addColumn<bool>("portableExists");
        QTest::addColumn<bool>("portableIsFile");
        QTest::addColumn<bool>("portableChosen");
        QTest::newRow("data beside the executable") << true << false << true;
        QTest::newRow("no data folder beside it") << false << false << false;
        QTest::newRow("a file named data") << false << true << false;
    }
    void choice() {
        QFETCH(bool, portableExists);
        QFETCH(bool, portableIsFile);
        QFETCH(bool, portableChosen);
        QTemporaryDir root;
        const QString bin = QDir(root.path()).filePath(QStringLiteral("bin"));
        const QString home = QDir(root.path()).filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(bin));
        if (portableExists)
            QVERIFY(QDir(bin).mkdir(QStringLiteral("data")));
        if (portableIsFile)
            WriteBytes(QDir(bin).filePath(QStringLiteral("data")), "x");
        const QString expected =
            portableChosen ? QDir(bin).filePath(QStringLiteral("data")) : QDir(home).filePath(QStringLiteral("qiming"));
        QCOMPARE(ChooseDataFolder(bin, home), expected);
    }

    void installedCopyIsBesideBin() {
        QCOMPARE(InstalledDataCopy(QStringLiteral("/usr/bin")), QStringLiteral("/usr/share/qiming"));
        QCOMPARE(InstalledDataCopy(QStringLiteral("/work/build/bin")), QStringLiteral("/work/build/share/qiming"));
    }

    // The poem database is read where it lies: the data folder's own copy first, else the
    // copy installed beside the running executable's bin folder.
    void readOnlyFilesPreferTheDataFolder() {
        QTemporaryDir folder;
        const QString installed =
            QDir(InstalledDataCopy(QCoreApplication::applicationDirPath())).filePath(QStringLiteral("poems.db"));
        QCOMPARE(ReadOnlyDataFile(folder.path(), QStringLiteral("poems.db")), installed);
        WriteBytes(folder.filePath(QStringLiteral("poems.db")), "own");
        QCOMPARE(ReadOnlyDataFile(folder.path(), QStringLiteral("poems.db")),
                 folder.filePath(QStringLiteral("poems.db")));
    }

    void seedingWithoutCopyCreatesDefaults() {
        QTemporaryDir root;
        const QString folder = QDir(root.path()).filePath(QStringLiteral("a/b/qiming"));
        QVERIFY(SeedDataFolder(folder, QDir(root.path()).filePath(QStringLiteral("nothing"))));
        for (const QString& name : kSeededFiles)
            QVERIFY2(QFileInfo(QDir(folder).filePath(name)).isFile(), qPrintable(name));
        QCOMPARE(SettingsFile(folder).FamilyName(), kDefaultFamilyName);
        QCOMPARE(ReadDeploySettings(folder).keyList, DefaultDeploySettings().keyList);
        QCOMPARE(CountRows(QDir(folder).filePath(kDatabaseFileName), QStringLiteral("mz")), 0);
        // The numerology texts come with the program itself.
        QCOMPARE(CountRows(QDir(folder).filePath(kDatabaseFileName), QStringLiteral("SC")), 125);
        QCOMPARE(CountRows(QDir(folder).filePath(kDatabaseFileName), QStringLiteral("N81")), 81);
    }

    void seedingCopiesTheInstalledDatabase() {
        qiming::data::testing::TestDatabase seed;
        QVERIFY(seed.Insert(QStringLiteral("SC"), {QStringLiteral("木木木"), QStringLiteral("h"), QStringLiteral("吉"),
                                                   QStringLiteral("e")}));
        seed.Database().CloseDatabase();
        const QString seedFile = seed.Path();
        QVERIFY(QFile::setPermissions(seedFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QTemporaryDir target;
        QVERIFY(SeedDataFolder(target.path(), seed.Folder()));
        const QString copy = QDir(target.path()).filePath(kDatabaseFileName);
        QCOMPARE(CountRows(copy, QStringLiteral("SC")), 1);
        QVERIFY(QFileInfo(copy).permissions() & QFile::WriteOwner);
        LocalDatabase database;
        QVERIFY(database.OpenDatabase(copy));
        QVERIFY(FavouritesStore(database).Add(QStringLiteral("王子轩")));
        QCOMPARE(CountRows(seedFile, QStringLiteral("mz")), 0);
    }

    void seedingNeverReplaces_data() {
        QTest::addColumn<QString>("existing");
        for (const QString& name : kSeededFiles)
            QTest::newRow(qPrintable(name)) << name;
    }
    void seedingNeverReplaces() {
        QFETCH(QString, existing);
        qiming::data::testing::TestDatabase seed;
        seed.Database().CloseDatabase();
        WriteBytes(QDir(seed.Folder()).filePath(kSettingsFileName), "[x]\ny=1\n");
        WriteBytes(QDir(seed.Folder()).filePath(kDeployFileName), "[remote]\nhost=seed.example.net\n");
        QTemporaryDir target;
        const QString path = QDir(target.path()).filePath(existing);
        WriteBytes(path, "the user's own file");
        QVERIFY(SeedDataFolder(target.path(), seed.Folder()));
        QCOMPARE(ReadBytes(path), QByteArray("the user's own file"));
        for (const QString& name : kSeededFiles)
            QVERIFY2(QFileInfo(QDir(target.path()).filePath(name)).isFile(), qPrintable(name));
    }

    void reseedingKeepsFavourites() {
        qiming::data::testing::TestDatabase seed;
        seed.Database().CloseDatabase();
        QTemporaryDir target;
        QVERIFY(SeedDataFolder(target.path(), seed.Folder()));
        {
            LocalDatabase database;
            QVERIFY(database.OpenDatabase(QDir(target.path()).filePath(kDatabaseFileName)));
            QVERIFY(FavouritesStore(database).Add(QStringLiteral("李娜")));
            QVERIFY(SettingsFile(target.path()).WriteFamilyName(QStringLiteral("欧阳")));
        }
        QVERIFY(SeedDataFolder(target.path(), seed.Folder()));
        LocalDatabase database;
        QVERIFY(database.OpenDatabase(QDir(target.path()).filePath(kDatabaseFileName)));
        QCOMPARE(FavouritesStore(database).List(), QStringList{QStringLiteral("李娜")});
        QCOMPARE(SettingsFile(target.path()).FamilyName(), QStringLiteral("欧阳"));
    }
};

QTEST_GUILESS_MAIN(DataFolderTest)
#include "data_folder_test.moc"
