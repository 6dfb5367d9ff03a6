/*
 * Runs CheckName end to end on whole names. It covers the reading chosen for polyphonic
 * characters; homophone, meaning, famous-person, sound and popularity warnings; the classical
 * source found; and how QualityOf blends the part scores. Each test builds a NameQuality and
 * inspects its reading, tones, warnings, parts, meanings or source. The file named by
 * QIMING_CHECK_EXAMPLES drives the broadest homophone check. Warning texts are joined into the
 * failure messages, so a failing row shows every warning the name got.
 */
#include <QtTest>

#include <QFile>

#include <algorithm>

#include "gbk_test_text.h"
#include "quality/name_check.h"

using namespace qiming::quality;

namespace {

// True when some warning has this kind and, if word is non-empty, exactly this word. An empty word
// matches any warning of the kind, which is how the must-not-warn checks ask about the kind alone.
bool HasWarning(const NameQuality& quality, WarningKind kind, const std::string& word = {}) {
    return std::any_of(quality.warnings.begin(), quality.warnings.end(),
                       [&](const Warning& w) { return w.kind == kind && (word.empty() || w.word == word); });
}

// Joins the warning texts with " | " for failure messages and for substring checks; it gives an
// empty string when there are no warnings.
QString WarningTexts(const NameQuality& quality) {
    QStringList texts;
    for (const Warning& w : quality.warnings)
        texts << QString::fromStdString(w.text);
    return texts.join(QStringLiteral(" | "));
}

}  // namespace

