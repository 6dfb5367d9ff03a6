#include "generation/element_buckets.h"

#include <unordered_set>

#include "core/lookups.h"
#include "core/text.h"

namespace qiming::generation {

void ElementBuckets::Fill(std::string_view pool) {
    for (auto& bucket : buckets_)
        bucket.clear();
    std::unordered_set<std::string> seen;
    for (const std::string& c : core::SplitGbkCharacters(pool)) {
        core::Element element = core::ElementFromText(core::CharacterElement(c));
        if (element == core::Element::None || !seen.insert(c).second)
            continue;
        buckets_[static_cast<int>(element)] += c;
    }
}

const std::string& ElementBuckets::Bucket(core::Element element) const { return buckets_[static_cast<int>(element)]; }

ElementBuckets FillElementBuckets(std::string_view pool) {
    ElementBuckets buckets;
    buckets.Fill(pool);
    return buckets;
}

}  // namespace qiming::generation
