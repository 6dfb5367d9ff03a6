// qiming-cli on data folders that are damaged, truncated, missing, read-only or on a full
// disk: a score is right (王子轩 70, 土金火 being 凶) or there is none (exit 1 with a
// message); never the silent 99 of a score without the three-talents table.
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <functional>

#include "cli_run.h"

namespace {

struct Limits {
    rlim_t fileSize = RLIM_INFINITY;  // RLIMIT_FSIZE: no write may reach past this offset
    bool asOtherUser = false;         // run as "nobody" when the test runs as root
};

// Runs `program` (qiming-cli by default) on the data folder `folder`.
CliRun RunOn(const QString& folder, const QStringList& args, Limits limits = {},
             const QString& program = QIMING_CLI_PATH) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(QStringList{"--data-dir", folder} + args);
    process.setChildProcessModifier([limits] {
        if (limits.fileSize != RLIM_INFINITY) {
            // A write past the limit fails with EFBIG instead of ending the process, as a
            // full disk makes writes fail with ENOSPC.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{limits.fileSize, limits.fileSize};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (limits.asOtherUser && geteuid() == 0) {
            constexpr gid_t kNobodyGroup = 65534;
            constexpr uid_t kNobody = 65534;
            if (setgid(kNobodyGroup) != 0 || setuid(kNobody) != 0)
                _exit(99);
        }
    });
    process.start();
    process.waitForFinished(60000);
    return ReadCliRun(process);
}

// The score of 王子轩 on the folder; checks that it is never the score without verdicts.
void ExpectRightScore(const CliRun& run) {
    QVERIFY2(run.exitCode == 0, qPrintable(run.error));
    QCOMPARE(run.lines.size(), 1);
    QCOMPARE(run.lines[0]["verdict"].toString(), QString("凶"));
    QCOMPARE(run.lines[0]["score"].toInt(), 70);
}

void ExpectNoScore(const CliRun& run) {
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.lines.isEmpty());
    QVERIFY2(run.error.contains("无法读取三才配置表"), qPrintable(run.error));
}

// Runs SQL on the folder's data.db.
void Change(const QString& folder, const QStringList& statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "change");
        db.setDatabaseName(QDir(folder).filePath("data.db"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase("change");
}

int SelectCount(const QString& folder, const QString& table) {
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "count");
        db.setDatabaseName(QDir(folder).filePath("data.db"));
        if (db.open()) {
            QSqlQuery query("SELECT count(*) FROM " + table, db);
            if (query.next())
                count = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("count");
    return count;
}

// The damaged databases moved aside (without the log files moved with them).
QStringList DamagedFiles(const QString& folder) {
    static const QRegularExpression name("^data\\.db\\.damaged-\\d{8}-\\d{6}$");
    return QDir(folder).entryList(QDir::Files).filter(name);
}

const QStringList kScore = {"score", "王子轩"};

}  // namespace

class CliDataFolderTest : public QObject {
    Q_OBJECT
private slots:
    void emptyThreeTalentsTableIsRebuilt() {
        QTemporaryDir folder;
        ExpectRightScore(RunOn(folder.path(), kScore));
        Change(folder.path(), {"DELETE FROM SC", "DELETE FROM N81"});
        ExpectRightScore(RunOn(folder.path(), kScore));
        QCOMPARE(SelectCount(folder.path(), "SC"), 125);
        QCOMPARE(SelectCount(folder.path(), "N81"), 81);
    }

    void missingFileWithoutAnInstalledCopyGetsTheProgramsTexts() {
        // A copy of the tool with no share/qiming beside it: nothing to seed from.
        QTemporaryDir install;
        const QString program = install.filePath("bin/qiming-cli");
        QVERIFY(QDir().mkpath(install.filePath("bin")));
        QVERIFY(QFile::copy(QIMING_CLI_PATH, program));
        QTemporaryDir folder;
        ExpectRightScore(RunOn(folder.path(), kScore, {}, program));
        QCOMPARE(SelectCount(folder.path(), "SC"), 125);
    }

