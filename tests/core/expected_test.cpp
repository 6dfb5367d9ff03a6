#include <QtTest>

#include <string>

#include "core/expected.h"

using qiming::core::Expected;
using qiming::core::Unexpected;

namespace {

Expected<int> Half(int number) {
    if (number % 2 != 0)
        return Unexpected{std::to_string(number) + " is odd"};
    return number / 2;
}

Expected<void> Check(bool fine) {
    if (!fine)
        return Unexpected{"not fine"};
    return {};
}

}  // namespace

class ExpectedTest : public QObject {
    Q_OBJECT
private slots:
    void valueOrReason() {
        const auto half = Half(8);
        QVERIFY(half);
        QCOMPARE(*half, 4);
        const auto odd = Half(7);
        QVERIFY(!odd.has_value());
        QCOMPARE(odd.error(), std::string("7 is odd"));
    }

    void nothingOrReason() {
        QVERIFY(Check(true));
        QVERIFY(!Check(false));
        QCOMPARE(Check(false).error(), std::string("not fine"));
    }

    // A value of the reason's own type is still a value, never taken for a failure.
    void aTextValueIsNotAReason() {
        const Expected<std::string> text = std::string("reason-like text");
        QVERIFY(text);
        QCOMPARE(*text, std::string("reason-like text"));
        QCOMPARE(text->size(), std::size_t(16));
    }
};

QTEST_APPLESS_MAIN(ExpectedTest)
#include "expected_test.moc"
