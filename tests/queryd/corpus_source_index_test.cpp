// The classical-source index the importer writes into poems.db and the program reads back:
// which line each pair of name characters gets (better-known collection, then the line met
// first), which pairs it leaves out (further apart, no word, a sombre line), and a poems.db imported before the
// index existed.
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <set>

#include "gbk_test_text.h"
#include "import-poems/poem_importer.h"
#include "import-poems/source_pair_collector.h"
#include "quality/name_check.h"
#include "quality/sources.h"
#include "queryd/corpus_source_reader.h"

using namespace qiming;

namespace {

// The files in the package's layout, in the order the importer reads them. 凌霜, 翰墨, 豪情,
// 弘毅 and 谦和 are words of no line of the compiled-in index; 幽兰 is.
struct FixtureFile {
    // Path under corpus/dist/ in the temporary directory; SourceRank reads the collection from it.
    const char* path;
    // A raw JSON array of poems: 全唐诗 and 宋词 poems carry paragraphs, and 诗经 carries content with no
    // author.
    const char* json;
};
// Twelve sentences survive import: 8 from the first file, 2 from the second, and one each from 诗经
// and ci.song.0. The 宋词三百首 copy of 浣溪沙 is dropped as a duplicate. The note in 青山（钧楠 一作：松柏）绿 and
// the comma in 千钧，楠木高 test pairs that must not count.
constexpr FixtureFile kCorpus[] = {
    {"quantangshi/poet.tang.0.json", R"([
      {"author": "甲", "title": "远行", "paragraphs": ["翰墨随航远，豪情千古在。", "弘毅起远洲。", "谦和立晚风。"]},
      {"author": "甲", "title": "空谷", "paragraphs": ["幽兰生谷中。", "千钧，楠木高。", "青山（钧楠 一作：松柏）绿。", "怒豪冲天起。", "远航别故人。"]}
    ])"},
    {"quantangshi/poet.tang.1.json", R"([
      {"author": "乙", "title": "古榕", "paragraphs": ["古榕凌霜雪，云翰航天阔。", "弘毅过江来。"]}
    ])"},
    {"shijing/shijing.json", R"([
      {"title": "豪者", "chapter": "国风", "section": "周南", "content": ["豪情恒久，其乐融融。"]}
    ])"},
    {"songci/ci.song.0.json", R"([
      {"author": "丙", "rhythmic": "浣溪沙", "paragraphs": ["谦和立晚风，月满楼。"]}
    ])"},
    {"songci/宋词三百首.json", R"([
      {"author": "丙", "rhythmic": "浣溪沙", "paragraphs": ["谦和立晚风，月满楼。"]}
    ])"},
};

// Packs the first character's code into the high 16 bits and the second's into the low ones, the
// key index_->Find takes, so 翰墨 and 墨翰 are distinct keys.
std::uint32_t PairOf(const QString& utf8Pair) {
    return static_cast<std::uint32_t>(H(utf8Pair.left(1)).Code()) << 16 | H(utf8Pair.mid(1, 1)).Code();
}

// Opens a separately named connection, runs one statement, and returns false if either the open or
// the statement fails.
bool Exec(const QString& file, const QString& sql) {
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
        db.setDatabaseName(file);
        ok = db.open() && QSqlQuery(db).exec(sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("edit"));
    return ok;
}

}  // namespace

