#pragma once
// The verdict texts of the numbers 1 to 81 shown in the pet-name list.
#include <array>
#include <string_view>

namespace qiming::generation {

inline constexpr int kPetVerdictCount = 81;

const std::array<std::string_view, kPetVerdictCount>& PetVerdictsUtf8();

}  // namespace qiming::generation
