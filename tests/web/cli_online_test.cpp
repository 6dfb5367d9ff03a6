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
    void toolWithoutHostSaysWhereToSetIt();
};

void CliOnlineTest::toolAnswersFromTheConfiguredSite() {
    FakeSites sites;
    QTemporaryDir dataDir;
    WriteDeployFile(dataDir.path(), "A=" + QByteArray::fromStdString(sites.host()) + "\n");
    const QJsonObject output =
        RunCli(dataDir.path(), {QStringLiteral("online"), QStringLiteral("constellation"), QStringLiteral("白羊座"),
                                QStringLiteral("双鱼座")});
    QCOMPARE(output.value(QStringLiteral("result")).toString(), QStringLiteral("星座配对结果：白羊座和双鱼座：配对指数80"));
    QCOMPARE(output.value(QStringLiteral("text")).toString(), QStringLiteral("两人性格互补\r\n彼此包容"));
    QCOMPARE(sites.RequestsTo("/starpd/index.asp").size(), std::size_t{1});
}

void CliOnlineTest::toolWithoutHostSaysWhereToSetIt() {
    QTemporaryDir dataDir;
    WriteDeployFile(dataDir.path(), "A=\n");
    const QJsonObject output = RunCli(dataDir.path(), {QStringLiteral("online"), QStringLiteral("number"),
                                                       QStringLiteral("12345"), QStringLiteral("qq")});
    QCOMPARE(output.value(QStringLiteral("number")).toString(), 
             QStringLiteral("没有设置提供此功能的网站，无法在线查询。请在数据文件夹的 deploy.ini 中填写网站地址（[sites] 一节的 C 项）。"));
}

QTEST_GUILESS_MAIN(CliOnlineTest)
#include "cli_online_test.moc"
