#include <httplib.h>

#include <QtTest>

#include "knowledge/knowledge_content.h"
#include "knowledge/knowledge_site.h"
#include "knowledge/site_paths.h"
#include "wiring/knowledge_endpoint.h"

using namespace qiming;

namespace {

std::unique_ptr<knowledge::KnowledgeSite> StartedSite() {
    auto site = knowledge::StartKnowledgeSite();
    if (!site)
        qFatal("the knowledge site did not start");
    return site;
}

}  // namespace

class KnowledgeSiteTest : public QObject {
    Q_OBJECT
private slots:
    void servesOnTheLoopbackWithAnEphemeralPort() {
        const auto site = StartedSite();
        QVERIFY(QString::fromStdString(site->BaseUrl()).startsWith("http://127.0.0.1:"));
        QVERIFY(!site->BaseUrl().ends_with(":0"));
    }

    void servesEveryArticle() {
        const auto site = StartedSite();
        httplib::Client client(site->BaseUrl());
        const auto& titles = knowledge::KnowledgeTitles();
        for (int number = 1; number <= knowledge::kKnowledgeTitleCount; ++number) {
            const auto reply = client.Get(knowledge::ArticlePath(number));
            QVERIFY(reply);
            QCOMPARE(reply->status, 200);
            QCOMPARE(QString::fromStdString(reply->get_header_value("Content-Type")),
                     QString("text/html; charset=utf-8"));
            const QString title = titles[static_cast<std::size_t>(number - 1)].title.toHtmlEscaped();
            QVERIFY2(QString::fromStdString(reply->body).contains("<h1>" + title + "</h1>"), qPrintable(title));
        }
    }

    void servesTheFourStartPages_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("content");
        QTest::newRow("新华字典拼音") << QString("/P20090828/html2/") << QString("新华字典·拼音检字");
        QTest::newRow("新华字典笔画") << QString("/P20090828/html/") << QString("新华字典·笔画检字");
        QTest::newRow("姓氏起源") << QString("/P20090828/page3/index.htm") << QString("<h2 id=\"李\">李姓</h2>");
        QTest::newRow("百家姓") << QString("/P20090828/gzzs/bjx.htm") << QString("<ruby>钱<rt>qian</rt></ruby>");
    }
    void servesTheFourStartPages() {
        QFETCH(QString, path);
        QFETCH(QString, content);
        const auto site = StartedSite();
        httplib::Client client(site->BaseUrl());
        const auto reply = client.Get(path.toStdString());
        QVERIFY(reply);
        QCOMPARE(reply->status, 200);
        QVERIFY(QString::fromStdString(reply->body).contains(content));
    }

    void logsThePathOfEveryRequest() {
        const auto site = StartedSite();
        httplib::Client client(site->BaseUrl());
        QVERIFY(client.Get("/P20090828/page2/2009_05_09_3.htm"));
        QVERIFY(client.Get("/P20090828/html/4.htm"));
        QVERIFY(client.Get("/nowhere.htm"));
        const std::vector<std::string> expected{"/P20090828/page2/2009_05_09_3.htm", "/P20090828/html/4.htm",
                                                "/nowhere.htm"};
        QCOMPARE(site->RequestedPaths(), expected);
    }

    void logKeepsOnlyTheLatestRequests() {
        const auto site = StartedSite();
        httplib::Client client(site->BaseUrl());
        const std::size_t sent = knowledge::kRequestLogLimit + 5;
        for (std::size_t i = 0; i < sent; ++i)
            QVERIFY(client.Get("/" + std::to_string(i) + ".htm"));
        const std::vector<std::string> paths = site->RequestedPaths();
        QCOMPARE(paths.size(), knowledge::kRequestLogLimit);
        QCOMPARE(paths.front(), std::string("/5.htm"));
        QCOMPARE(paths.back(), "/" + std::to_string(sent - 1) + ".htm");
    }

    void largeRequestBodiesAreRefused_data() {
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<int>("status");
        QTest::newRow("small body") << 16 << 200;
        QTest::newRow("at the limit") << int(knowledge::kMaxRequestBody) << 200;
        QTest::newRow("over the limit") << int(knowledge::kMaxRequestBody) + 1 << 413;
    }
    void largeRequestBodiesAreRefused() {
        QFETCH(int, bodySize);
        QFETCH(int, status);
        const auto site = StartedSite();
        httplib::Client client(site->BaseUrl());
        httplib::Request request;
        request.method = "GET";
        request.path = "/P20090828/html/4.htm";
        request.body = std::string(std::size_t(bodySize), 'x');
        request.set_header("Content-Type", "text/plain");
        const auto reply = client.send(request);
        QVERIFY(reply);
        QCOMPARE(reply->status, status);
    }

    void configuredHostIsUsedWithoutAnEmbeddedSite() {
        data::DeploySettings settings;
        settings.knowledgeSite = QStringLiteral(" knowledge.example:8080 ");
        const wiring::KnowledgeEndpoint endpoint = wiring::ResolveKnowledgeSite(settings);
        QCOMPARE(QString::fromStdString(endpoint.baseUrl), QString("http://knowledge.example:8080"));
        QVERIFY(!endpoint.embedded);
    }

    void noConfiguredHostStartsTheEmbeddedSite() {
        const wiring::KnowledgeEndpoint endpoint = wiring::ResolveKnowledgeSite(data::DeploySettings{});
        QVERIFY(endpoint.embedded);
        QCOMPARE(endpoint.baseUrl, endpoint.embedded->BaseUrl());
    }
};

QTEST_GUILESS_MAIN(KnowledgeSiteTest)
#include "knowledge_site_test.moc"
