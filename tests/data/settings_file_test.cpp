// setsoft.ini: GBK INI text, Chinese section and key names, comments and unknown entries
// kept, whole-file replacement, and failures that change nothing.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "core/text.h"
#include "data/settings_file.h"

using namespace qiming::data;

namespace {

QByteArray Gbk(const QString& text) { return QByteArray::fromStdString(qiming::core::Utf8ToGbk(text.toStdString())); }

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

ino_t Inode(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_ino;
}

}  // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    QString SettingsPath() const { return QDir(folder_.path()).filePath(kSettingsFileName); }

private slots:
    void init() { QFile::remove(SettingsPath()); }

    void roundTripInGbk_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("family name") << kFamilyNameSection << kFamilyNameKey << QStringLiteral("王");
        QTest::newRow("two-character family name") << kFamilyNameSection << kFamilyNameKey << QStringLiteral("欧阳");
        QTest::newRow("year") << kBirthDateSection << kYearKey << QStringLiteral("2014");
        QTest::newRow("minute") << kBirthDateSection << kMinuteKey << QStringLiteral("05");
        QTest::newRow("empty value") << kFamilyNameSection << kFamilyNameKey << QString();
    }
    void roundTripInGbk() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const SettingsFile settings(folder_.path());
        QVERIFY(settings.Write(section, key, value));
        QCOMPARE(settings.Read(section, key), value);
        const QByteArray bytes = ReadBytes(SettingsPath());
        QVERIFY(bytes.contains(Gbk(QLatin1Char('[') + section + QLatin1Char(']'))));
        QVERIFY(bytes.contains(Gbk(key + QLatin1Char('=') + value)));
        QVERIFY(!bytes.contains(section.toUtf8()));
    }

    void missingReadsEmpty_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("other section") << Gbk(QStringLiteral("[年月日]\n编辑框_姓1=李\n"));
        QTest::newRow("other key") << Gbk(QStringLiteral("[编辑框]\n编辑框_名=李\n"));
        QTest::newRow("commented key") << Gbk(QStringLiteral("[编辑框]\n;编辑框_姓1=李\n"));
    }
    void missingReadsEmpty() {
        QFETCH(QByteArray, content);
        if (!content.isEmpty())
            WriteBytes(SettingsPath(), content);
        QCOMPARE(SettingsFile(folder_.path()).FamilyName(), QString());
    }

    void readsIniConventions_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks around name and value")
            << Gbk(QStringLiteral("[ 编辑框 ]\r\n 编辑框_姓1 = 李 \r\n")) << QStringLiteral("李");
        QTest::newRow("first occurrence wins")
            << Gbk(QStringLiteral("[编辑框]\n编辑框_姓1=张\n编辑框_姓1=李\n")) << QStringLiteral("张");
        QTest::newRow("section after others")
            << Gbk(QStringLiteral("[a]\nx=1\n\n[编辑框]\n编辑框_姓1=赵")) << QStringLiteral("赵");
        QTest::newRow("undecodable line ignored")
            << QByteArray("\xff\xff=\n") + Gbk(QStringLiteral("[编辑框]\n编辑框_姓1=孙\n")) << QStringLiteral("孙");
    }
    void readsIniConventions() {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        WriteBytes(SettingsPath(), content);
        QCOMPARE(SettingsFile(folder_.path()).FamilyName(), expected);
    }

    void rewriteKeepsEverythingElse_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("replace a value; comments, blank lines, unknown keys and CR LF kept")
            << Gbk(QStringLiteral(
                   "; 由其他程序写入\r\n\r\n[编辑框]\r\n# 注释\r\n编辑框_姓1=张\r\n其它=1\r\n\r\n[未知]\r\nk=v\r\n"))
            << Gbk(QStringLiteral(
                   "; 由其他程序写入\r\n\r\n[编辑框]\r\n# 注释\r\n编辑框_姓1=李\r\n其它=1\r\n\r\n[未知]\r\nk=v\r\n"));
        QTest::newRow("key added at the end of its section")
            << Gbk(QStringLiteral("[编辑框]\n其它=1\n\n[年月日]\n年=2014\n"))
            << Gbk(QStringLiteral("[编辑框]\n其它=1\n编辑框_姓1=李\n\n[年月日]\n年=2014\n"));
        QTest::newRow("section added at the end")
            << Gbk(QStringLiteral("[年月日]\n年=2014"))
            << Gbk(QStringLiteral("[年月日]\n年=2014\n\n[编辑框]\n编辑框_姓1=李\n"));
        QTest::newRow("undecodable bytes elsewhere kept")
            << QByteArray("junk\xff\xfe\n") + Gbk(QStringLiteral("[编辑框]\n编辑框_姓1=张\n"))
            << QByteArray("junk\xff\xfe\n") + Gbk(QStringLiteral("[编辑框]\n编辑框_姓1=李\n"));
    }
    void rewriteKeepsEverythingElse() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        WriteBytes(SettingsPath(), before);
        QVERIFY(SettingsFile(folder_.path()).WriteFamilyName(QStringLiteral("李")));
        QCOMPARE(ReadBytes(SettingsPath()), after);
    }

    void writeReplacesTheWholeFile() {
        const QByteArray before = Gbk(QStringLiteral("[编辑框]\n编辑框_姓1=张\n"));
        WriteBytes(SettingsPath(), before);
        const QString oldCopy = SettingsPath() + QStringLiteral(".old");
        QVERIFY(::link(QFile::encodeName(SettingsPath()).constData(), QFile::encodeName(oldCopy).constData()) == 0);
        const ino_t inode = Inode(SettingsPath());
        QVERIFY(SettingsFile(folder_.path()).WriteFamilyName(QStringLiteral("李")));
        // A new file took the name; the old file was never written into.
        QVERIFY(Inode(SettingsPath()) != inode);
        QCOMPARE(ReadBytes(oldCopy), before);
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files),
                 (QStringList{kSettingsFileName, kSettingsFileName + QStringLiteral(".old")}));
        QFile::remove(oldCopy);
    }

    void writingTheStoredValueLeavesTheFileAlone() {
        // The window writes back every field it restores at start: no rewrite for those.
        const QByteArray before = Gbk(QStringLiteral("; 注释\r\n[编辑框]\r\n编辑框_姓1 = 张 \r\n"));
        WriteBytes(SettingsPath(), before);
        const ino_t inode = Inode(SettingsPath());
        QVERIFY(SettingsFile(folder_.path()).WriteFamilyName(QStringLiteral("张")));
        QCOMPARE(Inode(SettingsPath()), inode);
        QCOMPARE(ReadBytes(SettingsPath()), before);
    }

    void failedWriteChangesNothing_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("folderUsable");
        QTest::newRow("folder cannot hold files") << QStringLiteral("李") << false;
        QTest::newRow("character GBK lacks") << QStringLiteral("李😀") << true;
        QTest::newRow("line break in value") << QStringLiteral("李\n[x]") << true;
    }
    void failedWriteChangesNothing() {
        QFETCH(QString, value);
        QFETCH(bool, folderUsable);
        const QByteArray before = Gbk(QStringLiteral("[编辑框]\n编辑框_姓1=张\n"));
        WriteBytes(SettingsPath(), before);
        // A folder path below a regular file cannot be created or written, even by root.
        const QString folder = folderUsable ? folder_.path() : QDir(SettingsPath()).filePath(QStringLiteral("sub"));
        QVERIFY(!SettingsFile(folder).WriteFamilyName(value));
        QCOMPARE(ReadBytes(SettingsPath()), before);
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), QStringList{kSettingsFileName});
    }
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
