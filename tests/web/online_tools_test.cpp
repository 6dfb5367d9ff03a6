// The eight online tools against fake sites on 127.0.0.1: the exact form each one posts,
// what each reads from a page with the sites' markers and from one without, and the
// message when a site's host is not set.
#include <QTest>

#include <functional>

#include "core/five_grids.h"
#include "fake_sites.h"
#include "gbk_test_text.h"
#include "page_outcome.h"
#include "web/tool_runners.h"

using namespace qiming::web;
using qiming::core::ThreeTalentsTable;
using qiming::testing::FakeSites;

namespace {

constexpr int kWaitMs = 15000;

// Starts one tool and hands its main output text to the callback.
using Launch = std::function<void(PageClient&, const SiteHosts&, QObject*, std::function<void(std::string)>)>;

const ThreeTalentsTable& NoVerdicts() {
    static const ThreeTalentsTable table;
    return table;
}

SiteHosts AllSitesAt(const std::string& host) {
    return {.a = host,
            .b = host,
            .c = host,
            .d = host,
            .e = host,
            .bloodTypeApp = {.appQid = "0123456789abcdef", .bdUser = "1234567890", .bdSig = std::string(32, 'f')}};
}

}  // namespace

Q_DECLARE_METATYPE(Launch)

class OnlineToolsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void requestBytes_data();
    void requestBytes();
    void missingHostNamesTheSetting_data();
    void missingHostNamesTheSetting();
    void failingSiteGivesOneLine_data();
    void failingSiteGivesOneLine();
    void siteFailureTexts();
    void constellation_data();
    void constellation();
    void zodiac_data();
    void zodiac();
    void zodiacOutputIsReplacedNotAppended();
    void bloodType_data();
    void bloodType();
    void boyOrGirl_data();
    void boyOrGirl();
    void numberReading_data();
    void numberReading();
    void fingerprint_data();
    void fingerprint();
    void acrosticPoem_data();
    void acrosticPoem();
    void nameTest_data();
    void nameTest();

private:
    void AddLaunchRows();
    void UsePage(const QString& kind, const std::string& path);
    template <typename Output, typename Start>
    Output Await(Start start);

    std::unique_ptr<FakeSites> sites_;
    std::unique_ptr<PageClient> client_;
    SiteHosts hosts_;
};

void OnlineToolsTest::init() {
    sites_ = std::make_unique<FakeSites>();
    client_ = std::make_unique<PageClient>();
    hosts_ = AllSitesAt(sites_->host());
}

void OnlineToolsTest::cleanup() {
    client_.reset();
    sites_.reset();
}

template <typename Output, typename Start>
Output OnlineToolsTest::Await(Start start) {
    Outcome<Output> outcome;
    start(outcome.Sink());
    if (!QTest::qWaitFor([&] { return outcome.result.has_value(); }, kWaitMs)) {
        QTest::qFail("the tool gave no result in time", __FILE__, __LINE__);
        return Output{};
    }
    return *outcome.result;
}

// "marked": the site's page with its markers; "unmarked": a page without any; anything
// else is the page itself.
void OnlineToolsTest::UsePage(const QString& kind, const std::string& path) {
    if (kind == QLatin1String("unmarked"))
        sites_->SetPage(path, FakeSites::UnmarkedPage());
    else if (kind != QLatin1String("marked"))
        sites_->SetPage(path, G(kind.toStdString()));
}

