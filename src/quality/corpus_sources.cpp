#include "quality/corpus_sources.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace qiming::quality {

namespace {

constexpr std::size_t kBlockSize = 1 << 20;

struct Registry {
    std::mutex mutex;
    CorpusSourceLoader loader;
    std::shared_ptr<const CorpusSourceIndex> loaded;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

const char* CorpusSourceIndex::Store(std::string_view text) {
    const std::size_t size = text.size() + 1;
    if (blocks_.empty() || blockUsed_ + size > kBlockSize) {
        blocks_.emplace_back(new char[std::max(kBlockSize, size)]);
        blockUsed_ = 0;
    }
    char* at = blocks_.back().get() + blockUsed_;
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\0';
    blockUsed_ += size;
    return at;
}

const char* CorpusSourceIndex::Shared(std::string_view text) {
    if (const auto found = shared_.find(text); found != shared_.end())
        return found->second;
    const char* stored = Store(text);
    shared_.emplace(std::string(text), stored);
    return stored;
}

void CorpusSourceIndex::Reserve(std::size_t lines, std::size_t pairs) {
    lines_.reserve(lines);
    pairs_.reserve(pairs);
}

std::uint32_t CorpusSourceIndex::AddPoem(std::string_view title, std::string_view poet, std::string_view dynasty) {
    poems_.push_back({"", Store(title), Shared(poet), Shared(dynasty)});
    return static_cast<std::uint32_t>(poems_.size() - 1);
}

std::uint32_t CorpusSourceIndex::AddLine(std::string_view line, std::uint32_t poem) {
    PoemSource source = poems_.at(poem);
    source.line = Store(line);
    lines_.push_back(source);
    return static_cast<std::uint32_t>(lines_.size() - 1);
}

void CorpusSourceIndex::AddPair(std::uint32_t pair, std::uint32_t line, bool adjacent) {
    if (line < lines_.size())
        pairs_.push_back({pair, line << 1 | (adjacent ? 1u : 0u)});
}

void CorpusSourceIndex::Finish() {
    std::stable_sort(pairs_.begin(), pairs_.end(), [](const PairRow& x, const PairRow& y) { return x.pair < y.pair; });
    pairs_.erase(
        std::unique(pairs_.begin(), pairs_.end(), [](const PairRow& x, const PairRow& y) { return x.pair == y.pair; }),
        pairs_.end());
    pairs_.shrink_to_fit();
    shared_.clear();
    poems_.clear();
    poems_.shrink_to_fit();
}

SourceHit CorpusSourceIndex::Find(std::uint32_t pair) const {
    const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), pair,
                                     [](const PairRow& row, std::uint32_t p) { return row.pair < p; });
    if (it == pairs_.end() || it->pair != pair)
        return {};
    return {&lines_[it->line >> 1], (it->line & 1u) != 0};
}

void CorpusSourceIndex::ForEach(const std::function<void(std::uint32_t, const SourceHit&)>& visit) const {
    for (const PairRow& row : pairs_)
        visit(row.pair, {&lines_[row.line >> 1], (row.line & 1u) != 0});
}

void UseCorpusSources(CorpusSourceLoader loader) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.loader = std::move(loader);
    registry.loaded = nullptr;
}

std::shared_ptr<const CorpusSourceIndex> CorpusSources() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    if (registry.loader) {
        registry.loaded = registry.loader();
        registry.loader = nullptr;
    }
    return registry.loaded;
}

}  // namespace qiming::quality
