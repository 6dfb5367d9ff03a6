// qiming-cli online against fake sites named in the data folder's deploy.ini.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "fake_sites.h"

using qiming::testing::FakeSites;

namespace {

QJsonObject RunCli(const QString& dataDir, const QStringList& args) {
    QProcess cli;
    cli.start(QStringLiteral(QIMING_CLI), QStringList{QStringLiteral("--data-dir"), dataDir} + args);
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0)
        return QJsonObject{{QStringLiteral("failed"), QString::fromUtf8(cli.readAllStandardError())}};
    return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
}

void WriteDeployFile(const QString& dataDir, const QByteArray& sites) {
    QFile file(dataDir + QStringLiteral("/deploy.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[sites]\n" + sites);
}

}  // namespace

class CliOnlineTest : public QObject {
    Q_OBJECT
private slots:
    void toolAnswersFromTheConfiguredSite();
    void everyToolAnswersOfflineWithoutSites_data();
    void everyToolAnswersOfflineWithoutSites();
};

void CliOnlineTest::toolAnswersFromTheConfiguredSite() {
    FakeSites sites;
    QTemporaryDir dataDir;
    WriteDeployFile(dataDir.path(), "A=" + QByteArray::fromStdString(sites.host()) + "\n");
    const QJsonObject output = RunCli(dataDir.path(), {QStringLiteral("online"), QStringLiteral("constellation"),
                                                       QStringLiteral("白羊座"), QStringLiteral("双鱼座")});
    QCOMPARE(output.value(QStringLiteral("result")).toString(),
             QStringLiteral("星座配对结果：白羊座和双鱼座：配对指数80"));
    QCOMPARE(output.value(QStringLiteral("text")).toString(), QStringLiteral("两人性格互补\r\n彼此包容"));
    QCOMPARE(sites.RequestsTo("/starpd/index.asp").size(), std::size_t{1});
    QCOMPARE(output.value(QStringLiteral("offline")).toBool(), false);
}

void CliOnlineTest::everyToolAnswersOfflineWithoutSites_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("field");
    QTest::newRow("constellation") << QStringList{"constellation", "白羊座", "狮子座"} << "result";
    QTest::newRow("zodiac") << QStringList{"zodiac", "鼠", "牛"} << "text";
    QTest::newRow("blood type") << QStringList{"blood-type", "A", "O"} << "text";
    QTest::newRow("boy or girl") << QStringList{"boy-or-girl", "李华", "25", "3"} << "text";
    QTest::newRow("number") << QStringList{"number", "12345", "qq"} << "number";
    QTest::newRow("fingerprint") << QStringList{"fingerprint", "ooxxo"} << "code";
    QTest::newRow("acrostic") << QStringList{"acrostic", "春", "五言绝句", "藏头"} << "poem";
    QTest::newRow("name test") << QStringList{"name-test", "王", "子轩"} << "text";
}

// An empty [sites] section: every tool gives the program's own answer, marked offline.
void CliOnlineTest::everyToolAnswersOfflineWithoutSites() {
    QFETCH(QStringList, args);
    QFETCH(QString, field);
    QTemporaryDir dataDir;
    WriteDeployFile(dataDir.path(), "");
    const QJsonObject output = RunCli(dataDir.path(), QStringList{QStringLiteral("online")} + args);
    QCOMPARE(output.value(QStringLiteral("offline")).toBool(), true);
    const QString text = output.value(field).toString();
    QVERIFY2(text.startsWith(QStringLiteral("以下为本机离线结果")), qPrintable(text));
    const QString rest =
        text.mid(QStringLiteral("以下为本机离线结果").size()) + output.value(QStringLiteral("status")).toString();
    QVERIFY2(rest.trimmed().size() > 4, qPrintable(rest));
}

QTEST_GUILESS_MAIN(CliOnlineTest)
#include "cli_online_test.moc"
