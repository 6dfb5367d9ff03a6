#include "generation/family_name.h"

namespace qiming::generation {

std::optional<std::vector<core::Hanzi>> ParseFamilyName(std::string_view gbk) {
    std::optional<std::vector<core::Hanzi>> characters = core::HanziOfGbk(gbk);
    if (!characters || characters->empty() || characters->size() > 2)
        return std::nullopt;
    return characters;
}

}  // namespace qiming::generation
