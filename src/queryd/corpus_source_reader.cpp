#include "queryd/corpus_source_reader.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <array>
#include <atomic>
#include <unordered_map>

#include "data/data_folder.h"
#include "queryd/service_endpoint.h"

namespace qiming::queryd {

namespace {

// The dynasties of the poem table's id1, 1-based.
constexpr std::array<const char*, 14> kDynasties = {"先秦", "汉", "魏晋", "南北朝", "隋", "唐", "宋",
                                                    "元", "辽", "金", "明", "清", "现当代", "不详"};

std::string Utf8(const QVariant& value) { return value.toString().toStdString(); }

const char* DynastyName(int id) {
    return id >= 1 && id <= static_cast<int>(kDynasties.size()) ? kDynasties[static_cast<std::size_t>(id - 1)]
                                                                 : kDynasties.back();
}

std::shared_ptr<quality::CorpusSourceIndex> ReadIndex(QSqlDatabase& db) {
    const QStringList tables = db.tables();
    if (!tables.contains(QStringLiteral("source_line")) || !tables.contains(QStringLiteral("source_pair")))
        return nullptr;
    auto index = std::make_shared<quality::CorpusSourceIndex>();
    std::unordered_map<qint64, std::uint32_t> lineNumbers;
    QSqlQuery lines(db);
    lines.setForwardOnly(true);
    if (!lines.exec(QStringLiteral("SELECT source_line.id, source_line.line, poem.title, zuo.zuo, poem.id1 "
                                   "FROM source_line JOIN poem ON poem.rowid = source_line.poem "
                                   "JOIN zuo ON zuo.z_id = poem.id2 ORDER BY source_line.id")))
        return nullptr;
    while (lines.next())
        lineNumbers.emplace(lines.value(0).toLongLong(),
                            index->AddLine(Utf8(lines.value(1)), Utf8(lines.value(2)), Utf8(lines.value(3)),
                                           DynastyName(lines.value(4).toInt())));
    QSqlQuery pairs(db);
    pairs.setForwardOnly(true);
    if (!pairs.exec(QStringLiteral("SELECT pair, line, adjacent FROM source_pair ORDER BY pair")))
        return nullptr;
    while (pairs.next())
        if (const auto line = lineNumbers.find(pairs.value(1).toLongLong()); line != lineNumbers.end())
            index->AddPair(static_cast<std::uint32_t>(pairs.value(0).toLongLong()), line->second,
                           pairs.value(2).toInt() != 0);
    index->Finish();
    return index;
}

}  // namespace

std::shared_ptr<const quality::CorpusSourceIndex> ReadCorpusSources(const QString& poemsFile) {
    if (!QFileInfo(poemsFile).isFile())
        return nullptr;
    static std::atomic<int> next{1};
    const QString connection = QStringLiteral("qiming_corpus_sources_%1").arg(next++);
    std::shared_ptr<const quality::CorpusSourceIndex> index;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(poemsFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open())
            index = ReadIndex(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return index;
}

void UseCorpusSourcesOf(const QString& dataFolder) {
    const QString file = data::ReadOnlyDataFile(dataFolder, kPoemsFileName);
    quality::UseCorpusSources([file] { return ReadCorpusSources(file); });
}

}  // namespace qiming::queryd
