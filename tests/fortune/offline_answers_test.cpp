// The offline answers of the online tools: each starts with the offline notice and holds
// what the program's own tables and computations give for the typed values.
#include <QTest>

#include "core/five_grids.h"
#include "fortune/offline_answers.h"
#include "gbk_test_text.h"

using namespace qiming;
using namespace qiming::fortune;

namespace {

// A texts source with the one 81-number record the tests read.
class OneNumberTexts final : public core::NumerologyTexts {
public:
    // Only the number 24 has a record here; every other number gets nothing, as if the tables
    // lacked it.
    std::optional<core::NumberMeaning> N81Record(int number) const override {
        if (number != 24)
            return std::nullopt;
        return core::NumberMeaning{"掘藏得金之数", "大吉", "财富、成功", "白手起家，财源广进。"};
    }
    // Three-talents lookups always come back empty from this source.
    std::optional<core::ThreeTalentsText> ThreeTalentsRecord(std::string_view) const override { return std::nullopt; }
};

// Converts the GBK text to UTF-8 and keeps what comes before the first CRLF; text without a CRLF
// is returned whole.
QString FirstLine(const std::string& gbk) { return Utf(gbk).section(QStringLiteral("\r\n"), 0, 0); }

}  // namespace

class OfflineAnswersTest : public QObject {
    Q_OBJECT
private slots:
    void matchingTools();
    void boyOrGirlFollowsTheChart();
    void numberReadingUsesTheLastFourDigits_data();
    void numberReadingUsesTheLastFourDigits();
    void numberReadingTexts();
    void fingerprintCounts_data();
    void fingerprintCounts();
    void nameTestHasTheProgramsScore();
};

// Each matching tool's offline answer starts with the offline notice line. An unknown blood type
// such as C gives a text saying it has none, rather than a pairing.
void OfflineAnswersTest::matchingTools() {
    const web::ConstellationMatch stars = OfflineConstellationMatch(G("白羊座"), G("狮子座"));
    QCOMPARE(FirstLine(stars.result), QStringLiteral("以下为本机离线结果"));
    QVERIFY(Utf(stars.result).contains(QStringLiteral("星座配对结果：极佳")));
    QVERIFY(!stars.text.empty());

    const QString zodiac = Utf(OfflineZodiacMatch(G("鼠"), G("牛")).text);
    QCOMPARE(zodiac.section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("以下为本机离线结果"));
    QVERIFY2(zodiac.contains(QStringLiteral("上等婚配")) && zodiac.contains(QStringLiteral("六合")),
             qPrintable(zodiac));

    const QString blood = Utf(OfflineBloodTypeMatch("O", "A").text);
    QVERIFY2(blood.contains(QStringLiteral("配对血型：O型 与 A型：极佳")), qPrintable(blood));

    QVERIFY(Utf(OfflineBloodTypeMatch("C", "A").text).contains(QStringLiteral("没有")));
}

// Month 3 is one of the boy months for age 31 and month 4 is not. An empty name falls back to the
// greeting for 网友, and age 50 gets the 18到45岁 range message instead of a prediction.
void OfflineAnswersTest::boyOrGirlFollowsTheChart() {
    // Age 31: boy months this year 一月 三月 十二月.
    const QString boy = Utf(OfflineBoyOrGirl(G("李华"), "31", "3").text);
    QVERIFY2(boy.contains(QStringLiteral("亲爱的李华,你好")) && boy.contains(QStringLiteral("生男孩")),
             qPrintable(boy));
    QVERIFY(boy.contains(QStringLiteral("今年 一月 三月 十二月")));
    const QString girl = Utf(OfflineBoyOrGirl("", "31", "4").text);
    QVERIFY2(girl.contains(QStringLiteral("亲爱的网友,你好")) && girl.contains(QStringLiteral("生女孩")),
             qPrintable(girl));
    QVERIFY(Utf(OfflineBoyOrGirl("", "50", "4").text).contains(QStringLiteral("18到45岁")));
}

