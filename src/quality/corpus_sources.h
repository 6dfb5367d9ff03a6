#pragma once
// The whole poem corpus's source index: for every ordered pair of name characters found in
// one clause of a line of any poem, the best line (best-known collections first, side by
// side before further apart). The importer writes it into poems.db; the program reads it
// from there (queryd/corpus_source_reader.h) on the first lookup that needs it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "quality/generated/source_data.h"

namespace qiming::quality {

using PoemSource = generated::SourceLineRow;

struct SourceHit {
    const PoemSource* source = nullptr;  // nullptr: no line holds the pair
    bool adjacent = false;               // the characters stand side by side in the line
    bool bestKnown = false;              // the line is from the compiled-in collections
};

// Pairs are keyed as in the compiled-in index: GBK code of the first character << 16 | GBK
// code of the second. Texts are UTF-8 and copied into the index, which keeps them for its
// own lifetime.
class CorpusSourceIndex {
public:
    CorpusSourceIndex() = default;
    CorpusSourceIndex(const CorpusSourceIndex&) = delete;
    CorpusSourceIndex& operator=(const CorpusSourceIndex&) = delete;

    // Room for that many lines and pairs, to read a large index without regrowing.
    void Reserve(std::size_t lines, std::size_t pairs);
    // Adds a poem and returns its number for AddLine.
    std::uint32_t AddPoem(std::string_view title, std::string_view poet, std::string_view dynasty);
    // Adds a line of a poem added before and returns its number for AddPair.
    std::uint32_t AddLine(std::string_view line, std::uint32_t poem);
    // Pairs may come in any order; a pair added twice keeps the first.
    void AddPair(std::uint32_t pair, std::uint32_t line, bool adjacent);
    // Sorts the pairs; call once after the last AddPair, before any lookup.
    void Finish();

    SourceHit Find(std::uint32_t pair) const;
    std::size_t PairCount() const { return pairs_.size(); }
    std::size_t LineCount() const { return lines_.size(); }
    // Every pair in ascending order.
    void ForEach(const std::function<void(std::uint32_t pair, const SourceHit& hit)>& visit) const;

private:
    struct PairRow {
        std::uint32_t pair;
        std::uint32_t line;  // index into lines_ << 1 | adjacent
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    const char* Store(std::string_view text);
    const char* Shared(std::string_view text);  // poets and dynasties: stored once each

    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockUsed_ = 0;
    std::unordered_map<std::string, const char*, TextHash, std::equal_to<>> shared_;
    std::vector<PoemSource> poems_;  // line left empty
    std::vector<PoemSource> lines_;
    std::vector<PairRow> pairs_;
};

// Where the whole corpus's index comes from. The loader runs once, on the thread of the first
// lookup after this call (other lookups wait for it); nullptr from it, or no loader, leaves
// the compiled-in index alone. Set it at start-up, before any search runs.
using CorpusSourceLoader = std::function<std::shared_ptr<const CorpusSourceIndex>()>;
void UseCorpusSources(CorpusSourceLoader loader);

// The loaded index, loading it first when a loader waits; nullptr when there is none.
std::shared_ptr<const CorpusSourceIndex> CorpusSources();

}  // namespace qiming::quality
