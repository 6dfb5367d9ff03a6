#include "import-poems/poem_importer.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QDirIterator>
#include <QStringList>

#include <fstream>
#include <unordered_set>

#include "import-poems/collection_map.h"
#include "import-poems/corpus_walker.h"
#include "import-poems/simplified_gbk_text.h"
#include "queryd/poem_database_writer.h"
#include "remote/statements.h"
#include "remote/update_check.h"

namespace qiming::import_poems {

namespace {

const QString kLineBreak = QStringLiteral("<br>");
const QString kUnknownAuthor = QStringLiteral("佚名");
const QString kUntitled = QStringLiteral("无题");

QString CorpusRoot(const QString& corpusDir) {
    const QDir dir(corpusDir);
    return dir.exists(QStringLiteral("dist")) ? dir.filePath(QStringLiteral("dist")) : dir.absolutePath();
}

QStringList JsonFiles(const QString& root) {
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

QString Std(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Stores the poems of one collection file.
class PoemStore {
public:
    PoemStore(queryd::PoemDatabaseWriter& writer, ImportSummary& summary) : writer_(writer), summary_(summary) {}

    void Add(RawPoem&& raw, const CollectionRule& rule) {
        const QString author = Author(raw, rule);
        QString title = simplify_(raw.title);
        if (title.isEmpty())
            title = kUntitled;
        QStringList lines;
        for (const auto& line : raw.lines)
            lines << simplify_(line);
        const QString content = lines.join(kLineBreak);
        const qint64 poetId = writer_.PoetId(raw.dynasty, author);
        const std::size_t key = std::hash<QString>{}(QString::number(poetId) + QChar(0x1F) + title + QChar(0x1F) + content);
        if (!seen_.insert(key).second) {
            ++summary_.duplicates;
            return;
        }
        if (writer_.AddPoem(raw.dynasty, poetId, title, content))
            ++summary_.poems;
    }

private:
    QString Author(const RawPoem& raw, const CollectionRule& rule) const {
        if (!raw.author.empty())
            return simplify_(raw.author);
        return rule.defaultAuthor.empty() ? kUnknownAuthor : Std(rule.defaultAuthor);
    }

    queryd::PoemDatabaseWriter& writer_;
    ImportSummary& summary_;
    SimplifiedGbkText simplify_;
    std::unordered_set<std::size_t> seen_;
};

bool ImportFile(const QString& path, const CollectionRule& rule, PoemStore& store) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded())
        return false;
    WalkPoems(document, PoemContext{rule.dynasty, {}},
              [&](RawPoem&& poem) { store.Add(std::move(poem), rule); });
    return true;
}

bool WriteNotices(queryd::PoemDatabaseWriter& writer, const QString& homePage) {
    return writer.SetNotice(Std(remote::kLatestVersionKey), Std(remote::ProgramVersionTag())) &&
           writer.SetNotice(Std(remote::kDownloadAddressKey), homePage);
}

}  // namespace

ImportSummary ImportCorpus(const ImportOptions& options) {
    ImportSummary summary;
    const QString root = CorpusRoot(options.corpusDir);
    const QStringList files = JsonFiles(root);
    if (files.isEmpty()) {
        summary.error = QStringLiteral("no JSON files under ") + root;
        return summary;
    }
    queryd::PoemDatabaseWriter writer(options.outFile);
    if (!writer.IsOpen()) {
        summary.error = writer.LastError();
        return summary;
    }
    PoemStore store(writer, summary);
    for (int i = 0; i < files.size(); ++i) {
        const CollectionRule rule = RuleFor(files[i].toStdString());
        ++summary.files;
        if (rule.dynasty == 0)
            ++summary.filesLeftOut;
        else if (!ImportFile(QDir(root).filePath(files[i]), rule, store))
            ++summary.unreadableFiles;
        if (options.progress)
            options.progress({i + 1, static_cast<int>(files.size()), files[i], summary.poems});
    }
    summary.poets = writer.PoetCount();
    if (!WriteNotices(writer, options.homePage) || !writer.Finish()) {
        summary.error = writer.LastError();
        return summary;
    }
    summary.ok = true;
    return summary;
}

}  // namespace qiming::import_poems
