// Site hosts taken from deploy.ini.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "data/deploy_settings.h"
#include "gbk_test_text.h"
#include "web/matching_tools.h"
#include "wiring/deploy_sites.h"

using namespace qiming;
using namespace qiming::web;
using namespace qiming::wiring;

class DeploySitesTest : public QObject {
    Q_OBJECT
private slots:
    void hostsComeFromTheSitesSection();
    void defaultFileLeavesToolsUnconfigured();
};

void DeploySitesTest::hostsComeFromTheSitesSection() {
    QTemporaryDir folder;
    QFile file(folder.filePath(qiming::data::kDeployFileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[sites]\nA=127.0.0.1:8001\nB=b.test\nC=c.test\nD=d.test\nE=e.test:8080\n");
    file.close();
    const SiteHosts hosts = SiteHostsFrom(qiming::data::ReadDeploySettings(folder.path()));
    QCOMPARE(B(hosts.a), B("127.0.0.1:8001"));
    QCOMPARE(B(hosts.b), B("b.test"));
    QCOMPARE(B(hosts.c), B("c.test"));
    QCOMPARE(B(hosts.d), B("d.test"));
    QCOMPARE(B(hosts.e), B("e.test:8080"));
    QCOMPARE(B(ConstellationMatchRequest(hosts, "x", "y").url), B("127.0.0.1:8001/starpd/index.asp"));
}

void DeploySitesTest::defaultFileLeavesToolsUnconfigured() {
    QTemporaryDir folder;
    const SiteHosts hosts = SiteHostsFrom(qiming::data::ReadDeploySettings(folder.path()));
    const ToolRequest request = ZodiacMatchRequest(hosts, G("鼠"), G("猪"));
    QVERIFY(!request.ready());
    QCOMPARE(B(MissingSiteText(request.missingSetting)), B(G("没有设置提供此功能的网站，无法在线查询。请在数据文件夹的 "
                                                             "deploy.ini 中填写网站地址（[sites] 一节的 B 项）。")));
}

QTEST_GUILESS_MAIN(DeploySitesTest)
#include "deploy_sites_test.moc"