void OnlineToolsTest::AddLaunchRows() {
    QTest::addColumn<Launch>("launch");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("setting");
    const auto row = [](const char* name, Launch launch, QByteArray target, QByteArray body, QByteArray setting) {
        QTest::newRow(name) << launch << target << body << setting;
    };
    row(
        "constellation 白羊座 双鱼座",
        [](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunConstellationMatch(c, h, G("白羊座"), G("双鱼座"), x, [done](const auto& o) { done(o.result); });
        },
        "/starpd/index.asp",
        "chk=xingzuopeidui&p1=%B0%D7%D1%F2%D7%F9&p2=%CB%AB%D3%E3%D7%F9&imgbtngo.x=51&imgbtngo.y=18", "sites/A");
    row(
        "zodiac 鼠 猪 as raw bytes",
        [](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunZodiacMatch(c, h, G("鼠"), G("猪"), x, [done](const auto& o) { done(o.text); });
        },
        "/shengxiaopeidui.asp", "chk=shengxiaopeidui&p5=\xCA\xF3&p6=\xD6\xED&Submit=%BF%EC%CB%D9%C5%E4%B6%D4",
        "sites/B");
    row(
        "blood type A O",
        [](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunBloodTypeMatch(c, h, "A", "O", x, [done](const auto& o) { done(o.text); });
        },
        "/xuexing/index.asp?canvas_pos=search&keyword=%E8%A1%80%E5%9E%8B%E9%85%8D%E5%AF%B9&app_qid=0123456789abcdef"
        "&app_sid=1179&app_cid=0&bd_user=1234567890&bd_sig=ffffffffffffffffffffffffffffffff",
        "chk=xuexingpeidui&p3=A&p4=O&imageField.x=39&imageField.y=12", "sites/A");
    row(
        "boy or girl 李娜 25 3",
        [](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunBoyOrGirlPrediction(c, h, G("李娜"), "25", "3", x, [done](const auto& o) { done(o.text); });
        },
        "/yuce/snsn.asp", "act=ok&cs=1&mqname=%C0%EE%C4%C8&nn=25&yue=3&sub=%BF%AA%CA%BC%CD%C6%CB%E3", "sites/C");
    const auto number = [](NumberKind kind) {
        return [kind](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunNumberReading(c, h, G("138 0013　8000"), kind, x, [done](const auto& o) { done(o.number); });
        };
    };
    row("number QQ, blanks removed", number(NumberKind::QQ), "/yuce/hmjx.asp",
        "act=ok&word=13800138000&k=QQ%BA%C5%C2%EB&Submit1=%C1%A2%BF%CC%B7%D6%CE%F6", "sites/C");
    row("number mobile", number(NumberKind::Mobile), "/yuce/hmjx.asp",
        "act=ok&word=13800138000&k=%CA%D6%BB%FA%BA%C5%C2%EB&Submit1=%C1%A2%BF%CC%B7%D6%CE%F6", "sites/C");
    row("number other", number(NumberKind::Other), "/yuce/hmjx.asp",
        "act=ok&word=13800138000&k=&Submit1&Submit1=%C1%A2%BF%CC%B7%D6%CE%F6", "sites/C");
    row("number no kind", number(NumberKind::None), "/yuce/hmjx.asp",
        "act=ok&word=13800138000&k=&Submit1=%C1%A2%BF%CC%B7%D6%CE%F6", "sites/C");
    const auto fingerprint = [](std::string code) {
        return [code](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunFingerprintReading(c, h, code, x, [done](const auto& o) { done(o.code); });
        };
    };
    row("fingerprint xxoox", fingerprint("xxoox"), "/yuce/zwsm.asp",
        "act=ok&zwdm=xxoox&Submit1=%C1%A2%BF%CC%B2%E2%CB%E3", "sites/C");
    row("fingerprint too short is still sent", fingerprint("xoxo"), "/yuce/zwsm.asp",
        "act=ok&zwdm=xoxo&Submit1=%C1%A2%BF%CC%B2%E2%CB%E3", "sites/C");
    const auto acrostic = [](std::string characters, std::string form, std::string mode) {
        return [=](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunAcrosticPoem(c, h, G(characters), G(form), G(mode), x, [done](const auto& o) { done(o.status); });
        };
    };
    row("acrostic 七言律诗 藏尾", acrostic("春华", "七言律诗", "藏尾"), "/baiduapp/cts.php",
        "yingcz=%B4%BA%BB%AA&cipaiid=7&poemC_type=cangwei", "sites/D");
    row("acrostic empty 五言绝句 藏头", acrostic("", "五言绝句", "藏头"), "/baiduapp/cts.php",
        "yingcz=&cipaiid=5&poemC_type=cangtou", "sites/D");
    row("acrostic 藏中", acrostic("春", "五言绝句", "藏中"), "/baiduapp/cts.php",
        "yingcz=%B4%BA&cipaiid=5&poemC_type=cangzhong", "sites/D");
    row("acrostic unknown mode", acrostic("春", "其它", "其它"), "/baiduapp/cts.php",
        "yingcz=%B4%BA&cipaiid=7&poemC_type=", "sites/D");
    row(
        "name test 王 子轩",
        [](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunNameTest(c, h, G("王"), G("子轩"), NoVerdicts(), x, [done](const auto& o) { done(o.text); });
        },
        "/name2.php", "xing=%CD%F5&ming=%D7%D3%D0%F9&Input=%BF%AA%CA%BC%B2%E2%CA%D4", "sites/E");
}

void OnlineToolsTest::requestBytes_data() { AddLaunchRows(); }

