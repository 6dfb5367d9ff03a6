#include "generation/paired_names.h"

#include <utility>

namespace qiming::generation {

PairedNames::PairedNames(std::string family, std::vector<std::string> characters)
    : family_(std::move(family)), characters_(std::move(characters)) {}

std::string PairedNames::operator[](std::size_t k) const {
    const std::size_t n = characters_.size();
    const std::string& first = characters_[k / n];
    const std::string& second = characters_[k % n];
    std::string name;
    name.reserve(family_.size() + first.size() + second.size());
    name.append(family_).append(first).append(second);
    return name;
}

}  // namespace qiming::generation
