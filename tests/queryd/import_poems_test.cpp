// The poem importer on a fixture corpus in the package's layout: collections and their
// dynasties, simplified text, "<br>" lines, GBK-safe text, duplicates, left-out files and
// the notices; the same database whatever the number of threads; the batch conversion.
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <opencc/SimpleConverter.hpp>

#include "import-poems/collection_map.h"
#include "import-poems/poem_importer.h"
#include "import-poems/progress_line.h"
#include "import-poems/simplified_gbk_text.h"
#include "queryd/poem_database_writer.h"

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
    void progressInFileOrder();
    void sameDatabaseWhateverTheThreads_data();
    void sameDatabaseWhateverTheThreads();
    void convertedTogetherAsAlone_data();
    void convertedTogetherAsAlone();
    void convertedAsTheLibrarysConverter_data();
    void convertedAsTheLibrarysConverter();
    void fitToColumns_data();
    void fitToColumns();
    void progressOnATerminal();
    void progressInALog();
    void writerStoresEveryRowInOrder_data();
    void writerStoresEveryRowInOrder();

private:
    QStringList Column(const QString& sql, const QVariantList& values = {});

    QTemporaryDir dir_;
    import_poems::ImportSummary summary_;
    QList<import_poems::ImportProgress> progress_;
};

namespace {

// Every row of every table, in the order written.
QStringList Dump(const QString& file) {
    const QString name = QStringLiteral("dump");
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open())
            return {QStringLiteral("cannot open ") + file};
        for (const QString& table : {QStringLiteral("zuo"), QStringLiteral("poem"), QStringLiteral("sys")}) {
            QSqlQuery query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table), db);
            while (query.next()) {
                QStringList fields{table};
                for (int i = 0; i < query.record().count(); ++i)
                    fields << query.value(i).toString();
                rows << fields.join(QLatin1Char('|'));
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

}  // namespace

void ImportPoemsTest::initTestCase() {
    QVERIFY(dir_.isValid());
    import_poems::ImportOptions options;
    options.corpusDir = QStringLiteral(FIXTURE_CORPUS);
    options.outFile = dir_.filePath(QStringLiteral("poems.db"));
    options.homePage = QStringLiteral("http://127.0.0.1/home");
    options.progress = [this](const import_poems::ImportProgress& progress) { progress_ << progress; };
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
    QTest::newRow("by title") << "poem_by_title"
                              << "(title)";
    QTest::newRow("by title of one poet") << "poem_by_title_and_poet"
                                          << "(title, id2)";
}

void ImportPoemsTest::importerBuildsTheTitleIndexes() {
    QFETCH(QString, index);
    QFETCH(QString, columns);
    const QStringList sql =
        Column(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"), {index});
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
        << 7 << "苏轼" << QStringList{"水调歌头"}
        << QStringList{"明月几时有？把酒问青天。<br>不知天上宫阙，今夕是何年。"};
    QTest::newRow("五代 goes to 唐") << 6 << "李煜" << QStringList{"虞美人·春花秋月何时了"}
                                     << QStringList{"春花秋月何时了，往事知多少。"};
    QTest::newRow("anthology poem tagged 唐")
        << 6 << "孟浩然" << QStringList{"春眠"} << QStringList{"春眠不觉晓，处处闻啼鸟。"};
    QTest::newRow("anthology poem tagged 宋")
        << 7 << "王安石" << QStringList{"梅花"} << QStringList{"墙角数枝梅，凌寒独自开。"};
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
    QTest::newRow("GBK text unchanged") << "床前明月光"
                                        << "床前明月光";
    QTest::newRow("supplementary character") << "山𠀋石"
                                             << "山□石";
    QTest::newRow("emoji among ASCII") << "a😀b"
                                       << "a□b";
}

void ImportPoemsTest::fitToGbk() {
    QFETCH(QString, text);
    QFETCH(QString, fitted);
    QCOMPARE(import_poems::FitToGbk(text), fitted);
}

void ImportPoemsTest::progressInFileOrder() {
    QCOMPARE(progress_.size(), summary_.files);
    QStringList paths;
    long long poems = 0;
    for (int i = 0; i < progress_.size(); ++i) {
        QCOMPARE(progress_[i].fileIndex, i + 1);
        QCOMPARE(progress_[i].fileCount, summary_.files);
        QVERIFY(progress_[i].poems >= poems);
        poems = progress_[i].poems;
        paths << progress_[i].relativePath;
    }
    QCOMPARE(poems, summary_.poems);
    QStringList sorted = paths;
    sorted.sort();
    QCOMPARE(paths, sorted);
    QVERIFY2(paths.contains(QStringLiteral("songci/ci.song.0.json")), qPrintable(paths.join(u' ')));
}

void ImportPoemsTest::sameDatabaseWhateverTheThreads_data() {
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("relativeCorpus");
    QTest::newRow("one thread") << 1 << false;
    QTest::newRow("three threads") << 3 << false;
    QTest::newRow("more threads than files") << 16 << false;
    QTest::newRow("corpus named relative to the working folder") << 0 << true;
}

void ImportPoemsTest::sameDatabaseWhateverTheThreads() {
    QFETCH(int, threads);
    QFETCH(bool, relativeCorpus);
    import_poems::ImportOptions options;
    const QString corpus = QStringLiteral(FIXTURE_CORPUS);
    options.corpusDir = relativeCorpus ? QDir::current().relativeFilePath(corpus) : corpus;
    options.outFile = dir_.filePath(QStringLiteral("poems-%1.db").arg(QTest::currentDataTag()).replace(u' ', u'-'));
    options.homePage = QStringLiteral("http://127.0.0.1/home");
    options.threads = threads;
    const import_poems::ImportSummary summary = import_poems::ImportCorpus(options);
    QVERIFY2(summary.ok, qPrintable(summary.error));
    QCOMPARE(summary.poems, summary_.poems);
    QCOMPARE(summary.unreadableFiles, summary_.unreadableFiles);
    QCOMPARE(summary.duplicates, summary_.duplicates);
    const QStringList expected = Dump(dir_.filePath(QStringLiteral("poems.db")));
    QVERIFY(expected.size() > summary_.poems);
    QCOMPARE(Dump(options.outFile), expected);
}

void ImportPoemsTest::convertedTogetherAsAlone_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("traditional title and lines")
        << QStringList{"靜夜思", "床前看月光，疑是地上霜。", "舉頭望山月，低頭思故鄉。"};
    QTest::newRow("phrases inside texts") << QStringList{"頭髮後來", "乾隆皇帝乾坤"};
    QTest::newRow("a phrase cut at the border") << QStringList{"頭", "髮"};
    QTest::newRow("empty texts kept") << QStringList{"", "國", ""};
    QTest::newRow("a text with a line break") << QStringList{"一\n萬", "書"};
    QTest::newRow("a text with NUL") << QStringList{QString::fromUtf8("a\0b", 3), "書"};
    QTest::newRow("characters outside GBK") << QStringList{"山𠀋石", "a😀b", "・"};
    QTest::newRow("one text") << QStringList{"憶江南"};
}

