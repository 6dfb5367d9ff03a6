#include "queryd/reply_cache.h"

namespace qiming::queryd {

ReplyCache::Reply ReplyCache::Find(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const auto found = index_.find(key);
    if (found == index_.end())
        return nullptr;
    order_.splice(order_.begin(), order_, found->second);
    return found->second->reply;
}

void ReplyCache::Store(const std::string& key, Reply reply) {
    // The key is held twice: in the entry and in the index.
    const std::size_t bytes = 2 * key.size() + reply->size() + kEntryOverhead;
    if (bytes > capacity_ / 8)
        return;
    const std::lock_guard lock(mutex_);
    if (const auto found = index_.find(key); found != index_.end()) {
        bytes_ -= found->second->bytes;
        order_.erase(found->second);
        index_.erase(found);
    }
    order_.push_front(Entry{key, std::move(reply), bytes});
    index_.emplace(key, order_.begin());
    bytes_ += bytes;
    EvictUntilFits();
}

void ReplyCache::EvictUntilFits() {
    while (bytes_ > capacity_ && !order_.empty()) {
        bytes_ -= order_.back().bytes;
        index_.erase(order_.back().key);
        order_.pop_back();
    }
}

std::size_t ReplyCache::Bytes() const {
    const std::lock_guard lock(mutex_);
    return bytes_;
}

std::size_t ReplyCache::Entries() const {
    const std::lock_guard lock(mutex_);
    return order_.size();
}

}  // namespace qiming::queryd
