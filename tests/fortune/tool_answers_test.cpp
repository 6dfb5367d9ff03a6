// The tools with their offline answers: with no site set the answer is the program's own
// (offline, notice line first); a set site that cannot be reached or whose page lacks the
// tool's markers gets the line saying so above the notice; a site answering in its layout
// gives the site's answer as before.
#include <QTest>

#include <functional>

#include "fake_sites.h"
#include "fortune/tool_answers.h"
#include "gbk_test_text.h"

using namespace qiming;
using namespace qiming::fortune;
using qiming::testing::FakeSites;

namespace {

// What a tool gave: whether offline, and its first output as UTF-8.
struct Given {
    // This is copied from the answer's offline flag.
    bool offline = false;
    // Holds only the output field the row picks, converted to UTF-8.
    QString text;
};
using Launch = std::function<void(ToolSite, const OfflineSources&, std::function<void(Given)>)>;

// Every site points at the same host, so whichever site a tool uses, its request reaches the fake
// server. The blood-type app fields get fixed values of the lengths shown.
web::SiteHosts AllSitesAt(const std::string& host) {
    return {.a = host,
            .b = host,
            .c = host,
            .d = host,
            .e = host,
            .bloodTypeApp = {.appQid = "0123456789abcdef", .bdUser = "1234567890", .bdSig = std::string(32, 'f')}};
}

// Wraps a Given callback as the tool's completion callback. first picks which output field to
// compare, and that field is converted to UTF-8.
template <typename Output>
AnswerDone<Output> Report(std::function<void(Given)> give, std::function<std::string(const Output&)> first) {
    return [give, first](const ToolAnswer<Output>& answer) { give({answer.offline, Utf(first(answer.output))}); };
}

}  // namespace

// Declared so that a QTest data column can hold the std::function type.
Q_DECLARE_METATYPE(Launch)

class ToolAnswersTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();

private:
    // This table stays empty. sources in answers() holds its address, so it must live as long as
    // the test object.
    core::ThreeTalentsTable verdicts_;
};

// Each row gives a launch that calls one tool with fixed inputs, and the request path the fake
// site must receive exactly once when that tool runs online.
void ToolAnswersTest::answers_data() {
    QTest::addColumn<Launch>("launch");
    QTest::addColumn<QString>("path");
    const auto row = [](const char* name, const char* path, Launch launch) { QTest::newRow(name) << launch << path; };
    row("constellation", "/starpd/index.asp", [](ToolSite s, const OfflineSources&, auto give) {
        AnswerConstellationMatch(s, G("白羊座"), G("双鱼座"),
                                 Report<web::ConstellationMatch>(give, [](const auto& o) { return o.result; }));
    });
    row("zodiac", "/shengxiaopeidui.asp", [](ToolSite s, const OfflineSources&, auto give) {
        AnswerZodiacMatch(s, G("鼠"), G("猪"), Report<web::ZodiacMatch>(give, [](const auto& o) { return o.text; }));
    });
    row("blood type", "/xuexing/index.asp", [](ToolSite s, const OfflineSources&, auto give) {
        AnswerBloodTypeMatch(s, "A", "O", Report<web::BloodTypeMatch>(give, [](const auto& o) { return o.text; }));
    });
    row("boy or girl", "/yuce/snsn.asp", [](ToolSite s, const OfflineSources&, auto give) {
        AnswerBoyOrGirl(s, G("李华"), "25", "3",
                        Report<web::BoyOrGirlPrediction>(give, [](const auto& o) { return o.text; }));
    });
    row("number", "/yuce/hmjx.asp", [](ToolSite s, const OfflineSources& sources, auto give) {
        AnswerNumberReading(s, "13800138000", web::NumberKind::Mobile, sources,
                            Report<web::NumberReading>(give, [](const auto& o) { return o.number; }));
    });
    row("fingerprint", "/yuce/zwsm.asp", [](ToolSite s, const OfflineSources&, auto give) {
        AnswerFingerprint(s, "ooxxo", Report<web::FingerprintReading>(give, [](const auto& o) {
                              return o.code + o.personality.value_or("");
                          }));
    });
    row("acrostic", "/baiduapp/cts.php", [](ToolSite s, const OfflineSources& sources, auto give) {
        AnswerAcrosticPoem(s, G("春"), G("五言绝句"), G("藏头"), sources,
                           Report<web::AcrosticPoem>(give, [](const auto& o) { return o.poem + o.status; }));
    });
    row("name test", "/name2.php", [](ToolSite s, const OfflineSources& sources, auto give) {
        AnswerNameTest(s, G("王"), G("子轩"), {"2014", "03", "08", "09", "05"}, sources,
                       Report<web::NameTest>(give, [](const auto& o) { return o.text; }));
    });
}

