// The HTML line breaks of the database texts, per field.
#include <QtTest>

#include "data/html_breaks.h"

using qiming::data::BreakField;
using qiming::data::ReplaceHtmlBreaks;

Q_DECLARE_METATYPE(qiming::data::BreakField)

class HtmlBreaksTest : public QObject {
    Q_OBJECT

private slots:
    void replace_data() {
        QTest::addColumn<BreakField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const auto explanation = BreakField::ThreeTalentsExplanation;
        const auto summary = BreakField::NumberSummary;
        const auto detail = BreakField::NumberDetail;
        QTest::newRow("explanation BR") << explanation << "甲<BR>乙"
                                        << "甲\r\n乙";
        QTest::newRow("explanation lower case") << explanation << "甲<br>乙<Br>丙"
                                                << "甲\r\n乙\r\n丙";
        QTest::newRow("explanation xhtml break") << explanation << "甲<br />乙<BR />丙"
                                                 << "甲\r\n乙\r\n丙";
        QTest::newRow("explanation without breaks") << explanation << "甲乙"
                                                    << "甲乙";
        QTest::newRow("summary lower case") << summary << "大吉<br>之数"
                                            << "大吉\r\n之数";
        QTest::newRow("summary keeps xhtml break") << summary << "甲<br />乙"
                                                   << "甲<br />乙";
        QTest::newRow("detail removes breaks") << detail << "<BR>甲<br>乙<bR>"
                                               << "甲乙";
        QTest::newRow("detail keeps xhtml break") << detail << "甲<br />乙"
                                                  << "甲<br />乙";
        QTest::newRow("empty") << explanation << ""
                               << "";
    }
    void replace() {
        QFETCH(BreakField, field);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ReplaceHtmlBreaks(text, field), expected);
    }
};

QTEST_GUILESS_MAIN(HtmlBreaksTest)
#include "html_breaks_test.moc"
