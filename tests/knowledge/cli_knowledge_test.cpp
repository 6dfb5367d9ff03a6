#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

struct CliOutput {
    int exitCode = -1;
    QList<QJsonObject> lines;
};

CliOutput RunKnowledgeCommand(const QStringList& args) {
    QProcess cli;
    cli.start(QStringLiteral(QIMING_CLI), args);
    cli.waitForFinished(30000);
    CliOutput output{cli.exitCode(), {}};
    for (const QByteArray& line : cli.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            output.lines << QJsonDocument::fromJson(line).object();
    return output;
}

}  // namespace

class CliKnowledgeTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheTitlesWithTheirNumbers() {
        const CliOutput output = RunKnowledgeCommand({"knowledge-titles"});
        QCOMPARE(output.exitCode, 0);
        QCOMPARE(output.lines.size(), 366);
        QCOMPARE(output.lines[2]["number"].toInt(), 3);
        QCOMPARE(output.lines[2]["title"].toString(), QString("年轻人，生宝宝还按辈分取名吗？"));
        QCOMPARE(output.lines[365]["title"].toString(), QString("改名要谨慎"));
    }

    void printsAPageOfTheSite_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("status");
        QTest::newRow("article") << QString("/P20090828/page2/2009_05_09_3.htm") << 0 << 200;
        QTest::newRow("surname list") << QString("/P20090828/gzzs/bjx.htm") << 0 << 200;
        QTest::newRow("missing") << QString("/P20090828/page2/2009_05_09_400.htm") << 1 << 404;
    }
    void printsAPageOfTheSite() {
        QFETCH(QString, path);
        QFETCH(int, exitCode);
        QFETCH(int, status);
        const CliOutput output = RunKnowledgeCommand({"knowledge-page", path});
        QCOMPARE(output.exitCode, exitCode);
        QCOMPARE(output.lines.size(), 1);
        QCOMPARE(output.lines[0]["path"].toString(), path);
        QCOMPARE(output.lines[0]["status"].toInt(), status);
        QVERIFY(output.lines[0]["body"].toString().contains("<meta charset=\"utf-8\">"));
    }
};

QTEST_GUILESS_MAIN(CliKnowledgeTest)
#include "cli_knowledge_test.moc"