// Only digits count and the last four are taken modulo 80, with a remainder of 0 reported as 80.
// Fewer than four digits are used as they stand, and no digits give 0. For example, QQ 1 0 0 0 1
// leaves 10001, whose last four digits 0001 give 1.
void OfflineAnswersTest::numberReadingUsesTheLastFourDigits_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("expected");
    QTest::newRow("mobile") << "138 0013 8024" << 24;               // 8024 mod 80 = 24
    QTest::newRow("remainder 0 counts as 80") << "12345680" << 80;  // 5680 = 71 × 80
    QTest::newRow("short number") << "57" << 57;
    QTest::newRow("blanks and letters") << "QQ 1 0 0 0 1" << 1;  // 0001
    QTest::newRow("no digits") << "abc" << 0;
}

void OfflineAnswersTest::numberReadingUsesTheLastFourDigits() {
    QFETCH(QString, number);
    QFETCH(int, expected);
    // The function takes GBK bytes, so the UTF-16 test value is converted first.
    QCOMPARE(NumberReadingNumber(Gbk(number)), expected);
}

void OfflineAnswersTest::numberReadingTexts() {
    const OneNumberTexts texts;
    // The last four digits 8024 leave 24 modulo 80, the one number OneNumberTexts has a record
    // for.
    const web::NumberReading reading = OfflineNumberReading("13800138024", &texts);
    QCOMPARE(FirstLine(reading.number), QStringLiteral("以下为本机离线结果"));
    QVERIFY(Utf(reading.number).contains(QStringLiteral("对应数理24")));
    QVERIFY(Utf(reading.luck).startsWith(QStringLiteral("号码吉凶分析：第24数理，大吉")));
    // The personality line is the prefix followed by the record's fourth field, with nothing
    // added.
    QCOMPARE(Utf(reading.personality), QStringLiteral("主人个性分析：白手起家，财源广进。"));
    // Without texts the luck category alone.
    QVERIFY(Utf(OfflineNumberReading("13800138024", nullptr).luck).contains(QStringLiteral("第24数理，")));
}

// Counts of o, in either case, choose the verse. The four-letter code and the code containing a
// letter other than o or x both give the error text.
void OfflineAnswersTest::fingerprintCounts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two whorls") << "ooxxxxxxxx"
                                << "二斗富";
    QTest::newRow("no whorl") << "xxxxx"
                              << "十指全箕";
    QTest::newRow("capitals count") << "OOOOOOOOOO"
                                    << "九斗十斗享清福";
    QTest::newRow("four letters") << "oxox"
                                  << "指纹代码出错";
    QTest::newRow("other letters") << "oxoxa"
                                   << "指纹代码出错";
}

void OfflineAnswersTest::fingerprintCounts() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    const web::FingerprintReading reading = OfflineFingerprintReading(Gbk(code));
    // The expected text may come from the code line or the optional personality line, so both are
    // searched; an empty personality adds nothing.
    const QString shown = Utf(reading.code) + Utf(reading.personality.value_or(""));
    QVERIFY2(shown.contains(expected), qPrintable(shown));
    // The code title is the same fixed text whatever code is typed.
    QCOMPARE(Utf(reading.codeTitle), Utf(web::FingerprintCodeTitle()));
}

void OfflineAnswersTest::nameTestHasTheProgramsScore() {
    const core::ThreeTalentsTable noVerdicts;
    // With an empty verdict table this is the score the offline name test is expected to report.
    const int score = core::ScoreName(G("王子轩"), noVerdicts);
    const QString test =
        Utf(OfflineNameTest(G("王"), G("子轩"), {"2014", "03", "08", "09", "05"}, nullptr, noVerdicts).text);
    QCOMPARE(test.section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("以下为本机离线结果"));
    QVERIFY2(test.contains(QStringLiteral("总评数理得分：%1分").arg(score)), qPrintable(test));
    QVERIFY(test.contains(QStringLiteral("喜用五行")));
    // With no birth values the answer says there is no birth time instead of leaving the part out.
    const QString noBirth = Utf(OfflineNameTest(G("王"), G("子轩"), {}, nullptr, noVerdicts).text);
    QVERIFY(noBirth.contains(QStringLiteral("没有出生时间")));
}

QTEST_GUILESS_MAIN(OfflineAnswersTest)
#include "offline_answers_test.moc"
