/*
 * Checks the display texts built from a CheckName result. QualityTextsOf gives per-character
 * meanings joined by ；, the source line with poet and title, a sound line ending in the tone
 * pattern, and hints that contain every warning text. SourceDetailText shows a found line with its
 * dynasty, or says why none was looked up or found.
 */
#include <QtTest>

#include "gbk_test_text.h"
#include "quality/quality_texts.h"

using namespace qiming::quality;

class QualityTextsTest : public QObject {
    Q_OBJECT
private slots:
    void textsOfASourcedName() {
        const QualityTexts texts = QualityTextsOf(CheckName(N("李幽兰")));
        QVERIFY(QString::fromStdString(texts.meaning).startsWith("幽："));
        QVERIFY(QString::fromStdString(texts.meaning).contains("；兰："));
        QCOMPARE(QString::fromStdString(texts.source), QString("时暧暧其将罢兮，结幽兰而延伫（屈原《离骚》）"));
        QVERIFY(QString::fromStdString(texts.sound).endsWith(" 仄平平"));
        QVERIFY(QString::fromStdString(texts.hints).contains("年代感重"));  // 兰 is a grandmothers' character
    }

    void hintsJoinEveryWarning() {
        const NameQuality quality = CheckName(N("王电策"));
        QVERIFY(!quality.warnings.empty());
        const QString hints = QString::fromStdString(QualityTextsOf(quality).hints);
        // Each warning's text must appear in hints, so no warning is dropped from the display.
        for (const Warning& w : quality.warnings)
            QVERIFY(hints.contains(QString::fromStdString(w.text)));
    }

    void sourceDetail_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("detail");
        QTest::newRow("line, dynasty, poet, title") << "李幽兰"
                                                    << "时暧暧其将罢兮，结幽兰而延伫\n——先秦·屈原《离骚》";
        QTest::newRow("no line holds both")
            << "王子轩"
            << "没有找到出处：诗经、楚辞、唐诗三百首、宋词三百首里没有一句同时含有名中的两个字。";
        // With one given character no lookup is made, and the detail says so instead of giving the
        // no-line message.
        QTest::newRow("one given character") << "王维"
                                             << "没有找到出处：只为两个字的名查找出处。";
    }
    void sourceDetail() {
        QFETCH(QString, name);
        QFETCH(QString, detail);
        QCOMPARE(QString::fromStdString(SourceDetailText(CheckName(N(name)))), detail);
    }
};

QTEST_APPLESS_MAIN(QualityTextsTest)
#include "quality_texts_test.moc"