void OnlineToolsTest::requestBytes() {
    QFETCH(Launch, launch);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    Await<std::string>([&](auto sink) { launch(*client_, hosts_, nullptr, sink); });
    const auto requests = sites_->Requests();
    QCOMPARE(requests.size(), std::size_t{1});
    QCOMPARE(B(requests[0].method), B("POST"));
    QCOMPARE(B(requests[0].target), target);
    QCOMPARE(B(requests[0].body), body);
    QCOMPARE(B(requests[0].Header("Content-Type")), B("application/x-www-form-urlencoded"));
    QCOMPARE(B(requests[0].Header("Content-Length")), B(std::to_string(body.size())));
}

void OnlineToolsTest::missingHostNamesTheSetting_data() { AddLaunchRows(); }

void OnlineToolsTest::missingHostNamesTheSetting() {
    QFETCH(Launch, launch);
    QFETCH(QByteArray, setting);
    const std::string text = Await<std::string>([&](auto sink) { launch(*client_, SiteHosts{}, nullptr, sink); });
    const QList<QByteArray> parts = setting.split('/');
    QCOMPARE(B(text), B(G("没有设置提供此功能的网站，无法在线查询。请在数据文件夹的 deploy.ini 中填写网站地址（[")) +
                          parts[0] + B(G("] 一节的 ")) + parts[1] + B(G(" 项）。")));
    QVERIFY(sites_->Requests().empty());
}

// A site that cannot be reached, does not answer in time or answers a page without the
// tool's markers: one line says so and why, instead of empty boxes and bare prefixes.
void OnlineToolsTest::failingSiteGivesOneLine_data() {
    QTest::addColumn<Launch>("launch");
    QTest::addColumn<QString>("failure");
    const auto launches = [] {
        std::vector<std::pair<QByteArray, Launch>> rows;
        rows.emplace_back("constellation", [](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunConstellationMatch(c, h, G("白羊座"), G("双鱼座"), x, [done](const auto& o) { done(o.result); });
        });
        rows.emplace_back("zodiac", [](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunZodiacMatch(c, h, G("鼠"), G("猪"), x, [done](const auto& o) { done(o.text); });
        });
        rows.emplace_back("blood type", [](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunBloodTypeMatch(c, h, "A", "O", x, [done](const auto& o) { done(o.text); });
        });
        rows.emplace_back("boy or girl", [](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunBoyOrGirlPrediction(c, h, G("李娜"), "25", "3", x, [done](const auto& o) { done(o.text); });
        });
        rows.emplace_back("number", [](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunNumberReading(c, h, "12345", NumberKind::QQ, x, [done](const auto& o) { done(o.number); });
        });
        rows.emplace_back("fingerprint", [](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunFingerprintReading(c, h, "xxoox", x, [done](const auto& o) { done(o.code); });
        });
        rows.emplace_back("acrostic", [](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunAcrosticPoem(c, h, G("春华"), G("七言律诗"), G("藏头"), x, [done](const auto& o) { done(o.status); });
        });
        rows.emplace_back("name test", [](PageClient& c, const SiteHosts& h, QObject* x, auto done) {
            RunNameTest(c, h, G("王"), G("子轩"), NoVerdicts(), x, [done](const auto& o) { done(o.text); });
        });
        return rows;
    }();
    for (const auto& [name, launch] : launches)
        for (const char* failure : {"unreachable", "unmarked"})
            QTest::newRow(name + ", " + failure) << launch << QString(failure);
}

void OnlineToolsTest::failingSiteGivesOneLine() {
    QFETCH(Launch, launch);
    QFETCH(QString, failure);
    SiteHosts hosts = hosts_;
    std::string expected;
    if (failure == QLatin1String("unreachable")) {
        hosts = AllSitesAt("127.0.0.1:1");
        expected = UnreachableSiteText("127.0.0.1:1", "Connection refused");
    } else {
        sites_->UseUnmarkedPages();
        expected = UnreadableSiteText(sites_->host());
    }
    const std::string text = Await<std::string>([&](auto sink) { launch(*client_, hosts, nullptr, sink); });
    QCOMPARE(Utf(text), Utf(expected));
}

// A site too slow for the time limit is named with the reason; so is one the system could
// not reach. A page that came is no failure.
void OnlineToolsTest::siteFailureTexts() {
    const ToolRequest request = MakeToolRequest("127.0.0.1:8080", kSiteSettingC, "/yuce/snsn.asp", "a=1");
    PageResult timedOut;
    timedOut.timedOut = true;
    timedOut.body = TimeoutPageText();
    QCOMPARE(Utf(SiteFailureText(request, timedOut).value_or("")),
             QString("无法连接网站 127.0.0.1:8080（等待超时，网站没有回应）"));
    PageResult refused;
    refused.failure = "Connection refused";
    QCOMPARE(Utf(SiteFailureText(request, refused).value_or("")),
             QString("无法连接网站 127.0.0.1:8080（Connection refused）"));
    PageResult page;
    page.body = "<html></html>";
    QVERIFY(!SiteFailureText(request, page).has_value());
}

