#include <QtTest>

#include <unordered_set>

#include "core/lookups.h"
#include "core/name.h"
#include "gbk_test_text.h"

using namespace qiming::core;

class NameTest : public QObject {
    Q_OBJECT
private slots:
    void hanziAreTheIdeographAreasOfGbk_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hanzi");
        QTest::newRow("level 1") << "王" << true;
        QTest::newRow("level 2") << "梓" << true;
        QTest::newRow("GBK/3") << "喆" << true;
        QTest::newRow("GBK/4") << "玥" << true;
        QTest::newRow("ideographic zero is a symbol") << "〇" << false;
        QTest::newRow("full-width digit") << "１" << false;
        QTest::newRow("full-width exclamation") << "！" << false;
        QTest::newRow("letter") << "a" << false;
        QTest::newRow("two characters") << "王子" << false;
        QTest::newRow("empty") << "" << false;
    }
    void hanziAreTheIdeographAreasOfGbk() {
        QFETCH(QString, text);
        QFETCH(bool, hanzi);
        const std::optional<Hanzi> c = Hanzi::FromGbk(Gbk(text));
        QCOMPARE(c.has_value(), hanzi);
        QCOMPARE(Hanzi::FromUtf8(text.toStdString()).has_value(), hanzi);
        if (hanzi) {
            QCOMPARE(Utf(c->Gbk()), text);
            QCOMPARE(QString::fromStdString(c->Utf8()), text);
        }
    }

    // Every code in an ideograph area round-trips, and the levels hold GB2312's counts.
    void everyCodeRoundTrips() {
        int hanzi = 0, gb2312 = 0, common = 0;
        for (unsigned code = 0x8140; code <= 0xFEFE; ++code) {
            const std::optional<Hanzi> c = Hanzi::FromCode(static_cast<std::uint16_t>(code));
            if (!c)
                continue;
            ++hanzi;
            gb2312 += c->IsGb2312() ? 1 : 0;
            common += c->IsCommon() ? 1 : 0;
            QCOMPARE(Hanzi::FromGbk(c->Gbk()), c);
        }
        QCOMPARE(hanzi, 6763 + 6080 + 8160);  // GB2312, GBK/3, GBK/4
        QCOMPARE(gb2312, 6763);
        QCOMPARE(common, 3755);
    }

    void textBecomesCharactersOnlyWhenEveryPieceIsOne() {
        QCOMPARE(HanziOfGbk(G("欧阳明月"))->size(), std::size_t{4});
        QVERIFY(!HanziOfGbk(G("王ab")));
        QVERIFY(!HanziOfGbk(G("王 明")));
        QCOMPARE(HanziOfGbk("")->size(), std::size_t{0});
        const std::vector<Hanzi> kept = HanziIn(G("王, ab明！"));
        QCOMPARE(Utf(GbkOf(kept)), QStringLiteral("王明"));
    }

    void fullNamesAreCutAsTheNumerologyCutsThem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("given");
        QTest::newRow("2") << "李娜"
                           << "李"
                           << "娜";
        QTest::newRow("3") << "王子轩"
                           << "王"
                           << "子轩";
        QTest::newRow("4") << "欧阳明月"
                           << "欧阳"
                           << "明月";
    }
    void fullNamesAreCutAsTheNumerologyCutsThem() {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(QString, given);
        const Expected<Name, NameProblem> name = ParseFullName(Gbk(text));
        QVERIFY(name.has_value());
        QCOMPARE(Utf(name->FamilyGbk()), family);
        QCOMPARE(Utf(name->GivenGbk()), given);
        QCOMPARE(Utf(name->Gbk()), text);
        QCOMPARE(QString::fromStdString(name->Utf8()), text);
        const NameParts parts = SplitFullName(name->Gbk());
        QCOMPARE(parts.family, name->FamilyGbk());
        QCOMPARE(parts.given, name->GivenGbk());
    }

    void textsThatAreNoNameAreRefusedWithTheReason_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("problem");
        QTest::newRow("digits") << "1234" << int(NameProblem::NotChinese);
        QTest::newRow("full-width marks") << "！！" << int(NameProblem::NotChinese);
        QTest::newRow("ideographic zeros") << "〇〇〇" << int(NameProblem::NotChinese);
        QTest::newRow("letters after") << "王ab" << int(NameProblem::NotChinese);
        QTest::newRow("empty") << "" << int(NameProblem::TooShort);
        QTest::newRow("one character") << "王" << int(NameProblem::TooShort);
        QTest::newRow("five characters") << "王子轩王子" << int(NameProblem::TooLong);
    }
    void textsThatAreNoNameAreRefusedWithTheReason() {
        QFETCH(QString, text);
        QFETCH(int, problem);
        const Expected<Name, NameProblem> name = ParseFullName(Gbk(text));
        QVERIFY(!name.has_value());
        QCOMPARE(int(name.error()), problem);
    }

    void namesAreMadeOnlyFromFittingParts() {
        const std::vector<Hanzi> one{H("王")}, two{H("子"), H("轩")}, three{H("子"), H("轩"), H("明")};
        QVERIFY(Name::Of(one, two));
        QVERIFY(Name::Of(two, one));
        QVERIFY(!Name::Of(one, three));
        QVERIFY(!Name::Of(three, one));
        QVERIFY(!Name::Of({}, two));
        QVERIFY(!Name::Of(one, {}));
        const std::vector<Hanzi> withEmpty{Hanzi{}};
        QVERIFY(!Name::Of(one, withEmpty));
    }

    // Names are values: equal by family and given parts, usable as keys.
    void namesCompareAndHashByTheirParts() {
        const Name a = *Name::Of(std::vector{H("欧"), H("阳")}, std::vector{H("明")});
        const Name b = *Name::FromFull(std::vector{H("欧"), H("阳"), H("明")});  // 1 + 2
        QCOMPARE(a.Gbk(), b.Gbk());
        QVERIFY(a != b);
        std::unordered_set<Name> set{a, b, a};
        QCOMPARE(set.size(), std::size_t{2});
        const ScoredName scored{a, 95};
        QVERIFY((ScoredName{a, 95} == scored));
        QVERIFY((ScoredName{a, 90} != scored));
    }
};

QTEST_APPLESS_MAIN(NameTest)
#include "name_test.moc"
