// The poem importer on a fixture corpus in the package's layout: collections and their
// dynasties, simplified text, "<br>" lines, GBK-safe text, duplicates, left-out files and
// the notices.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "import-poems/collection_map.h"
#include "import-poems/poem_importer.h"
#include "import-poems/simplified_gbk_text.h"

using namespace qiming;

class ImportPoemsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void summary();
    void poemsByDynastyAndPoet_data();
    void poemsByDynastyAndPoet();
    void notices();
    void importerBuildsTheTitleIndexes_data();
    void importerBuildsTheTitleIndexes();
    void collectionRules_data();
    void collectionRules();
    void fitToGbk_data();
    void fitToGbk();

private:
    QStringList Column(const QString& sql, const QVariantList& values = {});

    QTemporaryDir dir_;
    import_poems::ImportSummary summary_;
};

void ImportPoemsTest::initTestCase() {
    QVERIFY(dir_.isValid());
    import_poems::ImportOptions options;
    options.corpusDir = QStringLiteral(FIXTURE_CORPUS);
    options.outFile = dir_.filePath(QStringLiteral("poems.db"));
    options.homePage = QStringLiteral("http://127.0.0.1/home");
    summary_ = import_poems::ImportCorpus(options);
    QVERIFY2(summary_.ok, qPrintable(summary_.error));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    db.setDatabaseName(options.outFile);
    QVERIFY(db.open());
}

void ImportPoemsTest::cleanupTestCase() {
    QSqlDatabase::database(QStringLiteral("check")).close();
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

QStringList ImportPoemsTest::Column(const QString& sql, const QVariantList& values) {
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("check")));
    query.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    QStringList column;
    if (query.exec())
        while (query.next())
            column << query.value(0).toString();
    return column;
}

void ImportPoemsTest::importerBuildsTheTitleIndexes_data() {
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("columns");
    QTest::newRow("by title") << "poem_by_title" << "(title)";
    QTest::newRow("by title of one poet") << "poem_by_title_and_poet" << "(title, id2)";
}

void ImportPoemsTest::importerBuildsTheTitleIndexes() {
    QFETCH(QString, index);
    QFETCH(QString, columns);
    const QStringList sql = Column(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"), {index});
    QCOMPARE(sql.size(), 1);
    QVERIFY2(sql.front().endsWith(QStringLiteral("ON poem ") + columns), qPrintable(sql.front()));
}

void ImportPoemsTest::summary() {
    QCOMPARE(summary_.files, 8);
    QCOMPARE(summary_.filesLeftOut, 2);     // authors.tang.json and the rank file
    QCOMPARE(summary_.unreadableFiles, 1);  // the broken ci.song.1000.json
    QCOMPARE(summary_.duplicates, 1LL);     // 靜夜思 twice under 李白
    QCOMPARE(summary_.poems, 9LL);
}

void ImportPoemsTest::poemsByDynastyAndPoet_data() {
    QTest::addColumn<int>("dynasty");
    QTest::addColumn<QString>("poet");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("contents");
    QTest::newRow("唐 from quantangshi, simplified, lines joined")
        << 6 << "李白" << QStringList{"静夜思", "独坐敬亭山"}
        << QStringList{"床前看月光，疑是地上霜。<br>举头望山月，低头思故乡。",
                       "众鸟高飞尽，孤云独去闲。<br>相看两不厌，只有敬亭山。"};
    QTest::newRow("character outside GBK replaced, rest kept")
        << 6 << "无名氏" << QStringList{"O'Brien's 石"} << QStringList{"山中□石在，水上白云飞。"};
    QTest::newRow("宋 from songci, title from rhythmic")
        << 7 << "苏轼" << QStringList{"水调歌头"} << QStringList{"明月几时有？把酒问青天。<br>不知天上宫阙，今夕是何年。"};
    QTest::newRow("五代 goes to 唐") << 6 << "李煜" << QStringList{"虞美人·春花秋月何时了"}
                                    << QStringList{"春花秋月何时了，往事知多少。"};
    QTest::newRow("anthology poem tagged 唐") << 6 << "孟浩然" << QStringList{"春眠"}
                                             << QStringList{"春眠不觉晓，处处闻啼鸟。"};
    QTest::newRow("anthology poem tagged 宋") << 7 << "王安石" << QStringList{"梅花"}
                                             << QStringList{"墙角数枝梅，凌寒独自开。"};
    QTest::newRow("清, untitled: first phrase, default author")
        << 12 << "张潮" << QStringList{"读经宜冬"} << QStringList{"读经宜冬，其神专也；读史宜夏，其时久也。"};
}

void ImportPoemsTest::poemsByDynastyAndPoet() {
    QFETCH(int, dynasty);
    QFETCH(QString, poet);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, contents);
    const QStringList ids = Column(QStringLiteral("SELECT z_id FROM zuo WHERE n_id = ? AND zuo = ?"), {dynasty, poet});
    QCOMPARE(ids.size(), 1);
    const QVariantList poemOf{dynasty, ids.front().toLongLong()};
    QCOMPARE(Column(QStringLiteral("SELECT title FROM poem WHERE id1 = ? AND id2 = ? ORDER BY rowid"), poemOf), titles);
    QCOMPARE(Column(QStringLiteral("SELECT content FROM poem WHERE id1 = ? AND id2 = ? ORDER BY rowid"), poemOf),
             contents);
}