void OnlineToolsTest::constellation_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QByteArray>("detail");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("marked") << "marked" << B(G("星座配对结果：白羊座和双鱼座：配对指数80"))
                            << B(G("爱情建议\r\n多沟通")) << B(G("两人性格互补\r\n彼此包容"));
    QTest::newRow("only lower-case <br> becomes a line break")
        << "<span>返回首页</a></span>a<BR>b<br />c<br>d</div>" << B(G("星座配对结果：")) << B("a<BR>b<br />c\r\nd")
        << B("");
}

void OnlineToolsTest::constellation() {
    QFETCH(QString, page);
    QFETCH(QByteArray, result);
    QFETCH(QByteArray, detail);
    QFETCH(QByteArray, text);
    UsePage(page, "/starpd/index.asp");
    const auto match = Await<ConstellationMatch>(
        [&](auto sink) { RunConstellationMatch(*client_, hosts_, G("白羊座"), G("双鱼座"), nullptr, sink); });
    QCOMPARE(B(match.result), result);
    QCOMPARE(B(match.detail), detail);
    QCOMPARE(B(match.text), text);
}

void OnlineToolsTest::zodiac_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("marked") << "marked" << B(G("鼠  和  猪\r\n\r\n天作之合\r\n相敬如宾\r\n\r\n白头偕老\r\n"));
    QTest::newRow("headline missing, cells listed")
        << "<td valign=\"middle\">天作之合</td>" << B(G("\r\n\r\n天作之合\r\n"));
    QTest::newRow("headline only") << "><font color=#FF0000>鼠&nbsp;猪</font></td>" << B(G("鼠  猪\r\n"));
}

void OnlineToolsTest::zodiac() {
    QFETCH(QString, page);
    QFETCH(QByteArray, text);
    UsePage(page, "/shengxiaopeidui.asp");
    const auto match =
        Await<ZodiacMatch>([&](auto sink) { RunZodiacMatch(*client_, hosts_, G("鼠"), G("猪"), nullptr, sink); });
    QCOMPARE(B(match.text), text);
}

void OnlineToolsTest::zodiacOutputIsReplacedNotAppended() {
    const auto run = [&] {
        return Await<ZodiacMatch>(
            [&](auto sink) { RunZodiacMatch(*client_, hosts_, G("鼠"), G("猪"), nullptr, sink); });
    };
    const ZodiacMatch first = run();
    QCOMPARE(B(run().text), B(first.text));
    QCOMPARE(sites_->Requests().size(), std::size_t{2});
}

void OnlineToolsTest::bloodType_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("marked") << "marked" << B(G("配对血型：A型和O型\r\n\r\n配对指数：90分\r\n\r\n性格互补\r\n感情稳定"));
}

void OnlineToolsTest::bloodType() {
    QFETCH(QString, page);
    QFETCH(QByteArray, text);
    UsePage(page, "/xuexing/index.asp");
    const auto match =
        Await<BloodTypeMatch>([&](auto sink) { RunBloodTypeMatch(*client_, hosts_, "A", "O", nullptr, sink); });
    QCOMPARE(B(match.text), text);
}

void OnlineToolsTest::boyOrGirl_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("marked") << "marked" << B(G("生男孩的几率较大 \r\n仅供参考祝好运"));
}

void OnlineToolsTest::boyOrGirl() {
    QFETCH(QString, page);
    QFETCH(QByteArray, text);
    UsePage(page, "/yuce/snsn.asp");
    const auto prediction = Await<BoyOrGirlPrediction>(
        [&](auto sink) { RunBoyOrGirlPrediction(*client_, hosts_, G("李娜"), "25", "3", nullptr, sink); });
    QCOMPARE(B(prediction.text), text);
}

void OnlineToolsTest::numberReading_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QByteArray>("luck");
    QTest::addColumn<QByteArray>("personality");
    QTest::newRow("marked") << "marked" << B(G("您分析的号码：12345")) << B(G("号码吉凶分析：吉，大展鸿图"))
                            << B(G("主人个性分析：聪明好学"));
}

