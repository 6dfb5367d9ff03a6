#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "platform/single_instance.h"

using qiming::platform::SingleInstance;

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void onlyOneCopyPerDataFolder() {
        QTemporaryDir folder;
        QTemporaryDir otherFolder;
        auto first = std::make_unique<SingleInstance>(folder.path());
        QVERIFY(first->IsFirst());
        QVERIFY(!SingleInstance(folder.path()).IsFirst());
        QVERIFY(SingleInstance(otherFolder.path()).IsFirst());
        first.reset();  // the first copy ends: the next one starts
        QVERIFY(SingleInstance(folder.path()).IsFirst());
    }

    // A copy that crashed leaves its lock file behind; its process is gone, so the next
    // copy takes the lock over instead of refusing to start for ever.
    void lockOfAProcessThatIsGoneIsTakenOver() {
        QTemporaryDir folder;
        QFile stale(folder.filePath("qiming.lock"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("2147483600\nqiming\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        QVERIFY(SingleInstance(folder.path()).IsFirst());
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
