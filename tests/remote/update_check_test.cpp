// The update check's decisions: the version tag, the answer of the service and Yes.
#include <QTest>

#include "remote/update_check.h"

using namespace qiming;
using remote::DownloadAction;
using remote::UpdateAction;

class UpdateCheckTest : public QObject {
    Q_OBJECT
private slots:
    void versionTagIsLastThreeCharacters_data();
    void versionTagIsLastThreeCharacters();
    void checkForUpdate_data();
    void checkForUpdate();
    void downloadAfterYes_data();
    void downloadAfterYes();
};

// The tag is the last three characters of the version text, so "2015.2.2015.2" gives "5.2". Text
// of three characters or fewer comes back whole, and empty stays empty.
void UpdateCheckTest::versionTagIsLastThreeCharacters_data() {
    QTest::addColumn<QString>("versionText");
    QTest::addColumn<QString>("tag");
    QTest::newRow("the program's version") << QString::fromLatin1(remote::kProgramVersionText.data()) << "4.1";
    QTest::newRow("another version") << "2015.2.2015.2"
                                     << "5.2";
    QTest::newRow("short text") << "1.0"
                                << "1.0";
    QTest::newRow("empty") << ""
                           << "";
}

void UpdateCheckTest::versionTagIsLastThreeCharacters() {
    QFETCH(QString, versionText);
    QFETCH(QString, tag);
    const std::string text = versionText.toStdString();
    QCOMPARE(QString::fromStdString(std::string(remote::ProgramVersionTag(text))), tag);
}

// The latest version from the service is compared as text with the tag "4.1". "4.10" therefore
// differs and asks to update. An empty answer means the service was unreachable and claims no
// newer version.
void UpdateCheckTest::checkForUpdate_data() {
    QTest::addColumn<QString>("latest");
    QTest::addColumn<int>("action");
    QTest::newRow("same version: nothing shown") << "4.1" << int(UpdateAction::Nothing);
    QTest::newRow("other version: question") << "4.2" << int(UpdateAction::AskToUpdate);
    QTest::newRow("compared as text") << "4.10" << int(UpdateAction::AskToUpdate);
    QTest::newRow("unreachable: no claim of a newer version") << "" << int(UpdateAction::ReportUnreachable);
}

void UpdateCheckTest::checkForUpdate() {
    QFETCH(QString, latest);
    QFETCH(int, action);
    QCOMPARE(int(remote::CheckForUpdate(latest.toStdString())), action);
}

// Any non-empty address opens it and quits. An empty one reports the service as unreachable, and
// the program keeps running.
void UpdateCheckTest::downloadAfterYes_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("action");
    QTest::newRow("address obtained: open and quit")
        << "https://qiming.example.org/" << int(DownloadAction::OpenAddressAndQuit);
    QTest::newRow("no address: the program keeps running") << "" << int(DownloadAction::ReportUnreachable);
}

void UpdateCheckTest::downloadAfterYes() {
    QFETCH(QString, address);
    QFETCH(int, action);
    QCOMPARE(int(remote::DownloadAfterYes(address.toStdString())), action);
}

QTEST_APPLESS_MAIN(UpdateCheckTest)
#include "update_check_test.moc"