void OnlineToolsTest::numberReading() {
    QFETCH(QString, page);
    QFETCH(QByteArray, number);
    QFETCH(QByteArray, luck);
    QFETCH(QByteArray, personality);
    UsePage(page, "/yuce/hmjx.asp");
    const auto reading = Await<NumberReading>(
        [&](auto sink) { RunNumberReading(*client_, hosts_, "12345", NumberKind::QQ, nullptr, sink); });
    QCOMPARE(B(reading.number), number);
    QCOMPARE(B(reading.luck), luck);
    QCOMPARE(B(reading.personality), personality);
}

void OnlineToolsTest::fingerprint_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("codeTitle");
    QTest::addColumn<QByteArray>("codeLabel");
    QTest::addColumn<bool>("personalityChanged");
    QTest::addColumn<QByteArray>("personality");
    const QByteArray title = B(G("您的指纹代码为：\r\n"));
    const QByteArray error = B(G("指纹代码出错，请输入5个x或o的字母"));
    QTest::newRow("marked") << "marked" << B("xxoox") << title << B("xxoox") << true << B(G("性格开朗，乐于助人"));
    QTest::newRow("four letters: error, title emptied, reading kept")
        << "marked" << B("xoxo") << B("") << error << false << B("");
    QTest::newRow("five characters of any kind pass")
        << "marked" << B("12345") << title << B("12345") << true << B(G("性格开朗，乐于助人"));
}

void OnlineToolsTest::fingerprint() {
    QFETCH(QString, page);
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, codeTitle);
    QFETCH(QByteArray, codeLabel);
    QFETCH(bool, personalityChanged);
    QFETCH(QByteArray, personality);
    UsePage(page, "/yuce/zwsm.asp");
    const auto reading = Await<FingerprintReading>(
        [&](auto sink) { RunFingerprintReading(*client_, hosts_, code.toStdString(), nullptr, sink); });
    QCOMPARE(B(reading.codeTitle), codeTitle);
    QCOMPARE(B(reading.code), codeLabel);
    QCOMPARE(reading.personality.has_value(), personalityChanged);
    QCOMPARE(B(reading.personality.value_or("")), personality);
    QCOMPARE(sites_->RequestsTo("/yuce/zwsm.asp").size(), std::size_t{1});
}

void OnlineToolsTest::acrosticPoem_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("poem");
    QTest::addColumn<bool>("read");
    QTest::newRow("marked") << "marked" << B(G("春风拂面暖人心\r\n华灯初上照归人\r\n")) << true;
    QTest::newRow("items without the red span: nothing to read")
        << "<ul><li>春风</li><li>华灯</li></ul>" << B("") << false;
    QTest::newRow("red span in other letter case is not a poem line")
        << "<li><FONT style=\"color:red\">春</font>风</li>" << B("") << false;
}

void OnlineToolsTest::acrosticPoem() {
    QFETCH(QString, page);
    QFETCH(QByteArray, poem);
    QFETCH(bool, read);
    UsePage(page, "/baiduapp/cts.php");
    QCOMPARE(B(AcrosticWaitingText()), B(G("请稍后......")));
    const auto result = Await<AcrosticPoem>(
        [&](auto sink) { RunAcrosticPoem(*client_, hosts_, G("春华"), G("七言律诗"), G("藏头"), nullptr, sink); });
    QCOMPARE(B(result.poem), poem);
    QCOMPARE(B(result.status), read ? B(G("已完成")) : B(UnreadableSiteText(sites_->host())));
}

void OnlineToolsTest::nameTest_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("marked");
    QTest::newRow("marked") << "marked" << true;
}

void OnlineToolsTest::nameTest() {
    QFETCH(QString, page);
    QFETCH(bool, marked);
    UsePage(page, "/name2.php");
    const int ownScore = qiming::core::ScoreName(G("王子轩"), NoVerdicts());
    QVERIFY2(ownScore != 85, "the fixture needs a score that differs from the site's");
    const auto test = Await<NameTest>(
        [&](auto sink) { RunNameTest(*client_, hosts_, G("王"), G("子轩"), NoVerdicts(), nullptr, sink); });
    // Only the site's total score changes; the other 85 stays.
    const std::string expected =
        G("姓名：王子轩天格：5\r\n总评数理得分：") + std::to_string(ownScore) + G("分 吉\r\n说明：85岁长寿\r\n见网站");
    QVERIFY(marked);
    QCOMPARE(B(test.text), B(expected));
}

QTEST_GUILESS_MAIN(OnlineToolsTest)
#include "online_tools_test.moc"
