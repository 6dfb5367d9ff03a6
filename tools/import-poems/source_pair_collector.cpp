#include "import-poems/source_pair_collector.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/character_tables.h"
#include "core/text.h"
#include "quality/characters.h"
#include "quality/name_pool.h"
#include "quality/name_words.h"
#include "quality/sources.h"
#include "queryd/poem_database_writer.h"

namespace qiming::import_poems {

namespace {

constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();
constexpr int kRankShift = 60;
constexpr int kLooseShift = 59;
constexpr std::uint64_t kLineMask = (std::uint64_t{1} << kLooseShift) - 1;

bool IsSentenceEnd(QChar c) { return QStringView(u"。？！；?!;").contains(c); }
bool IsClauseEnd(QChar c) { return QStringView(u"，。？！；：、,.?!;:").contains(c); }

// The name characters a source pair is made of; pair number = first * Count() + second.
class NameCharacters {
public:
    static const NameCharacters& Get() {
        static const NameCharacters characters;
        return characters;
    }

    int IndexOf(QChar c) const { return index_[c.unicode()]; }  // -1 for any other character
    std::size_t Count() const { return characters_.size(); }
    core::Hanzi First(std::uint32_t pairNumber) const { return characters_[pairNumber / Count()]; }
    core::Hanzi Second(std::uint32_t pairNumber) const { return characters_[pairNumber % Count()]; }
    // The pair's GBK codes, the first in the high half, as the source index keys pairs.
    std::uint32_t PairCode(std::uint32_t pairNumber) const {
        return static_cast<std::uint32_t>(First(pairNumber).Code()) << 16 | Second(pairNumber).Code();
    }

private:
    NameCharacters() : index_(0x10000, -1) {
        for (const std::span<const core::Hanzi> pool : {core::MaleNamePool(), core::FemaleNamePool()})
            for (const core::Hanzi c : pool)
                Add(c);
        for (const core::Hanzi c : quality::TodaysNameCharacters(quality::SexLean::Either))
            Add(c);
    }

    void Add(core::Hanzi c) {
        const quality::CharacterInfo* info = quality::FindCharacter(c);
        if (info != nullptr && info->negative != quality::Negative::None)
            return;
        const QString text = QString::fromStdString(c.Utf8());
        if (text.size() != 1 || index_[text[0].unicode()] >= 0)
            return;
        index_[text[0].unicode()] = static_cast<std::int16_t>(characters_.size());
        characters_.push_back(c);
    }

    std::vector<std::int16_t> index_;  // by UTF-16 code
    std::vector<core::Hanzi> characters_;
};

// The line without notes such as "(明明 一作：佼佼)"; the line itself when it has none.
QStringView WithoutNotes(QStringView line, QString& buffer) {
    if (!line.contains(u'(') && !line.contains(u'（'))
        return line;
    buffer.clear();
    int depth = 0;
    for (const QChar c : line) {
        if (c == u'(' || c == u'（')
            ++depth;
        else if ((c == u')' || c == u'）') && depth > 0)
            --depth;
        else if (depth == 0)
            buffer += c;
    }
    return buffer;
}

// Whether two name characters side by side make a word a source may stand for: a known word
// that is neither bad nor a word for a thing (quality::SourceCounts asks the same).
bool FormsNameWord(std::uint32_t pairNumber) {
    const NameCharacters& characters = NameCharacters::Get();
    const quality::PairKind kind =
        quality::FindPairWord(characters.First(pairNumber), characters.Second(pairNumber)).kind;
    return kind != quality::PairKind::None && !quality::ExcludesName(kind);
}

// Appends the pairs of one sentence, clause by clause: characters side by side that make a
// word (a name's source is a word of its line; almost any two characters meet further apart).
void AddPairsOf(QStringView sentence, std::vector<std::uint32_t>& pairs) {
    const NameCharacters& characters = NameCharacters::Get();
    constexpr std::size_t kLongestClause = 256;                    // name characters counted in one clause
    std::array<std::pair<qsizetype, int>, kLongestClause> clause;  // position, character index
    std::size_t size = 0;
    for (qsizetype i = 0; i <= sentence.size(); ++i) {
        if (i < sentence.size() && !IsClauseEnd(sentence[i])) {
            if (const int index = characters.IndexOf(sentence[i]); index >= 0 && size < kLongestClause)
                clause[size++] = {i, index};
            continue;
        }
        for (std::size_t a = 0; a + 1 < size; ++a)
            if (clause[a + 1].first == clause[a].first + 1 && clause[a].second != clause[a + 1].second) {
                const auto number = static_cast<std::uint32_t>(clause[a].second * characters.Count() +
                                                               static_cast<std::size_t>(clause[a + 1].second));
                if (FormsNameWord(number))
                    pairs.push_back(number << 1);
            }
        size = 0;
    }
}

}  // namespace

int SourceRank(std::string_view relativePath) {
    constexpr std::string_view kBestKnown[] = {"shijing/", "chuci/", "mengxue/tangshisanbaishou.json",
                                               "songci/宋词三百首.json"};
    for (std::size_t i = 0; i < std::size(kBestKnown); ++i)
        if (relativePath.starts_with(kBestKnown[i]))
            return static_cast<int>(i);
    return static_cast<int>(std::size(kBestKnown));
}

PoemSourceLines ReadSourceLines(const QString& content) {
    PoemSourceLines lines;
    QString buffer;
    for (const QStringView line : QStringView(content).split(u"<br>")) {
        const QStringView text = WithoutNotes(line, buffer);
        qsizetype start = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && !IsSentenceEnd(text[i]))
                continue;
            QStringView sentence = text.mid(start, i - start).trimmed();
            start = i + 1;
            if (quality::IsSombreLine(sentence.toUtf8().toStdString(), {}))
                continue;
            const std::size_t pairsBefore = lines.pairs.size();
            AddPairsOf(sentence, lines.pairs);
            if (lines.pairs.size() == pairsBefore)
                continue;
            while (!sentence.isEmpty() && IsClauseEnd(sentence.back()))
                sentence.chop(1);
            lines.sentences.push_back({lines.text.size(), sentence.size(), lines.pairs.size()});
            lines.text += sentence;
        }
    }
    return lines;
}

