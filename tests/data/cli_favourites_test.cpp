// qiming-cli with --data-dir: a fresh folder is seeded, favourites are kept between runs,
// and score reads its three-talents verdicts from the database.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "data/data_folder.h"

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
};

CliRun RunCli(const QString& dataDir, const QStringList& args) {
    QProcess cli;
    cli.start(QStringLiteral(QIMING_CLI), QStringList{QStringLiteral("--data-dir"), dataDir} + args);
    if (!cli.waitForFinished(60000))
        return {};
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput())};
}

QStringList Lines(const QString& text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

}  // namespace

class CliFavouritesTest : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    QString DataDir() const { return QDir(root_.path()).filePath(QStringLiteral("data")); }

private slots:
    void freshFolderIsSeeded() {
        QCOMPARE(RunCli(DataDir(), {QStringLiteral("favourites"), QStringLiteral("list")}).exitCode, 0);
        for (const QString& name :
             {qiming::data::kDatabaseFileName, QStringLiteral("setsoft.ini"), QStringLiteral("deploy.ini")})
            QVERIFY2(QFileInfo(QDir(DataDir()).filePath(name)).isFile(), qPrintable(name));
    }

    void favouritesPersistBetweenRuns() {
        const QStringList added = {QStringLiteral("王子轩"), QStringLiteral("李娜"), QStringLiteral("王子轩"),
                                   QStringLiteral("欧阳明月")};
        for (const QString& name : added)
            QCOMPARE(RunCli(DataDir(), {QStringLiteral("favourites"), QStringLiteral("add"), name}).exitCode, 0);
        QCOMPARE(Lines(RunCli(DataDir(), {QStringLiteral("favourites"), QStringLiteral("list")}).out), added);
        QCOMPARE(RunCli(DataDir(), {QStringLiteral("favourites"), QStringLiteral("delete"), QStringLiteral("王子轩")})
                     .exitCode,
                 0);
        QCOMPARE(Lines(RunCli(DataDir(), {QStringLiteral("favourites"), QStringLiteral("list")}).out),
                 (QStringList{QStringLiteral("李娜"), QStringLiteral("欧阳明月")}));
    }

    void badInputLosesNothing_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("add without a name") << QStringList{QStringLiteral("favourites"), QStringLiteral("add")};
        QTest::newRow("unknown action") << QStringList{QStringLiteral("favourites"), QStringLiteral("drop")};
        QTest::newRow("character GBK lacks")
            << QStringList{QStringLiteral("favourites"), QStringLiteral("add"), QStringLiteral("王😀")};
        QTest::newRow("clear with an argument")
            << QStringList{QStringLiteral("favourites"), QStringLiteral("clear"), QStringLiteral("x")};
    }
    void badInputLosesNothing() {
        QFETCH(QStringList, args);
        const QString before = RunCli(DataDir(), {QStringLiteral("favourites"), QStringLiteral("list")}).out;
        QCOMPARE(RunCli(DataDir(), args).exitCode, 2);
        QCOMPARE(RunCli(DataDir(), {QStringLiteral("favourites"), QStringLiteral("list")}).out, before);
    }

    void clearEmptiesTheList() {
        QCOMPARE(RunCli(DataDir(), {QStringLiteral("favourites"), QStringLiteral("clear")}).exitCode, 0);
        QCOMPARE(RunCli(DataDir(), {QStringLiteral("favourites"), QStringLiteral("list")}).out, QString());
        QCOMPARE(RunCli(DataDir(), {QStringLiteral("favourites"), QStringLiteral("clear")}).exitCode, 0);
    }

    void scoreUsesTheStoredVerdict() {
        const CliRun run = RunCli(DataDir(), {QStringLiteral("score"), QStringLiteral("王子轩")});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject result = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(result.value(QStringLiteral("talents")).toString(), QStringLiteral("土金火"));
        const QMap<QString, int> scores = {
            {QStringLiteral("吉"), 99}, {QStringLiteral("平"), 97}, {QStringLiteral("凶"), 70}};
        const QString verdict = result.value(QStringLiteral("verdict")).toString();
        QVERIFY2(scores.contains(verdict), qPrintable(verdict));
        QCOMPARE(result.value(QStringLiteral("score")).toInt(), scores.value(verdict));
    }
};

QTEST_GUILESS_MAIN(CliFavouritesTest)
#include "cli_favourites_test.moc"
