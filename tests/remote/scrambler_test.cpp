// The scrambler of the query protocol: codes, keys, the empty text, and the unscrambling
// the service does.
#include <QTest>

#include "core/text.h"
#include "remote/scrambler.h"

using namespace qiming;

class ScramblerTest : public QObject {
    Q_OBJECT
private slots:
    void scramble_data();
    void scramble();
    void keyListNumbers_data();
    void keyListNumbers();
    void unscrambleRoundTrip_data();
    void unscrambleRoundTrip();
    void unscrambleRefusesBadText_data();
    void unscrambleRefusesBadText();
};

// Each one-byte character becomes its code XOR the key at its position, in decimal and ended by
// 'A'. Keys are used per character and cycle after six. For example, '2' is 50, 50 XOR 1 = 51 and
// 50 XOR 2 = 48. A two-byte GBK character gives one signed 16-bit number: 中 is -10544, and XOR 17
// gives -10559. The key "09" reads as 9, so 50 XOR 9 = 59.
void ScramblerTest::scramble_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keyList");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty text") << ""
                                << "17,42,08,63,25,91"
                                << "";
    QTest::newRow("one-byte characters use keys in turn") << "22"
                                                          << "01,02,03,04,05,06"
                                                          << "51A48A";
    QTest::newRow("seventh character takes the first key again") << "aaaaaaa"
                                                                 << "01,02,03,04,05,06"
                                                                 << "96A99A98A101A100A103A96A";
    QTest::newRow("code equal to its key gives 0") << "A"
                                                   << "65,00,00,00,00,00"
                                                   << "0A";
    QTest::newRow("中 is -10544 before the key") << "中"
                                                 << "00,00,00,00,00,00"
                                                 << "-10544A";
    QTest::newRow("two-byte character stays negative") << "中"
                                                       << "17,42,08,63,25,91"
                                                       << "-10559A";
    QTest::newRow("leading zero of a key") << "2"
                                           << "09,42,08,63,25,91"
                                           << "59A";
}

void ScramblerTest::scramble() {
    QFETCH(QString, text);
    QFETCH(QString, keyList);
    QFETCH(QString, expected);
    // The text is converted to GBK first, because the codes are those of GBK bytes.
    const std::string gbk = core::Utf8ToGbk(text.toStdString());
    QCOMPARE(QString::fromStdString(remote::ScrambleText(gbk, keyList.toStdString())), expected);
}

// A piece that is not a number becomes key 0. An empty list still yields one key, 0, which leaves
// codes unchanged.
void ScramblerTest::keyListNumbers_data() {
    QTest::addColumn<QString>("keyList");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("six keys") << "17,42,08,63,25,91" << QList<int>{17, 42, 8, 63, 25, 91};
    QTest::newRow("a piece that is no number counts as 0") << "5,x,7" << QList<int>{5, 0, 7};
    QTest::newRow("empty list is the single key 0") << "" << QList<int>{0};
}

void ScramblerTest::keyListNumbers() {
    QFETCH(QString, keyList);
    QFETCH(QList<int>, expected);
    const std::vector<int> keys = remote::ParseKeyList(keyList.toStdString());
    QCOMPARE(QList<int>(keys.begin(), keys.end()), expected);
}

// These rows cover the time prefix with its two-byte separator, Chinese text with doubled quotes,
// and a bare action code.
void ScramblerTest::unscrambleRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("statement") << "13:5:0☆々☆select zuo from zuo where  n_id=6";
    QTest::newRow("Chinese title with quotes") << "select content from poem where  title like '%静夜''思%'";
    QTest::newRow("action") << "2";
}

void ScramblerTest::unscrambleRoundTrip() {
    QFETCH(QString, text);
    const std::string gbk = core::Utf8ToGbk(text.toStdString());
    const std::string keys = "17,42,08,63,25,91";
    const auto back = remote::UnscrambleText(remote::ScrambleText(gbk, keys), keys);
    QVERIFY(back.has_value());
    QCOMPARE(*back, gbk);
}

// Unscrambling refuses a number not ended by 'A', non-digits, an empty number, a value beyond 16
// bits, and a 16-bit value whose bytes form no GBK character.
void ScramblerTest::unscrambleRefusesBadText_data() {
    QTest::addColumn<QString>("scrambled");
    QTest::newRow("number without A") << "51A48";
    QTest::newRow("letters") << "51AxyA";
    QTest::newRow("empty number") << "AA";
    QTest::newRow("beyond 16 bits") << "70000A";
    QTest::newRow("no GBK character") << "-32768A";
    QTest::newRow("plain SQL") << "select * from sys";
}

void ScramblerTest::unscrambleRefusesBadText() {
    QFETCH(QString, scrambled);
    QVERIFY(!remote::UnscrambleText(scrambled.toStdString(), "01,02,03,04,05,06").has_value());
}

QTEST_APPLESS_MAIN(ScramblerTest)
#include "scrambler_test.moc"