void ToolAnswersTest::answers() {
    QFETCH(Launch, launch);
    QFETCH(QString, path);
    FakeSites sites;
    web::PageClient client;
    // Only the verdict table is given; the two other sources are null, and the offline answers
    // must still come out.
    const OfflineSources sources{nullptr, &verdicts_, nullptr};
    // The answer, which must come after the call returns; nothing when none came in time.
    const auto run = [&](const web::SiteHosts& hosts) {
        std::optional<Given> given;
        // The ToolSite is built from the client, the hosts and this object.
        launch({client, hosts, this}, sources, [&](Given g) { given = g; });
        // An answer delivered inside launch itself makes run return nothing, so answers given
        // synchronously fail the checks below.
        const bool later = !given.has_value();
        // Spins the event loop for up to 20 seconds until the callback fires.
        const bool came = QTest::qWaitFor([&] { return given.has_value(); }, 20000);
        return later && came ? given : std::nullopt;
    };
    const QString notice = QStringLiteral("以下为本机离线结果");

    // With no site set, the answer is offline and starts with the notice.
    const std::optional<Given> unset = run(web::SiteHosts{});
    QVERIFY(unset && unset->offline);
    QVERIFY2(unset->text.startsWith(notice), qPrintable(unset->text));
    // Requires more than the notice and its CRLF, so some answer text follows it.
    QVERIFY(unset->text.size() > notice.size() + 2);

    const std::optional<Given> online = run(AllSitesAt(sites.host()));
    QVERIFY(online);
    QVERIFY2(!online->offline, qPrintable(online->text));
    QVERIFY(!online->text.contains(notice));
    // Only this row's tool path is counted; one request there means the tool neither retried nor
    // skipped the site.
    QCOMPARE(sites.RequestsTo(path.toStdString()).size(), std::size_t(1));

    // From here on the fake serves pages without the tools' markers, so each answer falls back to
    // offline with the unreadable-site line naming the host.
    sites.UseUnmarkedPages();
    const std::optional<Given> unreadable = run(AllSitesAt(sites.host()));
    QVERIFY(unreadable && unreadable->offline);
    const QString unreadableLine = QStringLiteral("网站 %1 的回答无法读取").arg(QString::fromStdString(sites.host()));
    QVERIFY2(unreadable->text.startsWith(unreadableLine), qPrintable(unreadable->text));
    QVERIFY2(unreadable->text.contains("\r\n" + notice), qPrintable(unreadable->text));

    // Nothing listens on port 1 of the loopback address: the connection is refused at once.
    const std::optional<Given> unreachable = run(AllSitesAt("127.0.0.1:1"));
    QVERIFY(unreachable && unreachable->offline);
    // The line starts with the host and a full-width parenthesis; what follows inside is not
    // checked.
    QVERIFY2(unreachable->text.startsWith(QStringLiteral("无法连接网站 127.0.0.1:1（")), qPrintable(unreachable->text));
    QVERIFY2(unreachable->text.contains("\r\n" + notice), qPrintable(unreachable->text));
}

QTEST_GUILESS_MAIN(ToolAnswersTest)
#include "tool_answers_test.moc"
