#pragma once
// Every two-character given name made of a list of characters, behind a family name: all
// n × n ordered pairs (a character paired with itself included), first character major.
// Names are made on demand, so a million of them cost nothing until they are listed.
#include <cstddef>
#include <string>
#include <vector>

namespace qiming::generation {

class PairedNames {
public:
    PairedNames() = default;
    PairedNames(std::string family, std::vector<std::string> characters);

    std::size_t size() const { return characters_.size() * characters_.size(); }
    // Name k (from 0): family + character k / n + character k % n (GBK).
    std::string operator[](std::size_t k) const;
    const std::vector<std::string>& Characters() const { return characters_; }

private:
    std::string family_;
    std::vector<std::string> characters_;
};

}  // namespace qiming::generation
