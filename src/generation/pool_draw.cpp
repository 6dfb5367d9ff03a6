#include "generation/pool_draw.h"

#include "core/text.h"

namespace qiming::generation {

std::string DrawPoolCharacter(std::string_view text, RandomEngine& random) {
    // Pools hold only two-byte characters, so the n-th character starts at byte 2n.
    std::size_t count = text.size() / 2;
    if (count == 0)
        return {};
    std::uniform_int_distribution<std::size_t> pick(0, count - 1);
    std::size_t pos = pick(random) * 2;
    return std::string(text.substr(pos, core::GbkCharLength(text, pos)));
}

}  // namespace qiming::generation
