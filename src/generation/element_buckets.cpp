#include "generation/element_buckets.h"

#include <unordered_set>

#include "core/lookups.h"

namespace qiming::generation {

void ElementBuckets::Fill(std::span<const core::Hanzi> pool) {
    for (auto& bucket : buckets_)
        bucket.clear();
    std::unordered_set<core::Hanzi> seen;
    for (const core::Hanzi c : pool) {
        const core::Element element = core::CharacterElement(c);
        if (element == core::Element::None || !seen.insert(c).second)
            continue;
        buckets_[static_cast<int>(element)].push_back(c);
    }
}

std::span<const core::Hanzi> ElementBuckets::Bucket(core::Element element) const {
    return buckets_[static_cast<int>(element)];
}

ElementBuckets FillElementBuckets(std::span<const core::Hanzi> pool) {
    ElementBuckets buckets;
    buckets.Fill(pool);
    return buckets;
}

}  // namespace qiming::generation
