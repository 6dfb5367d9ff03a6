// The places file: its parsing, the search by name and pinyin, and its values.
#include <QSet>
#include <QTest>

#include "calendar/places.h"

using namespace qiming::calendar;

namespace {

QStringList Names(const std::vector<const Place*>& places) {
    QStringList names;
    for (const Place* place : places)
        names << QString::fromStdString(place->name);
    return names;
}

}  // namespace

class PlacesTest : public QObject {
    Q_OBJECT

private slots:
    void search_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("pinyin prefix") << "wulu" << QStringList{"乌鲁木齐"};
        QTest::newRow("pinyin, case and blanks") << "Ha Er Bin" << QStringList{"哈尔滨"};
        QTest::newRow("same pinyin, both cities") << "suzhou" << QStringList{"苏州", "宿州"};
        QTest::newRow("part of a name") << "鲁木" << QStringList{"乌鲁木齐"};
        QTest::newRow("exact name first") << "吉林" << QStringList{"吉林"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void search() {
        QFETCH(QString, query);
        QFETCH(QStringList, first);
        const QStringList found = Names(FindPlaces(query.toStdString()));
        QCOMPARE(found.mid(0, first.size()), first);
        if (first.isEmpty())
            QVERIFY(found.isEmpty());
    }

    void placeNamed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("longitude");
        QTest::newRow("Urumqi") << "乌鲁木齐" << 87.62;
        QTest::newRow("Lhasa with 市") << "拉萨市" << 91.13;
        QTest::newRow("Harbin") << "哈尔滨" << 126.63;
        QTest::newRow("Beijing") << "北京" << 116.41;
    }
    void placeNamed() {
        QFETCH(QString, name);
        QFETCH(double, longitude);
        const Place* place = PlaceNamed(name.toStdString());
        QVERIFY(place != nullptr);
        QCOMPARE(place->longitude, longitude);
        QVERIFY(PlaceNamed("火星") == nullptr);
    }

    void typedBirthPlace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("longitude");
        QTest::newRow("name") << "拉萨" << true << "拉萨" << 91.13;
        QTest::newRow("completer entry") << " 哈尔滨 (haerbin)" << true << "哈尔滨" << 126.63;
        QTest::newRow("degrees") << "87.6" << true << "" << 87.6;
        QTest::newRow("东经") << "东经 100.25" << true << "" << 100.25;
        QTest::newRow("E") << "121.5E" << true << "" << 121.5;
        QTest::newRow("out of range") << "200" << false << "" << 0.0;
        QTest::newRow("unknown") << "火星" << false << "" << 0.0;
        QTest::newRow("empty") << "" << false << "" << 0.0;
    }
    void typedBirthPlace() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const auto place = BirthPlaceOfText(text.toStdString());
        QCOMPARE(place.has_value(), valid);
        if (place) {
            QTEST(QString::fromStdString(place->name), "name");
            QTEST(place->longitude, "longitude");
        }
    }

    void parsingSkipsCommentsAndBadLines() {
        const auto places =
            ParsePlaces("# header\n甲\tjia\t省\t100.5\r\n乙\tyi\t省\n丙\tbing\t省\tx\n丁\tding\t省\t101\n");
        QCOMPARE(places.size(), std::size_t{2});
        QCOMPARE(places[0].longitude, 100.5);
        QCOMPARE(QString::fromStdString(places[1].name), QStringLiteral("丁"));
    }

    // China spans about 73.5 E to 135 E; every name is listed once and has pinyin.
    void fileValues() {
        QSet<QString> names;
        for (const Place& place : ChinaPlaces()) {
            const QString name = QString::fromStdString(place.name);
            QVERIFY2(place.longitude > 73.0 && place.longitude < 135.5, qPrintable(name));
            QVERIFY2(!place.pinyin.empty() && !place.province.empty(), qPrintable(name));
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
        QVERIFY(names.contains("乌鲁木齐") && names.contains("三亚") && names.contains("黑河"));
    }
};

QTEST_APPLESS_MAIN(PlacesTest)
#include "places_test.moc"
