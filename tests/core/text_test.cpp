#include <QtTest>

#include "core/text.h"
#include "gbk_test_text.h"

using namespace qiming::core;

class TextTest : public QObject {
    Q_OBJECT
private slots:
    void roundTripsChineseAndAscii() {
        const std::string utf8 = "王子轩 abc：";
        auto gbk = TryUtf8ToGbk(utf8);
        QVERIFY(gbk);
        QCOMPARE(gbk->size(), std::size_t(2 * 3 + 1 + 3 + 2));
        QCOMPARE(*gbk, std::string("\xCD\xF5\xD7\xD3\xD0\xF9 abc\xA3\xBA"));
        QCOMPARE(TryGbkToUtf8(*gbk).value(), utf8);
    }

    void rejectsWhatGbkCannotHold_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("invalid utf-8") << QByteArray("\xE7\x8E", 2);
        QTest::newRow("lone continuation") << QByteArray("a\x80z");
        QTest::newRow("emoji") << QByteArray("王\xF0\x9F\x98\x80");
        QTest::newRow("hangul") << QByteArray("한");
    }
    void rejectsWhatGbkCannotHold() {
        QFETCH(QByteArray, utf8);
        QVERIFY(!TryUtf8ToGbk(utf8.toStdString()));
        // The lossy form keeps what it can.
        QVERIFY(Utf8ToGbk(utf8.toStdString()).size() <= std::size_t(utf8.size()));
    }

    // One encoder kept across texts answers as a fresh conversion each time, also right
    // after a text it had to refuse half-way.
    void encoderKeptOpenMatchesOneShotConversion() {
        Utf8ToGbkEncoder encoder;
        const char* texts[] = {"王子轩 abc：", "王\xF0\x9F\x98\x80", "轩", "\xE7\x8E", "a\x80z", "한", "",
                               "床前明月光"};
        for (const char* text : texts)
            QCOMPARE(encoder.TryEncode(text), TryUtf8ToGbk(text));
    }

    void lossyConversionKeepsTheConvertibleRest() { QCOMPARE(Utf(Utf8ToGbk("王\xF0\x9F\x98\x80轩")), QString("王轩")); }

    void splitsIntoCharacters() {
        auto parts = SplitGbkCharacters(Gbk("王a子 "));
        QCOMPARE(parts.size(), std::size_t(4));
        QCOMPARE(parts[0], Gbk("王"));
        QCOMPARE(parts[1], std::string("a"));
        QCOMPARE(parts[3], std::string(" "));
        // A dangling lead byte at the end is a character of its own.
        QCOMPARE(SplitGbkCharacters(std::string("a\xCD")).size(), std::size_t(2));
    }

    void convertsWidth_data() {
        QTest::addColumn<QString>("half");
        QTest::addColumn<QString>("full");
        QTest::newRow("letters and digits") << "Ab9"
                                            << "Ａｂ９";
        QTest::newRow("blank") << "a b"
                               << "ａ\u3000ｂ";
        QTest::newRow("punctuation") << "!?"
                                     << "！？";
        QTest::newRow("chinese unchanged") << "王,子"
                                           << "王，子";
    }
    void convertsWidth() {
        QFETCH(QString, half);
        QFETCH(QString, full);
        QCOMPARE(Utf(ToFullWidth(Gbk(half))), full);
        QCOMPARE(Utf(ToHalfWidth(Gbk(full))), half);
    }

    void searchesCharacterAligned_data() {
        QTest::addColumn<QByteArray>("haystack");
        QTest::addColumn<QByteArray>("needle");
        QTest::addColumn<int>("position");
        // 啊 = B0 A1, 阿 = B0 A2: the bytes A1 B0 sit across their boundary.
        QTest::newRow("whole character") << QByteArray("\xB0\xA1\xB0\xA2") << QByteArray("\xB0\xA2") << 2;
        QTest::newRow("across a boundary") << QByteArray("\xB0\xA1\xB0\xA2") << QByteArray("\xA1\xB0") << -1;
        QTest::newRow("after one-byte characters") << QByteArray("\r*\xB0\xA1") << QByteArray("\xB0\xA1") << 2;
        QTest::newRow("empty needle") << QByteArray("ab") << QByteArray() << 0;
        QTest::newRow("empty haystack") << QByteArray() << QByteArray() << -1;
        QTest::newRow("case-sensitive") << QByteArray("hanzi") << QByteArray("H") << -1;
    }
    void searchesCharacterAligned() {
        QFETCH(QByteArray, haystack);
        QFETCH(QByteArray, needle);
        QFETCH(int, position);
        std::size_t found = FindCharacterAligned(haystack.toStdString(), needle.toStdString());
        QCOMPARE(found == std::string::npos ? -1 : int(found), position);
    }
};

QTEST_APPLESS_MAIN(TextTest)
#include "text_test.moc"
