#pragma once
// The characters of a name pool sorted by element, in pool order, each at most once.
#include <array>
#include <span>
#include <vector>

#include "core/element.h"
#include "core/hanzi.h"

namespace qiming::generation {

class ElementBuckets {
public:
    // Rebuilds the five buckets from a pool; characters without element are skipped.
    void Fill(std::span<const core::Hanzi> pool);
    // The bucket of an element; empty for Element::None or before any fill.
    std::span<const core::Hanzi> Bucket(core::Element element) const;

private:
    std::array<std::vector<core::Hanzi>, core::kElementSlots> buckets_;
};

// FillElementBuckets under its routine name: the buckets of `pool`.
ElementBuckets FillElementBuckets(std::span<const core::Hanzi> pool);

}  // namespace qiming::generation