class NameCheckTest : public QObject {
    Q_OBJECT
private slots:
    // Reading is space-separated, tone-numbered syllables. 乐, 单 and 查 read one way as a family
    // name and another in a given name. 华建华 reads 华 both ways in one name, by position.
    void readingsOfPolyphonesInPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reading");
        QTest::newRow("乐 as a family name") << "乐毅"
                                             << "yue4 yi4";
        QTest::newRow("乐 in a given name") << "王乐天"
                                            << "wang2 le4 tian1";
        QTest::newRow("长 in a given name") << "李长安"
                                            << "li3 chang2 an1";
        QTest::newRow("长 at the end") << "王思长"
                                       << "wang2 si1 chang2";
        QTest::newRow("单 as a family name") << "单田芳"
                                             << "shan4 tian2 fang1";
        QTest::newRow("曾 as a family name") << "曾国藩"
                                             << "zeng1 guo2 fan1";
        QTest::newRow("查 as a family name") << "查良镛"
                                             << "zha1 liang2 yong1";
        QTest::newRow("华 both ways") << "华建华"
                                      << "hua4 jian4 hua2";
        QTest::newRow("compound family name") << "欧阳明月"
                                              << "ou1 yang2 ming2 yue4";
    }
    void readingsOfPolyphonesInPlace() {
        QFETCH(QString, name);
        QFETCH(QString, reading);
        // The whole reading string is compared, so any change in spacing or tone notation fails
        // every row.
        QCOMPARE(QString::fromStdString(CheckName(N(name)).reading), reading);
    }

    // Every name of the fixture the homophone check must flag names the word it sounds like;
    // the names it must leave alone (poets, well-loved names) get no homophone warning.
    // (Their characters are judged apart: 范仲淹's 淹 reads as drowning to parents today.)
    void checkExamplesFixture() {
        // QIMING_CHECK_EXAMPLES must be defined by the build as the fixture's path; open fails the
        // test if the file is absent.
        QFile file(QStringLiteral(QIMING_CHECK_EXAMPLES));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int flagged = 0, ok = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            // cols[0] is the name, cols[1] is the verdict and, on flag lines, cols[2] is the word.
            // These are indexed without a length check, so every line needs two columns and flag
            // lines three.
            const QStringList cols = line.split(u'\t');
            const NameQuality quality = CheckName(N(cols[0]));
            if (cols[1] == QStringLiteral("flag")) {
                ++flagged;
                // The warning must name the listed word, not just any homophone.
                QVERIFY2(HasWarning(quality, WarningKind::Homophone, cols[2].toStdString()),
                         qPrintable(cols[0] + QStringLiteral(" should sound like ") + cols[2] + u' ' +
                                    WarningTexts(quality)));
            } else {
                ++ok;
                // Any verdict other than flag counts as must-not-warn.
                QVERIFY2(!HasWarning(quality, WarningKind::Homophone),
                         qPrintable(cols[0] + u' ' + WarningTexts(quality)));
            }
        }
        // Both counts must be positive, so an empty or misread fixture cannot pass.
        QVERIFY(flagged > 0 && ok > 0);
    }

    // These need more than plain matching. 朱逸群 matches 猪一群 only once 一 takes its spoken tone. 马彤
    // and 赵思远 match with different tones.
    void moreJokeNamesAreLeftOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("word");
        QTest::newRow("杜子腾") << "杜子腾"
                                << "肚子疼";
        QTest::newRow("史珍香") << "史珍香"
                                << "屎真香";
        QTest::newRow("范统") << "范统"
                              << "饭桶";
        QTest::newRow("朱逸群, 一 as spoken") << "朱逸群"
                                              << "猪一群";
        QTest::newRow("马彤, other tone, vulgar") << "马彤"
                                                  << "马桶";
        QTest::newRow("赵思远, other tones, death") << "赵思远"
                                                    << "找死";
    }
    void moreJokeNamesAreLeftOut() {
        QFETCH(QString, name);
        QFETCH(QString, word);
        const NameQuality quality = CheckName(N(name));
        QVERIFY2(HasWarning(quality, WarningKind::Homophone, word.toStdString()), qPrintable(WarningTexts(quality)));
        // Every row here also sets flagged, the other-tone matches included.
        QVERIFY(quality.flagged);
    }

    // A tone-for-tone match gets kStrongHomophonePenalty and a match differing in one tone gets
    // kWeakHomophonePenalty. 范统's first warning is expected to be the homophone one, with text
    // opening 读音同.
    void sameTonesAreStrongerThanOtherTones() {
        const NameQuality same = CheckName(N("范统"));   // fan4 tong3 = 饭桶
        const NameQuality other = CheckName(N("马彤"));  // ma3 tong2 ~ 马桶 ma3 tong3
        QCOMPARE(same.parts.homophonePenalty, kStrongHomophonePenalty);
        QCOMPARE(other.parts.homophonePenalty, kWeakHomophonePenalty);
        QVERIFY(QString::fromStdString(same.warnings.front().text).startsWith(QStringLiteral("读音同")));
    }

    // In each row the first given character carries the negative tag. It is meanings[0], since
    // meanings holds one entry per given character.
    void negativeCharacterFlagsTheName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tag");
        QTest::newRow("death") << "王逝远"
                               << "death";
        QTest::newRow("mean") << "李孤城"
                              << "mean";
        QTest::newRow("plain") << "张的明"
                               << "plain";
    }
    void negativeCharacterFlagsTheName() {
        QFETCH(QString, name);
        QFETCH(QString, tag);
        const NameQuality quality = CheckName(N(name));
        QVERIFY(quality.flagged);
        QVERIFY(HasWarning(quality, WarningKind::Meaning));
        QCOMPARE(QString::fromUtf8(quality.meanings[0].tags.front()), tag);
    }

    // A well-known person's name is flagged with who they are; ordinary names of today are not.
    void famousNamesAreFlaggedWithWho_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("who");
        QTest::newRow("emperor") << "李世民"
                                 << "唐太宗李世民";
        QTest::newRow("villain") << "秦桧"
                                 << "秦桧";
        QTest::newRow("star") << "刘德华"
                              << "刘德华";
        QTest::newRow("athlete") << "李娜"
                                 << "网球运动员李娜";
        QTest::newRow("poet, from CC-CEDICT") << "王维"
                                              << "诗人王维";
        QTest::newRow("compound family name") << "诸葛亮"
                                              << "诸葛亮";
        // 琼瑶 matches as a given name alone, so the famous check also looks at the given name
        // without the family.
        QTest::newRow("pen name as a given name") << "王琼瑶"
                                                  << "作家琼瑶";
    }
    void famousNamesAreFlaggedWithWho() {
        QFETCH(QString, name);
        QFETCH(QString, who);
        const NameQuality quality = CheckName(N(name));
        QVERIFY2(quality.flagged, qPrintable(WarningTexts(quality)));
        QVERIFY(HasWarning(quality, WarningKind::Famous));
        QVERIFY2(WarningTexts(quality).contains(who), qPrintable(WarningTexts(quality)));
    }

    void ordinaryNamesOfTodayAreNotFamous_data() {
        QTest::addColumn<QString>("name");
        // Each row is named by the name itself; none of these common modern names may match a
        // famous entry.
        for (const char* name : {"王若溪", "张睿哲", "王子轩", "李沐宸", "陈一诺", "刘梓涵", "赵奕辰", "孙语桐"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void ordinaryNamesOfTodayAreNotFamous() {
        QFETCH(QString, name);
        QVERIFY2(!HasWarning(CheckName(N(name)), WarningKind::Famous), qPrintable(name));
    }

    // Tags are applied by position: 薄 leading the name must leave flagged false.
    void familyNameIsNotJudgedByItsTag() {
        const NameQuality quality = CheckName(N("薄文华"));  // 薄 is tagged as a given character only
        QVERIFY2(!quality.flagged, qPrintable(WarningTexts(quality)));
    }

    // tones has one mark per character, with 平 for first and second tones and 仄 for third and
    // fourth. For example, 李小雨 li3 xiao3 yu3 gives 仄仄仄, and 张振中 zhang1 zhen4 zhong1 gives 平仄平.
    void soundRules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tones");
        QTest::addColumn<QString>("warning");
        QTest::newRow("three third tones") << "李小雨"
                                           << "仄仄仄"
                                           << "三个第三声";
        QTest::newRow("one tone") << "王文华"
                                  << "平平平"
                                  << "都是第二声";
        QTest::newRow("same initials") << "张振中"
                                       << "平仄平"
                                       << "声母相同";
        QTest::newRow("same finals") << "韩兰芳"
                                     << "平平平"
                                     << "韵母相同";
        QTest::newRow("given like the family") << "王旺达"
                                               << "平仄平"
                                               << "与姓同音";
        QTest::newRow("family character again") << "王武王"
                                                << "平仄平"
                                                << "与姓同字";
        QTest::newRow("good") << "李清照"
                              << "仄平仄"
                              << "";
    }
    void soundRules() {
        QFETCH(QString, name);
        QFETCH(QString, tones);
        QFETCH(QString, warning);
        const NameQuality quality = CheckName(N(name));
        QCOMPARE(QString::fromStdString(quality.tones), tones);
        const QString texts = WarningTexts(quality);
        // An empty expected warning means no sound warning and a full sound score of 100; any
        // expected warning must lower it below 100.
        if (warning.isEmpty()) {
            QVERIFY2(!HasWarning(quality, WarningKind::Sound), qPrintable(texts));
            QCOMPARE(quality.parts.sound, 100);
        } else {
            QVERIFY2(texts.contains(warning), qPrintable(texts));
            QVERIFY(quality.parts.sound < 100);
        }
    }

    // 幽兰 is found in a 楚辞 line, with its poet.
    void sourceIndexReturnsTheLine_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("poet");
        QTest::newRow("楚辞") << "李幽兰"
                              << "时暧暧其将罢兮，结幽兰而延伫"
                              << "屈原";
    }
    void sourceIndexReturnsTheLine() {
        QFETCH(QString, name);
        QFETCH(QString, line);
        QFETCH(QString, poet);
        const NameQuality quality = CheckName(N(name));
        QVERIFY(quality.source != nullptr);
        QCOMPARE(QString::fromUtf8(quality.source->line), line);
        QCOMPARE(QString::fromUtf8(quality.source->poet), poet);
        // 王邦冻 has no source line, so source stays null.
        QVERIFY(CheckName(N("王邦冻")).source == nullptr);
        // SourceScore turns a hit and the pair's kind into a score: a sourced Good pair gets 100,
        // and no source with PairKind::None gets 0.
        QCOMPARE(SourceScore(FindSource(H("幽"), H("兰")), PairKind::Good), 100);
        QCOMPARE(SourceScore(FindSource(H("冻"), H("邦")), PairKind::None), 0);
    }

    // Popularity sets uniqueness to kPopularUniqueness and puts a year in the warning text, yet
    // alone it leaves flagged false.
    void popularNameWarnsWithYear() {
        const NameQuality quality = CheckName(N("王浩宇"));
        QVERIFY(HasWarning(quality, WarningKind::Popular));
        QCOMPARE(quality.parts.uniqueness, kPopularUniqueness);
        QVERIFY(WarningTexts(quality).contains(QStringLiteral("2018")));
        QVERIFY(!quality.flagged);
    }

    // The rows pin the blend. Taking 40 off the second part costs 15 points. Taking 60 off the
    // third costs 8. kStrongHomophonePenalty takes a perfect 100 down to 40. With the first two
    // parts at 0 the result is 0, not below.
    void qualityBlendsTheParts() {
        QCOMPARE(QualityOf({100, 100, 100, 0}), 100);
        QCOMPARE(QualityOf({100, 60, 100, 0}), 85);
        QCOMPARE(QualityOf({100, 100, 40, 0}), 92);
        QCOMPARE(QualityOf({100, 100, 100, kStrongHomophonePenalty}), 40);
        QCOMPARE(QualityOf({0, 0, 40, kStrongHomophonePenalty}), 0);
        const NameQuality good = CheckName(N("李清照"));
        // 李清照 gets one meaning per given character, two here, the first with a non-empty gloss.
        QCOMPARE(good.meanings.size(), std::size_t(2));
        QVERIFY(!good.meanings[0].gloss.empty());
        QVERIFY(good.quality >= 90);
    }
};

QTEST_APPLESS_MAIN(NameCheckTest)
#include "name_check_test.moc"