class CorpusSourceIndexTest : public QObject {
    Q_OBJECT
private slots:
    // Writes each fixture file, imports them, and reads the index back once for the tests that
    // query it directly.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        for (const FixtureFile& file : kCorpus) {
            const QString path = dir_.filePath(QStringLiteral("corpus/dist/") + QString::fromUtf8(file.path));
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file.json);
        }
        import_poems::ImportOptions options;
        options.corpusDir = dir_.filePath(QStringLiteral("corpus"));
        options.outFile = PoemsFile();
        options.homePage = QStringLiteral("http://127.0.0.1/home");
        // The expected winners depend on the order the files are read, so that order must hold
        // with two threads as well.
        options.threads = 2;
        const import_poems::ImportSummary summary = import_poems::ImportCorpus(options);
        QVERIFY2(summary.ok, qPrintable(summary.error));
        QCOMPARE(summary.duplicates, 1LL);  // the 浣溪沙 of 宋词三百首
        index_ = queryd::ReadCorpusSources(PoemsFile());
        QVERIFY(index_ != nullptr);
    }

    // Resets the index that CheckName and FindSource use, so an index installed by one test does
    // not carry into the next.
    void cleanup() { quality::UseCorpusSources(nullptr); }

    // A lower rank is better known. 诗经 is 0, 楚辞 1, 唐诗三百首 2 and 宋词三百首 3, and everything else is 4.
    // The rank comes from the path alone, so the chuci and mengxue rows need no fixture file.
    void sourceRanks_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("rank");
        QTest::newRow("诗经") << "shijing/shijing.json" << 0;
        QTest::newRow("楚辞") << "chuci/chuci.json" << 1;
        QTest::newRow("唐诗三百首") << "mengxue/tangshisanbaishou.json" << 2;
        QTest::newRow("宋词三百首") << "songci/宋词三百首.json" << 3;
        QTest::newRow("the other 宋词") << "songci/ci.song.0.json" << 4;
        QTest::newRow("全唐诗") << "quantangshi/poet.tang.0.json" << 4;
    }

    void sourceRanks() {
        QFETCH(QString, path);
        QFETCH(int, rank);
        QCOMPARE(import_poems::SourceRank(path.toStdString()), rank);
    }

    // 翰墨 and 豪情 share the first 全唐诗 line, but 豪情 goes to the 诗经 line because rank 0 beats rank 4.
    // Author and dynasty are filled in as 佚名 and 先秦 since that JSON has neither. 弘毅 occurs at
    // equal rank in both 全唐诗 files and takes the line met first. 谦和 takes the 宋词 line over the
    // earlier 全唐诗 one.
    void bestLineOfEachPair_data() {
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QString>("line");  // empty: the pair is not indexed
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("poet");
        QTest::addColumn<QString>("dynasty");
        QTest::addColumn<bool>("adjacent");
        QTest::newRow("the line met first among equals") << "翰墨"
                                                         << "翰墨随航远，豪情千古在"
                                                         << "远行"
                                                         << "甲"
                                                         << "唐" << true;
        QTest::newRow("a better-known collection beats the line met first") << "豪情"
                                                                            << "豪情恒久，其乐融融"
                                                                            << "豪者"
                                                                            << "佚名"
                                                                            << "先秦" << true;
        QTest::newRow("the second line of a pair") << "弘毅"
                                                   << "弘毅起远洲"
                                                   << "远行"
                                                   << "甲"
                                                   << "唐" << true;
        QTest::newRow("a poem met again in a better-known file") << "谦和"
                                                                 << "谦和立晚风，月满楼"
                                                                 << "浣溪沙"
                                                                 << "丙"
                                                                 << "宋" << true;
        QTest::newRow("an obscure pair") << "凌霜"
                                         << "古榕凌霜雪，云翰航天阔"
                                         << "古榕"
                                         << "乙"
                                         << "唐" << true;
        // Left out: 翰 and 远 are not side by side, 云翰 is adjacent but no word, 远航 sits in a parting
        // line, 钧楠 only crosses a comma or sits in the 一作 note, 怒 has a negative meaning, and 弘弘
        // repeats one character.
        QTest::newRow("characters further apart") << "翰远"
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << "" << false;
        QTest::newRow("characters side by side that make no word") << "云翰"
                                                                   << ""
                                                                   << ""
                                                                   << ""
                                                                   << "" << false;
        QTest::newRow("a line about parting") << "远航"
                                              << ""
                                              << ""
                                              << ""
                                              << "" << false;
        QTest::newRow("characters in two clauses, or in a note") << "钧楠"
                                                                 << ""
                                                                 << ""
                                                                 << ""
                                                                 << "" << false;
        QTest::newRow("a character with a negative meaning") << "怒豪"
                                                             << ""
                                                             << ""
                                                             << ""
                                                             << "" << false;
        QTest::newRow("the same character twice") << "弘弘"
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << "" << false;
    }

    void bestLineOfEachPair() {
        QFETCH(QString, pair);
        QFETCH(QString, line);
        const quality::SourceHit hit = index_->Find(PairOf(pair));
        if (line.isEmpty()) {
            QVERIFY(hit.source == nullptr);
            return;
        }
        QVERIFY(hit.source != nullptr);
        QCOMPARE(Q(hit.source->line), line);
        QTEST(Q(hit.source->title), "title");
        QTEST(Q(hit.source->poet), "poet");
        QTEST(Q(hit.source->dynasty), "dynasty");
        // QTEST fetches the named column of the current row itself, so title, poet, dynasty and
        // adjacent need no QFETCH.
        QTEST(hit.adjacent, "adjacent");
    }

    // Every kept line must be the source of some pair: the distinct lines seen through ForEach
    // must number exactly LineCount.
    void onlyLinesThatAreSourcesAreKept() {
        std::set<const quality::PoemSource*> used;
        index_->ForEach([&](std::uint32_t, const quality::SourceHit& hit) { used.insert(hit.source); });
        QCOMPARE(used.size(), index_->LineCount());
        QVERIFY(index_->LineCount() < 12);  // of the 12 sentences read, some won no pair
    }

    // Before anything is installed, CheckName finds no line for 凌霜. UseCorpusSources is then
    // handed a function reading poems.db, with the path captured by value, after which the fixture
    // line is found.
    void nameGetsTheLineWithTheDatabaseOnly() {
        QVERIFY(quality::CheckName(N("王凌霜")).source == nullptr);
        quality::UseCorpusSources([file = PoemsFile()] { return queryd::ReadCorpusSources(file); });
        const quality::NameQuality withIndex = quality::CheckName(N("王凌霜"));
        QVERIFY(withIndex.source != nullptr);
        QCOMPARE(Q(withIndex.source->line), Q("古榕凌霜雪，云翰航天阔"));
        // The compiled-in line of 幽兰, not the fixture's 空谷.
        QVERIFY(quality::FindSource(H("幽"), H("兰")).source != nullptr);
        QVERIFY(Q(quality::FindSource(H("幽"), H("兰")).source->title) != Q("空谷"));
    }

    // With source_pair dropped, the copy stands for a pre-index database. Both it and a missing
    // file make ReadCorpusSources return null. Installing that loader leaves 凌霜 unsourced while 幽兰
    // is still found.
    void olderOrMissingDatabaseGivesNoIndex() {
        const QString older = dir_.filePath(QStringLiteral("older.db"));
        // The copy leaves poems.db intact for the other tests.
        QVERIFY(QFile::copy(PoemsFile(), older));
        QVERIFY(Exec(older, QStringLiteral("DROP TABLE source_pair")));
        QVERIFY(queryd::ReadCorpusSources(older) == nullptr);
        QVERIFY(queryd::ReadCorpusSources(dir_.filePath(QStringLiteral("missing.db"))) == nullptr);
        quality::UseCorpusSources([older] { return queryd::ReadCorpusSources(older); });
        QVERIFY(quality::CheckName(N("王凌霜")).source == nullptr);
        QVERIFY(quality::FindSource(H("幽"), H("兰")).source != nullptr);
    }

private:
    // The import target; it lives inside dir_ and is removed with it.
    QString PoemsFile() const { return dir_.filePath(QStringLiteral("poems.db")); }

    // Removed with everything under it when the test object is destroyed; initTestCase fails if it
    // could not be created.
    QTemporaryDir dir_;
    // Read once in initTestCase and shared by the tests that query the index directly.
    std::shared_ptr<const quality::CorpusSourceIndex> index_;
};

// Runs with a QCoreApplication, where the other test files use QTEST_APPLESS_MAIN with none.
QTEST_GUILESS_MAIN(CorpusSourceIndexTest)
#include "corpus_source_index_test.moc"
