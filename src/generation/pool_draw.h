#pragma once
// Random draws of characters from a pool.
#include <random>
#include <span>

#include "core/hanzi.h"

namespace qiming::generation {

using RandomEngine = std::mt19937;

// One character drawn uniformly from the pool; the empty value for an empty pool.
core::Hanzi DrawPoolCharacter(std::span<const core::Hanzi> pool, RandomEngine& random);

}  // namespace qiming::generation
