// What the program says when poems.db is missing or unreadable: the remedy of an installed
// program (the package) and of one run from a build folder (the script, with the folder).
#include <QDir>
#include <QFile>
#include <QtTest>

#include "fixture_database.h"
#include "queryd/missing_poems.h"

using qiming::queryd::FindMissingPoems;

class MissingPoemsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        folder_.emplace();
        QVERIFY(folder_->isValid());
        QVERIFY(QDir(Path()).mkpath(QStringLiteral("usr/bin")));
        QVERIFY(QDir(Path()).mkpath(QStringLiteral("build/bin")));
        QFile cache(Path(QStringLiteral("build/CMakeCache.txt")));
        QVERIFY(cache.open(QIODevice::WriteOnly));
        cache.write("CMAKE_BUILD_TYPE:STRING=Release\nCMAKE_HOME_DIRECTORY:INTERNAL=/home/dev/qiming\n");
    }

    void remedyByLayout_data() {
        QTest::addColumn<QString>("executableDir");
        QTest::addColumn<QString>("path");  // where poems.db was looked for
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("installed") << "usr/bin"
                                   << "usr/share/qiming"
                                   << "sudo apt install qiming-poems"
                                   << "请安装诗词库软件包 qiming-poems：sudo apt install qiming-poems"
                                   << "install the qiming-poems package (sudo apt install qiming-poems)";
        QTest::newRow("build folder") << "build/bin"
                                      << "build/bin/data"
                                      << "/home/dev/qiming/scripts/build-poems.sh BUILD"
                                      << "请运行 /home/dev/qiming/scripts/build-poems.sh BUILD 生成诗词库"
                                      << "build it with /home/dev/qiming/scripts/build-poems.sh BUILD";
    }
    void remedyByLayout() {
        QFETCH(QString, executableDir);
        QFETCH(QString, path);
        QFETCH(QString, command);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QString build = QDir::cleanPath(Path(QStringLiteral("build")));
        const QString dataFolder = Path(QStringLiteral("build/bin/data"));
        const auto missing = FindMissingPoems(dataFolder, Path(executableDir));
        QVERIFY(missing);
        QVERIFY(!missing->present);
        QCOMPARE(missing->command, QString(command).replace(QStringLiteral("BUILD"), build));
        const QString shown = qiming::queryd::MissingPoemsText(*missing);
        QVERIFY2(shown.startsWith(QStringLiteral("诗词库没有找到")), qPrintable(shown));
        QVERIFY2(shown.contains(QDir(Path(path)).filePath(QStringLiteral("poems.db"))), qPrintable(shown));
        QVERIFY2(shown.contains(QString(text).replace(QStringLiteral("BUILD"), build)), qPrintable(shown));
        const QString printed = QString::fromStdString(qiming::queryd::MissingPoemsMessage(*missing));
        QVERIFY2(printed.contains(QStringLiteral("is missing")), qPrintable(printed));
        QVERIFY2(printed.contains(QString(message).replace(QStringLiteral("BUILD"), build)), qPrintable(printed));
    }

    // A file that is not a poem database is named as such; the script is told to build it
    // again even though a file is there.
    void unreadableFileIsNamed() {
        QFile junk(Path(QStringLiteral("build/bin/data/poems.db")));
        QVERIFY(QDir().mkpath(Path(QStringLiteral("build/bin/data"))));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a database");
        junk.close();
        const auto missing =
            FindMissingPoems(Path(QStringLiteral("build/bin/data")), Path(QStringLiteral("build/bin")));
        QVERIFY(missing);
        QVERIFY(missing->present);
        QVERIFY(missing->command.contains(QStringLiteral("build-poems.sh --force ")));
        QVERIFY(qiming::queryd::MissingPoemsText(*missing).contains(QStringLiteral("不是可用的诗词库")));
        QVERIFY(qiming::queryd::MissingPoemsMessage(*missing).find("cannot be read") != std::string::npos);
    }

    // The data folder's own copy, or the installed one beside the executable.
    void usableDatabaseMissesNothing_data() {
        QTest::addColumn<QString>("poems");
        QTest::newRow("data folder's own") << "home/qiming/poems.db";
        QTest::newRow("installed") << "usr/share/qiming/poems.db";
    }
    void usableDatabaseMissesNothing() {
        QFETCH(QString, poems);
        QVERIFY(QDir().mkpath(QFileInfo(Path(poems)).path()));
        QVERIFY(qiming::queryd::testing::WriteFixtureDatabase(Path(poems)));
        QVERIFY(!FindMissingPoems(Path(QStringLiteral("home/qiming")), Path(QStringLiteral("usr/bin"))));
    }

    // Another data folder than the build folder's own is named to the script.
    void otherDataFolderIsNamed() {
        const auto missing = FindMissingPoems(Path(QStringLiteral("elsewhere")), Path(QStringLiteral("build/bin")));
        QVERIFY(missing);
        QVERIFY2(missing->command.endsWith(QStringLiteral(" ") + QDir::cleanPath(Path(QStringLiteral("elsewhere")))),
                 qPrintable(missing->command));
    }

private:
    QString Path(const QString& relative = {}) const { return QDir(folder_->path()).filePath(relative); }

    std::optional<QTemporaryDir> folder_;
};

QTEST_GUILESS_MAIN(MissingPoemsTest)
#include "missing_poems_test.moc"