SourcePairCollector::SourcePairCollector() {
    const std::size_t count = NameCharacters::Get().Count();
    best_.assign(count * count, kNone);
}

void SourcePairCollector::AddPoem(qint64 poemId, int rank, const PoemSourceLines& lines) {
    std::size_t pairsStart = 0;
    for (const PoemSourceLines::Sentence& sentence : lines.sentences) {
        const std::uint64_t lineNumber = nextLine_++;
        bool best = false;
        for (std::size_t i = pairsStart; i < sentence.pairsEnd; ++i) {
            const std::uint32_t pair = lines.pairs[i];
            const std::uint64_t key = static_cast<std::uint64_t>(rank) << kRankShift |
                                      static_cast<std::uint64_t>(pair & 1u) << kLooseShift | lineNumber;
            std::uint64_t& slot = best_[pair >> 1];
            if (key < slot) {
                slot = key;
                best = true;
            }
        }
        pairsStart = sentence.pairsEnd;
        if (best) {
            lines_.push_back({lineNumber, poemId, texts_.size(), sentence.length});
            texts_ += QStringView(lines.text).mid(sentence.start, sentence.length);
        }
    }
}

bool SourcePairCollector::Write(queryd::PoemDatabaseWriter& writer) const {
    // The lines still best for a pair get the ids 1, 2, … in the order they were met.
    std::vector<std::uint32_t> idOfLine(nextLine_, 0);
    for (const std::uint64_t key : best_)
        if (key != kNone)
            idOfLine[key & kLineMask] = 1;
    std::uint32_t lastId = 0;
    for (const Line& line : lines_) {
        if (idOfLine[line.number] == 0)
            continue;
        idOfLine[line.number] = ++lastId;
        if (!writer.AddSourceLine(lastId, line.poemId, texts_.mid(line.start, line.length)))
            return false;
    }
    const NameCharacters& characters = NameCharacters::Get();
    std::vector<std::pair<std::uint32_t, std::uint64_t>> pairs;  // GBK pair code, best key
    for (std::size_t i = 0; i < best_.size(); ++i)
        if (best_[i] != kNone)
            pairs.emplace_back(characters.PairCode(static_cast<std::uint32_t>(i)), best_[i]);
    std::sort(pairs.begin(), pairs.end());
    for (const auto& [pair, key] : pairs)
        if (!writer.AddSourcePair(pair, idOfLine[key & kLineMask], (key >> kLooseShift & 1u) == 0))
            return false;
    return true;
}

}  // namespace qiming::import_poems
