#pragma once
// The classical sources of given names over the whole corpus: for every ordered pair of name
// characters (both name pools and the characters parents give today, none with a negative
// meaning) that stand side by side in a line as a known word (not a bad word or a word for a
// thing), the best line that is not about death, grief, parting or sex. Best is: the
// better-known collection (SourceRank), then the line met first. A line is a sentence of a poem line, ending
// at 。？！； and cut into clauses at any punctuation; notes in brackets are left out.
// ReadSourceLines reads a poem (on any thread); the collector keeps the best lines.
#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

namespace qiming::queryd {
class PoemDatabaseWriter;
}

namespace qiming::import_poems {

// 0 诗经, 1 楚辞, 2 唐诗三百首, 3 宋词三百首, 4 any other file (by its path under "dist").
int SourceRank(std::string_view relativePath);

// The sentences of a poem that hold a pair, kept in few allocations: poems come by the
// hundred thousand.
struct PoemSourceLines {
    struct Sentence {
        qsizetype start = 0;       // in text
        qsizetype length = 0;      // without the closing punctuation
        std::size_t pairsEnd = 0;  // its pairs: pairs[the previous sentence's pairsEnd, pairsEnd)
    };
    QString text;
    std::vector<Sentence> sentences;
    std::vector<std::uint32_t> pairs;  // pair number << 1 | further apart
};

// The sentences of a poem's content ("<br>" between lines). Safe on any thread.
PoemSourceLines ReadSourceLines(const QString& content);

class SourcePairCollector {
public:
    SourcePairCollector();

    // A stored poem (its row id) and the rank of the file it was met in; a poem met again in
    // another file may be added again under that file's rank.
    void AddPoem(qint64 poemId, int rank, const PoemSourceLines& lines);
    // Writes source_line and source_pair.
    bool Write(queryd::PoemDatabaseWriter& writer) const;

private:
    struct Line {
        std::uint64_t number;
        qint64 poemId;
        qsizetype start;  // in texts_
        qsizetype length;
    };

    std::vector<std::uint64_t> best_;  // by pair number: rank, further apart, line number
    std::vector<Line> lines_;          // every line that was best for a pair at some time, by number
    QString texts_;                    // their texts one after another
    std::uint64_t nextLine_ = 0;
};

}  // namespace qiming::import_poems