    void fileThatIsNotADatabaseIsMovedAside() {
        QTemporaryDir folder;
        ExpectRightScore(RunOn(folder.path(), kScore));
        QFile file(folder.filePath("data.db"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(8192, 'x'));
        file.close();
        const CliRun run = RunOn(folder.path(), kScore);
        ExpectRightScore(run);
        QVERIFY2(run.error.contains("data.db.damaged-"), qPrintable(run.error));
        const QStringList damaged = DamagedFiles(folder.path());
        QCOMPARE(damaged.size(), 1);
        QCOMPARE(QFile(folder.filePath(damaged[0])).size(), 8192);  // kept as it was
    }

    void truncatedFileIsMovedAside() {
        QTemporaryDir folder;
        ExpectRightScore(RunOn(folder.path(), kScore));
        QFile file(folder.filePath("data.db"));
        QVERIFY(file.resize(file.size() / 3));
        ExpectRightScore(RunOn(folder.path(), kScore));
        QCOMPARE(DamagedFiles(folder.path()).size(), 1);
    }

    void readableFavouritesOfADamagedFileAreCarriedOver() {
        QTemporaryDir folder;
        QCOMPARE(RunOn(folder.path(), {"favourites", "add", "王子轩"}).exitCode, 0);
        QCOMPARE(RunOn(folder.path(), {"favourites", "add", "李娜"}).exitCode, 0);
        // Spoil the root page of SC only.
        int rootPage = 0;
        int pageSize = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "pages");
            db.setDatabaseName(folder.filePath("data.db"));
            QVERIFY(db.open());
            QSqlQuery query("SELECT rootpage FROM sqlite_master WHERE name = 'SC'", db);
            QVERIFY(query.next());
            rootPage = query.value(0).toInt();
            QSqlQuery size("PRAGMA page_size", db);
            QVERIFY(size.next());
            pageSize = size.value(0).toInt();
            db.close();
        }
        QSqlDatabase::removeDatabase("pages");
        QFile file(folder.filePath("data.db"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(qint64(rootPage - 1) * pageSize));
        file.write(QByteArray(pageSize, '\xff'));
        file.close();
        ExpectRightScore(RunOn(folder.path(), kScore));
        QCOMPARE(DamagedFiles(folder.path()).size(), 1);
        const CliRun list = RunOn(folder.path(), {"favourites", "list"});
        QCOMPARE(list.exitCode, 0);
        QCOMPARE(SelectCount(folder.path(), "mz"), 2);
    }

    void readOnlyFolderStillScoresAndLists() {
        QTemporaryDir top;
        const QString folder = top.filePath("data");
        QVERIFY(QDir().mkpath(folder));
        ExpectRightScore(RunOn(folder, kScore));
        QCOMPARE(RunOn(folder, {"favourites", "add", "王子轩"}).exitCode, 0);
        QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                              QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            QFile::setPermissions(QDir(folder).filePath(name), readOnly);
        QFile::setPermissions(folder, readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
        const Limits otherUser{.asOtherUser = true};
        ExpectRightScore(RunOn(folder, kScore, otherUser));
        const CliRun list = RunOn(folder, {"favourites", "list"}, otherUser);
        QVERIFY2(list.exitCode == 0, qPrintable(list.error));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void fullDiskGivesNoScoreRatherThanAWrongOne_data() {
        QTest::addColumn<bool>("emptyTable");
        QTest::newRow("emptied SC cannot be rebuilt") << true;
        QTest::newRow("missing file cannot be made") << false;
    }
    void fullDiskGivesNoScoreRatherThanAWrongOne() {
        QFETCH(bool, emptyTable);
        QTemporaryDir folder;
        ExpectRightScore(RunOn(folder.path(), kScore));
        if (emptyTable)
            Change(folder.path(), {"DELETE FROM SC"});
        else
            QVERIFY(QFile::remove(folder.filePath("data.db")));
        // Every write past the first 4 KiB of a file fails.
        ExpectNoScore(RunOn(folder.path(), kScore, {.fileSize = 4096}));
    }
};

QTEST_MAIN(CliDataFolderTest)
#include "cli_data_folder_test.moc"
