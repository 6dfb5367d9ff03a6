#pragma once
// Encoded replies of whitelisted statements, kept because the poem database never changes
// while the service runs. Bounded by bytes: each entry counts its key (twice), its reply
// and a fixed bookkeeping charge; the least recently used entries leave first. Thread-safe.
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace qiming::queryd {

// The default bound: the whole reply set of the poetry page for all dynasties and a few
// thousand poem texts fit many times over.
inline constexpr std::size_t kDefaultReplyCacheBytes = std::size_t{256} * 1024 * 1024;

class ReplyCache {
public:
    using Reply = std::shared_ptr<const std::string>;

    // Bytes charged per entry on top of its key and reply (list node, map node, counts).
    static constexpr std::size_t kEntryOverhead = 160;

    explicit ReplyCache(std::size_t capacityBytes = kDefaultReplyCacheBytes) : capacity_(capacityBytes) {}

    // The reply stored for `key`, or nullptr.
    Reply Find(const std::string& key);
    // Stores a reply (replacing any under the same key); a reply larger than an eighth of
    // the capacity is not kept.
    void Store(const std::string& key, Reply reply);

    std::size_t Bytes() const;
    std::size_t Entries() const;
    std::size_t Capacity() const { return capacity_; }

private:
    struct Entry {
        std::string key;
        Reply reply;
        std::size_t bytes;
    };
    using Order = std::list<Entry>;  // most recently used first

    void EvictUntilFits();

    const std::size_t capacity_;
    mutable std::mutex mutex_;
    Order order_;
    std::unordered_map<std::string, Order::iterator> index_;
    std::size_t bytes_ = 0;
};

}  // namespace qiming::queryd