void ImportPoemsTest::convertedTogetherAsAlone() {
    QFETCH(QStringList, texts);
    std::vector<std::string> utf8;
    for (const QString& text : texts)
        utf8.push_back(text.toStdString());
    import_poems::SimplifiedGbkText simplify;
    QStringList alone;
    for (const std::string& text : utf8)
        alone << simplify(text);
    QCOMPARE(simplify(std::vector<std::string_view>(utf8.begin(), utf8.end())), alone);
}

// The converter skips the library's phrase-cutting pass; the phrases must come out as the
// library's own converter gives them (texts GBK holds, so nothing else changes them).
void ImportPoemsTest::convertedAsTheLibrarysConverter_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("poem line") << "舉頭望山月，低頭思故鄉。";
    QTest::newRow("phrases kept apart from characters") << "錢鍾書情有獨鍾，郭子乾不肯反覆。";
    QTest::newRow("phrase inside a longer phrase") << "書中自有千鍾粟，酒逢知己千鍾少";
    QTest::newRow("phrases back to back") << "老態龍鍾龍鍾計畫計畫";
    QTest::newRow("phrase at the end") << "他說：樊於期";
    QTest::newRow("ASCII around") << "a 沈默 b";
    QTest::newRow("simplified already") << "春眠不觉晓，处处闻啼鸟。";
    QTest::newRow("empty") << "";
}

void ImportPoemsTest::convertedAsTheLibrarysConverter() {
    QFETCH(QString, text);
    const std::string utf8 = text.toStdString();
    const opencc::SimpleConverter library("t2s.json");
    import_poems::SimplifiedGbkText simplify;
    QCOMPARE(simplify(utf8), QString::fromStdString(library.Convert(utf8)));
}

void ImportPoemsTest::fitToColumns_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("fitted");
    QTest::newRow("fits") << "abc" << 5 << "abc";
    QTest::newRow("cut") << "abcdef" << 4 << "abcd";
    QTest::newRow("Chinese takes two columns") << "唐诗三百首" << 5 << "唐诗";
    QTest::newRow("no half of a wide character") << "a唐" << 2 << "a";
    QTest::newRow("full-width form") << "ａｂ" << 3 << "ａ";
    QTest::newRow("supplementary character kept whole") << "𠀋a" << 3 << "𠀋a";
    QTest::newRow("supplementary character left out whole") << "𠀋a" << 1 << "";
}

void ImportPoemsTest::fitToColumns() {
    QFETCH(QString, text);
    QFETCH(int, columns);
    QFETCH(QString, fitted);
    QCOMPARE(import_poems::FitToColumns(text, columns), fitted);
}

