#include "queryd/corpus_source_reader.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <atomic>
#include <vector>

#include "data/data_folder.h"
#include "queryd/service_endpoint.h"
#include "remote/poem_catalog.h"

namespace qiming::queryd {

namespace {

constexpr qint64 kMostLines = 1 << 28;  // a larger id is a damaged file
constexpr std::uint32_t kNoLine = 0xFFFFFFFFu;

std::string Utf8(const QVariant& value) { return value.toString().toStdString(); }

std::shared_ptr<quality::CorpusSourceIndex> ReadIndex(QSqlDatabase& db) {
    const QStringList tables = db.tables();
    if (!tables.contains(QStringLiteral("source_line")) || !tables.contains(QStringLiteral("source_pair")))
        return nullptr;
    auto index = std::make_shared<quality::CorpusSourceIndex>();
    QSqlQuery counts(db);
    if (!counts.exec(QStringLiteral("SELECT (SELECT count(*) FROM source_line), (SELECT count(*) FROM source_pair)")) ||
        !counts.next())
        return nullptr;
    const auto lineCount = static_cast<std::size_t>(counts.value(0).toLongLong());
    index->Reserve(lineCount, static_cast<std::size_t>(counts.value(1).toLongLong()));
    std::vector<std::uint32_t> lineNumbers;  // by source_line.id; ids count up from 1
    lineNumbers.reserve(lineCount + 1);
    QSqlQuery lines(db);
    lines.setForwardOnly(true);
    if (!lines.exec(QStringLiteral("SELECT source_line.id, source_line.line, source_line.poem, poem.title, zuo.zuo, "
                                   "poem.id1 FROM source_line JOIN poem ON poem.rowid = source_line.poem "
                                   "JOIN zuo ON zuo.z_id = poem.id2 ORDER BY source_line.id")))
        return nullptr;
    qint64 lastPoem = 0;
    std::uint32_t poem = 0;
    while (lines.next()) {
        const qint64 id = lines.value(0).toLongLong();
        if (id < 1 || id > kMostLines)
            return nullptr;
        // A poem's lines come one after another: each poem is added once (or seldom more).
        if (const qint64 poemId = lines.value(2).toLongLong(); poemId != lastPoem) {
            poem =
                index->AddPoem(Utf8(lines.value(3)), Utf8(lines.value(4)), remote::DynastyName(lines.value(5).toInt()));
            lastPoem = poemId;
        }
        if (lineNumbers.size() <= static_cast<std::size_t>(id))
            lineNumbers.resize(static_cast<std::size_t>(id) + 1, kNoLine);
        lineNumbers[static_cast<std::size_t>(id)] = index->AddLine(Utf8(lines.value(1)), poem);
    }
    QSqlQuery pairs(db);
    pairs.setForwardOnly(true);
    if (!pairs.exec(QStringLiteral("SELECT pair, line, adjacent FROM source_pair ORDER BY pair")))
        return nullptr;
    while (pairs.next()) {
        const qint64 id = pairs.value(1).toLongLong();
        const std::uint32_t line = id >= 1 && id < static_cast<qint64>(lineNumbers.size())
                                       ? lineNumbers[static_cast<std::size_t>(id)]
                                       : kNoLine;
        if (line != kNoLine)
            index->AddPair(static_cast<std::uint32_t>(pairs.value(0).toLongLong()), line, pairs.value(2).toInt() != 0);
    }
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
