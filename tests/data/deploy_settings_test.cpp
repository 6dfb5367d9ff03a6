// deploy.ini: defaults, the written default file, and values set by a deployment.
#include <QRegularExpression>
#include <QtTest>

#include "data/deploy_settings.h"

using namespace qiming::data;

namespace {

bool SameSettings(const DeploySettings& a, const DeploySettings& b) {
    return a.remoteHost == b.remoteHost && a.keyList == b.keyList && a.siteA == b.siteA && a.siteB == b.siteB &&
           a.siteC == b.siteC && a.siteD == b.siteD && a.siteE == b.siteE && a.knowledgeSite == b.knowledgeSite &&
           a.searchSite == b.searchSite && a.homePage == b.homePage && a.messenger == b.messenger;
}

void WriteText(const QString& path, const QString& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

}  // namespace

class DeploySettingsTest : public QObject {
    Q_OBJECT

private slots:
    void defaults() {
        const DeploySettings defaults = DefaultDeploySettings();
        QVERIFY(defaults.remoteHost.isEmpty());
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d(,\\d\\d){5}$")).match(defaults.keyList).hasMatch());
        QVERIFY(!defaults.searchSite.isEmpty());
        QVERIFY(!defaults.homePage.isEmpty() && !defaults.messenger.isEmpty());
        QTemporaryDir empty;
        QVERIFY(SameSettings(ReadDeploySettings(empty.path()), defaults));
    }

    void defaultFileReadsAsDefaults() {
        QTemporaryDir folder;
        QVERIFY(WriteDefaultDeployFile(QDir(folder.path()).filePath(kDeployFileName)));
        QVERIFY(SameSettings(ReadDeploySettings(folder.path()), DefaultDeploySettings()));
    }

    void deploymentValues_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("remoteHost");
        QTest::addColumn<QString>("keyList");
        QTest::addColumn<QString>("siteA");
        QTest::addColumn<QString>("homePage");
        const DeploySettings d = DefaultDeploySettings();
        QTest::newRow("all set")
            << "[remote]\nhost=query.example.net:8080\nkeyList=01,02,03,04,05,06\n[sites]\nA=fortune.example.net\n"
               "[maker]\nhomePage=https://maker.example.net/\n"
            << "query.example.net:8080"
            << "01,02,03,04,05,06"
            << "fortune.example.net"
            << "https://maker.example.net/";
        QTest::newRow("empty key list takes the default") << "[remote]\nhost=q.example.net\nkeyList=\n"
                                                          << "q.example.net" << d.keyList << QString() << d.homePage;
        QTest::newRow("comments and unknown keys") << "; note\n[sites]\n# A=old\nA=new.example.net\nZ=1\n"
                                                   << QString() << d.keyList << "new.example.net" << d.homePage;
    }
    void deploymentValues() {
        QFETCH(QString, content);
        QFETCH(QString, remoteHost);
        QFETCH(QString, keyList);
        QFETCH(QString, siteA);
        QFETCH(QString, homePage);
        QTemporaryDir folder;
        WriteText(QDir(folder.path()).filePath(kDeployFileName), content);
        const DeploySettings settings = ReadDeploySettings(folder.path());
        QCOMPARE(settings.remoteHost, remoteHost);
        QCOMPARE(settings.keyList, keyList);
        QCOMPARE(settings.siteA, siteA);
        QCOMPARE(settings.homePage, homePage);
    }
};

QTEST_GUILESS_MAIN(DeploySettingsTest)
#include "deploy_settings_test.moc"
