#include "generation/pool_draw.h"

namespace qiming::generation {

core::Hanzi DrawPoolCharacter(std::span<const core::Hanzi> pool, RandomEngine& random) {
    if (pool.empty())
        return {};
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    return pool[pick(random)];
}

}  // namespace qiming::generation
