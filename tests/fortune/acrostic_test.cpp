// The acrostic composed from the poem corpus: through the query service on the fixture
// poem database, every line holds its typed character at the chosen place, is a real line
// of a corpus poem and carries that poem's poet and title; no two lines share a poem; a
// character without a fitting line gets a clear message.
#include <QTemporaryDir>
#include <QTest>

#include <set>

#include "core/text.h"

#include "fixture_database.h"
#include "fortune/acrostic.h"
#include "fortune/offline_answers.h"
#include "queryd/embedded_service.h"
#include "queryd/service_endpoint.h"
#include "remote/query_service.h"

using namespace qiming;
using namespace qiming::fortune;

namespace {

constexpr char kKeys[] = "17,42,08,63,25,91";

// The fixture's poems as (poet, title) → text, to check each line against.
const std::map<std::pair<std::string, std::string>, std::string>& FixturePoems() {
    static const std::map<std::pair<std::string, std::string>, std::string> poems = {
        {{"李白", "静夜思"}, "床前明月光，疑是地上霜。<br>举头望明月，低头思故乡。"},
        {{"李白", "独坐敬亭山"}, "众鸟高飞尽，孤云独去闲。<br>相看两不厌，只有敬亭山。"},
        {{"杜甫", "春夜喜雨"}, "好雨知时节，当春乃发生。"},
        {{"苏轼", "水调歌头"}, "明月几时有？把酒问青天。"},
    };
    return poems;
}

}  // namespace

Q_DECLARE_METATYPE(HiddenPlace)

class AcrosticTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void requestOfTheToolsTexts();
    void poemLines();
    void linesFromTheCorpus_data();
    void linesFromTheCorpus();
    void noLineFits();

private:
    std::vector<AcrosticLine> Compose(const AcrosticRequest& request);

    QTemporaryDir dir_;
    std::unique_ptr<queryd::EmbeddedQueryService> service_;
    std::unique_ptr<remote::QueryService> client_;
};

void AcrosticTest::initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(queryd::testing::WriteFixtureDatabase(dir_.filePath(queryd::kPoemsFileName)));
    service_ = queryd::StartEmbeddedQueryService(dir_.filePath(queryd::kPoemsFileName), kKeys);
    QVERIFY(service_);
    client_ = std::make_unique<remote::QueryService>();
    client_->SetQueryKeyList(kKeys);
    std::optional<bool> connected;
    client_->ConnectQueryService(service_->BaseUrl(), "zororardata.asp", this, [&](bool ok) { connected = ok; });
    QTRY_VERIFY(connected.has_value());
    QVERIFY(*connected);
}

std::vector<AcrosticLine> AcrosticTest::Compose(const AcrosticRequest& request) {
    std::optional<std::vector<AcrosticLine>> lines;
    ComposeAcrosticFromService(*client_, request, this,
                               [&](const std::vector<AcrosticLine>& composed) { lines = composed; });
    if (!QTest::qWaitFor([&] { return lines.has_value(); }, 10000))
        return {};
    return *lines;
}

void AcrosticTest::requestOfTheToolsTexts() {
    const AcrosticRequest request = AcrosticRequestOf("床 a众", "五言绝句", "藏尾");
    QCOMPARE(request.characters, (std::vector<std::string>{"床", "众"}));
    QCOMPARE(request.lineLength, 5);
    QCOMPARE(request.place, HiddenPlace::Tail);
    QCOMPARE(AcrosticRequestOf("床", "七言律诗", "藏中").place, HiddenPlace::Middle);
    QCOMPARE(AcrosticRequestOf("床", "七言律诗", "").lineLength, 7);
    QCOMPARE(AcrosticRequestOf("床", "七言律诗", "").place, HiddenPlace::Head);
}

void AcrosticTest::poemLines() {
    QCOMPARE(PoemLines("床前明月光，疑是地上霜。<BR>举头望明月"),
             (std::vector<std::string>{"床前明月光", "疑是地上霜", "举头望明月"}));
}

void AcrosticTest::linesFromTheCorpus_data() {
    QTest::addColumn<QString>("characters");
    QTest::addColumn<HiddenPlace>("place");
    QTest::newRow("head") << "床众好" << HiddenPlace::Head;
    QTest::newRow("tail") << "光闲生" << HiddenPlace::Tail;
    QTest::newRow("middle") << "明高知" << HiddenPlace::Middle;
}

void AcrosticTest::linesFromTheCorpus() {
    QFETCH(QString, characters);
    QFETCH(HiddenPlace, place);
    const AcrosticRequest request = AcrosticRequestOf(characters.toStdString(), "五言绝句",
                                                      place == HiddenPlace::Head   ? "藏头"
                                                      : place == HiddenPlace::Tail ? "藏尾"
                                                                                   : "藏中");
    const std::vector<AcrosticLine> lines = Compose(request);
    QCOMPARE(static_cast<qsizetype>(lines.size()), characters.size());
    std::set<std::pair<std::string, std::string>> poems;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const AcrosticLine& line = lines[static_cast<std::size_t>(i)];
        const QString text = QString::fromStdString(line.line);
        QCOMPARE(text.size(), 5);
        const qsizetype at = place == HiddenPlace::Head ? 0 : place == HiddenPlace::Tail ? 4 : 2;
        QCOMPARE(text.at(at), characters.at(i));
        const auto poem = FixturePoems().find({line.poet, line.title});
        QVERIFY2(poem != FixturePoems().end(), (line.poet + line.title).c_str());
        QVERIFY2(poem->second.find(line.line) != std::string::npos, line.line.c_str());
        QVERIFY2(poems.insert({line.poet, line.title}).second, "two lines from one poem");
    }
    const QString shown = QString::fromStdString(AcrosticText(lines));
    QVERIFY2(shown.contains(QStringLiteral("——") + QString::fromStdString(lines[0].poet) + "《" +
                            QString::fromStdString(lines[0].title) + "》"),
             qPrintable(shown));
    QCOMPARE(QString::fromStdString(AcrosticStatus(request, lines)), QStringLiteral("已完成"));
}

void AcrosticTest::noLineFits() {
    // 光 and 霜 end lines of the same poem only; 鹤 is in no poem.
    const AcrosticRequest request = AcrosticRequestOf("光霜鹤", "五言绝句", "藏尾");
    const std::vector<AcrosticLine> lines = Compose(request);
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(lines[0].line, std::string("床前明月光"));
    QVERIFY(lines[1].line.empty());
    QVERIFY(lines[2].line.empty());
    const QString shown = QString::fromStdString(AcrosticText(lines));
    QVERIFY2(shown.contains(QStringLiteral("“霜”：诗库中没有合适的诗句")), qPrintable(shown));
    QCOMPARE(QString::fromStdString(AcrosticStatus(request, lines)),
             QStringLiteral("已完成；诗库中没有能藏“霜鹤”的5字诗句"));
    QCOMPARE(QString::fromStdString(AcrosticStatus(AcrosticRequestOf("", "五言绝句", "藏头"), {})),
             QStringLiteral("请输入要藏的汉字"));
    const web::AcrosticPoem poem = OfflineAcrosticPoem(request, lines);
    QVERIFY(QString::fromStdString(core::GbkToUtf8(poem.poem))
                .startsWith(QStringLiteral("以下为本机离线结果\r\n床前明月光")));
}

QTEST_GUILESS_MAIN(AcrosticTest)
#include "acrostic_test.moc"
