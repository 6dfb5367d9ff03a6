#include "import-poems/poem_importer.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import-poems/collection_map.h"
#include "import-poems/corpus_walker.h"
#include "import-poems/in_item_order.h"
#include "import-poems/simplified_gbk_text.h"
#include "import-poems/source_pair_collector.h"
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
    // Absolute: the collection rules go by the path under it, which QDir gives relative to
    // an absolute folder only.
    return dir.exists(QStringLiteral("dist")) ? dir.absoluteFilePath(QStringLiteral("dist")) : dir.absolutePath();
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

struct ConvertedPoem {
    int dynasty = 0;
    QString author;
    QString title;
    QString content;
    PoemSourceLines sourceLines;
    std::size_t key = 0;  // equal for the same poem of the same poet (dynasty and name)
};

struct ConvertedFile {
    enum class State { LeftOut, Unreadable, Read } state = State::Read;
    std::vector<ConvertedPoem> poems;
};

// Reads collection files and converts their poems to what the database stores. Holds a
// converter that is not safe to share: one object per thread.
class FileConverter {
public:
    FileConverter(const QString& root, const QStringList& files) : root_(root), files_(files) {}

    ConvertedFile operator()(int index) {
        ConvertedFile file;
        const CollectionRule rule = RuleFor(files_[index].toStdString());
        if (rule.dynasty == 0) {
            file.state = ConvertedFile::State::LeftOut;
            return file;
        }
        QFile in(QDir(root_).filePath(files_[index]));
        const QByteArray text = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        const nlohmann::json document = nlohmann::json::parse(text.cbegin(), text.cend(), nullptr, false);
        if (document.is_discarded()) {
            file.state = ConvertedFile::State::Unreadable;
            return file;
        }
        WalkPoems(document, PoemContext{rule.dynasty, {}},
                  [&](RawPoem&& poem) { file.poems.push_back(Convert(poem, rule)); });
        return file;
    }

private:
    // Title and lines in one converter call: most poems are a few short lines.
    ConvertedPoem Convert(const RawPoem& raw, const CollectionRule& rule) {
        std::vector<std::string_view> texts{raw.title};
        texts.insert(texts.end(), raw.lines.begin(), raw.lines.end());
        QStringList converted = simplify_(texts);
        ConvertedPoem poem{raw.dynasty, Author(raw, rule), converted.takeFirst(), converted.join(kLineBreak), {}};
        poem.sourceLines = ReadSourceLines(poem.content);
        if (poem.title.isEmpty())
            poem.title = kUntitled;
        poem.key = std::hash<QString>{}(QString::number(poem.dynasty) + QChar(0x1F) + poem.author + QChar(0x1F) +
                                        poem.title + QChar(0x1F) + poem.content);
        return poem;
    }

    // Poets write many poems each: each name is converted once.
    QString Author(const RawPoem& raw, const CollectionRule& rule) {
        if (raw.author.empty())
            return rule.defaultAuthor.empty() ? kUnknownAuthor : Std(rule.defaultAuthor);
        auto [found, isNew] = authors_.try_emplace(raw.author);
        if (isNew)
            found->second = simplify_(raw.author);
        return found->second;
    }

    const QString& root_;
    const QStringList& files_;
    SimplifiedGbkText simplify_;
    std::unordered_map<std::string, QString> authors_;
};

// Stores converted poems, one poem met twice under the same poet once, and gathers their
// lines for the source index (a poem met again still counts for its better-known file).
class PoemStore {
public:
    PoemStore(queryd::PoemDatabaseWriter& writer, ImportSummary& summary) : writer_(writer), summary_(summary) {}

    void Add(const ConvertedPoem& poem, int sourceRank) {
        const qint64 poetId = writer_.PoetId(poem.dynasty, poem.author);
        if (const auto seen = seen_.find(poem.key); seen != seen_.end()) {
            ++summary_.duplicates;
            sources_.AddPoem(seen->second, sourceRank, poem.sourceLines);
            return;
        }
        if (!writer_.AddPoem(poem.dynasty, poetId, poem.title, poem.content))
            return;
        ++summary_.poems;
        seen_.emplace(poem.key, writer_.LastPoemId());
        sources_.AddPoem(writer_.LastPoemId(), sourceRank, poem.sourceLines);
    }

    bool WriteSources() { return sources_.Write(writer_); }

private:
    queryd::PoemDatabaseWriter& writer_;
    ImportSummary& summary_;
    std::unordered_map<std::size_t, qint64> seen_;  // poem key → row id
    SourcePairCollector sources_;
};

int ThreadCount(const ImportOptions& options, int files) {
    const int wanted = options.threads > 0 ? options.threads : QThread::idealThreadCount();
    return std::clamp(wanted, 1, files);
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
    std::deque<FileConverter> converters;
    for (int i = ThreadCount(options, static_cast<int>(files.size())); i > 0; --i)
        converters.emplace_back(root, files);
    const int window = 8 * static_cast<int>(converters.size());
    RunInItemOrder<ConvertedFile>(
        static_cast<int>(files.size()), converters, window, [&](int index, ConvertedFile&& file) {
            ++summary.files;
            if (file.state == ConvertedFile::State::LeftOut)
                ++summary.filesLeftOut;
            else if (file.state == ConvertedFile::State::Unreadable)
                ++summary.unreadableFiles;
            const int sourceRank = SourceRank(files[index].toStdString());
            for (const ConvertedPoem& poem : file.poems)
                store.Add(poem, sourceRank);
            if (options.progress)
                options.progress({index + 1, static_cast<int>(files.size()), files[index], summary.poems});
        });
    summary.poets = writer.PoetCount();
    if (!WriteNotices(writer, options.homePage) || !store.WriteSources() || !writer.Finish()) {
        summary.error = writer.LastError();
        return summary;
    }
    summary.ok = true;
    return summary;
}

}  // namespace qiming::import_poems