void ImportPoemsTest::notices() {
    QCOMPARE(Column(QStringLiteral("SELECT zhuangtai FROM sys WHERE gongneng = 'gonggao3'")), QStringList{"4.1"});
    QCOMPARE(Column(QStringLiteral("SELECT zhuangtai FROM sys WHERE gongneng = 'gonggao4'")),
             QStringList{"http://127.0.0.1/home"});
}

void ImportPoemsTest::collectionRules_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("dynasty");
    QTest::newRow("诗经") << "shijing/shijing.json" << 1;
    QTest::newRow("曹操") << "caocaoshiji/caocao.json" << 2;
    QTest::newRow("唐诗") << "quantangshi/poet.tang.1000.json" << 6;
    QTest::newRow("宋诗") << "quantangshi/poet.song.1000.json" << 7;
    QTest::newRow("唐诗三百首") << "quantangshi/唐诗三百首.json" << 6;
    QTest::newRow("花间集") << "wudaishici/huajianji/huajianji-1-juan.json" << 6;
    QTest::newRow("元曲") << "yuanqu/yuanqu.json" << 8;
    QTest::newRow("千字文") << "mengxue/qianziwen.json" << 4;
    QTest::newRow("三字经") << "mengxue/sanzijing-new.json" << 7;
    QTest::newRow("幼学琼林") << "mengxue/youxueqionglin.json" << 11;
    QTest::newRow("纳兰性德") << "nalanxingde/纳兰性德诗集.json" << 12;
    QTest::newRow("biographies left out") << "quantangshi/authors.song.json" << 0;
    QTest::newRow("flagged records left out") << "quantangshi/error/poet.song.0.json" << 0;
    QTest::newRow("second edition left out") << "yudingquantangshi/json/001.json" << 0;
    QTest::newRow("tone patterns left out") << "strains/json/poet.song.0.json" << 0;
    QTest::newRow("unknown collection") << "newcollection/poems.json" << import_poems::kUnknownDynasty;
    QTest::newRow("prefix of another name") << "songcix/a.json" << import_poems::kUnknownDynasty;
}

void ImportPoemsTest::collectionRules() {
    QFETCH(QString, path);
    QFETCH(int, dynasty);
    QCOMPARE(import_poems::RuleFor(path.toStdString()).dynasty, dynasty);
}

void ImportPoemsTest::fitToGbk_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fitted");
    QTest::newRow("GBK text unchanged") << "床前明月光" << "床前明月光";
    QTest::newRow("supplementary character") << "山𠀋石" << "山□石";
    QTest::newRow("emoji among ASCII") << "a😀b" << "a□b";
}

void ImportPoemsTest::fitToGbk() {
    QFETCH(QString, text);
    QFETCH(QString, fitted);
    QCOMPARE(import_poems::FitToGbk(text), fitted);
}

QTEST_GUILESS_MAIN(ImportPoemsTest)
#include "import_poems_test.moc"