void ImportPoemsTest::progressOnATerminal() {
    import_poems::ProgressLine line(24);  // 23 columns used
    const QString redraw = QStringLiteral("\r\x1b[K");
    const QString shown = line.Next({3, 10, QStringLiteral("quantangshi/poet.song.1000.json"), 1234}, 0);
    QVERIFY2(shown.startsWith(redraw), qPrintable(shown));
    QCOMPARE(shown.mid(redraw.size()), QStringLiteral("[3/10] 1234 poems  quan"));
    QCOMPARE(line.Next({4, 10, QStringLiteral("唐诗三百首.json"), 1300}, 10), redraw + "[4/10] 1300 poems  唐诗");
    // The last file wipes the line for the summary.
    QCOMPARE(line.Next({10, 10, QStringLiteral("z.json"), 2000}, 20), redraw);
}

void ImportPoemsTest::progressInALog() {
    using import_poems::ProgressLine;
    import_poems::ProgressLine line(0);
    constexpr int kFiles = 3 * ProgressLine::kLogEveryFiles;
    QStringList written;
    for (int file = 1; file <= kFiles; ++file) {
        // A slow stretch: file 300 comes a long time after file 299.
        const qint64 elapsedMs = file < 300 ? file : ProgressLine::kLogEveryMs + file;
        const QString text = line.Next({file, kFiles, QStringLiteral("a.json"), file * 10LL}, elapsedMs);
        if (!text.isEmpty())
            written << text;
    }
    const QString total = QString::number(kFiles);
    QCOMPARE(written, (QStringList{"qiming-import-poems: 250/" + total + " files, 2500 poems, 0 s\n",
                                   "qiming-import-poems: 300/" + total + " files, 3000 poems, 5 s\n",
                                   "qiming-import-poems: 550/" + total + " files, 5500 poems, 5 s\n"}));
}

void ImportPoemsTest::writerStoresEveryRowInOrder_data() {
    // The writer stores rows many to a statement: none, fewer than one statement's worth,
    // and several statements' worth with some left over must all come out as written.
    QTest::addColumn<int>("rows");
    for (int rows : {0, 1, 31, 32, 33, 127, 128, 129, 1000})
        QTest::addRow("%d rows", rows) << rows;
}

void ImportPoemsTest::writerStoresEveryRowInOrder() {
    QFETCH(int, rows);
    const QString file = dir_.filePath(QStringLiteral("written-%1.db").arg(rows));
    QStringList poems;
    QStringList lines;
    QStringList pairs;
    {
        queryd::PoemDatabaseWriter writer(file);
        QVERIFY2(writer.IsOpen(), qPrintable(writer.LastError()));
        const qint64 poet = writer.PoetId(6, QStringLiteral("李白"));
        for (int i = 1; i <= rows; ++i) {
            const QString title = QStringLiteral("静夜思%1").arg(i);
            QVERIFY(writer.AddPoem(6, poet, title, QStringLiteral("床前明月光<br>疑是地上霜")));
            QCOMPARE(writer.LastPoemId(), qint64(i));
            QVERIFY(writer.AddSourceLine(i, i, QStringLiteral("举头望明月'%1").arg(i)));
            // The largest pair code and line number a row can carry, and both kinds of pair.
            const quint32 pair = i == rows ? 0xFFFFFFFFu : 0xB0A1B0A2u + static_cast<quint32>(i);
            const qint64 line = i == rows ? (qint64{1} << 28) - 1 : i;
            QVERIFY(writer.AddSourcePair(pair, line, i % 2 == 0));
            poems << QStringLiteral("6|1|%1|床前明月光<br>疑是地上霜").arg(title);
            lines << QStringLiteral("%1|%1|举头望明月'%1").arg(i);
            pairs << QStringLiteral("%1|%2|%3").arg(pair).arg(line).arg(i % 2 == 0 ? 1 : 0);
        }
        QVERIFY(!writer.AddSourcePair(1, qint64{1} << 28, true));  // beyond what a row can carry
        QVERIFY(writer.Finish());
    }
    const QString name = QStringLiteral("written");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        const auto rowsOf = [&db](const QString& sql) {
            QStringList found;
            QSqlQuery query(sql, db);
            while (query.next()) {
                QStringList fields;
                for (int i = 0; i < query.record().count(); ++i)
                    fields << query.value(i).toString();
                found << fields.join(u'|');
            }
            return found;
        };
        QCOMPARE(rowsOf(QStringLiteral("SELECT id1, id2, title, content FROM poem ORDER BY rowid")), poems);
        QCOMPARE(rowsOf(QStringLiteral("SELECT id, poem, line FROM source_line ORDER BY rowid")), lines);
        QCOMPARE(rowsOf(QStringLiteral("SELECT pair, line, adjacent FROM source_pair ORDER BY rowid")), pairs);
    }
    QSqlDatabase::removeDatabase(name);
}

QTEST_GUILESS_MAIN(ImportPoemsTest)
#include "import_poems_test.moc"
