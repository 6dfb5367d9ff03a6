#pragma once
// The characters of a name pool sorted by element, in pool order, each at most once.
#include <array>
#include <string>
#include <string_view>

#include "core/three_talents.h"

namespace qiming::generation {

class ElementBuckets {
public:
    // Rebuilds the five buckets from a pool (GBK); characters without element are skipped.
    void Fill(std::string_view pool);
    // The bucket of an element (GBK text); empty for Element::None or before any fill.
    const std::string& Bucket(core::Element element) const;

private:
    std::array<std::string, core::kElementSlots> buckets_;
};

// FillElementBuckets under its routine name: the buckets of `pool`.
ElementBuckets FillElementBuckets(std::string_view pool);

}  // namespace qiming::generation
