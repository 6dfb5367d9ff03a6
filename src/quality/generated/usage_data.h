#pragma once
// The rows of the generated name-usage figures (tools/quality/generate_usage.py), derived from
// the ChineseNames database (Bao 2021; GPL-3 and CC BY-NC-SA, non-commercial use, with its
// citation: see data/name-usage/README.md).
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace qiming::quality::generated {

enum class Trend : std::uint8_t { Rising, Steady, Dated };

struct CharacterUsageRow {
    std::uint16_t gbk;
    std::uint16_t share;     // parts per million, the larger of the 1990s and 2000-2008 cohorts
    std::uint16_t recent;    // parts per million among people born 2000-2008
    std::uint16_t era;       // mean birth year of the bearers
    std::uint16_t momentum;  // 2000-2008 share over 1990s share, hundredths
    std::uint8_t modern;     // 0-100
    Trend trend;
    std::int16_t lean;      // -1000 all female ... 1000 all male
    std::uint16_t valence;  // 100 strongly negative ... 500 strongly positive
};

struct NamePeakRow {
    std::uint32_t name;  // GBK code of the first character << 16 | of the second (0 for a one-character name)
    char sex;            // 'm' or 'f'
    std::uint16_t peak;  // the birth decade with the most bearers: 1950 ... 2000
    std::uint32_t bearers;
};

extern const CharacterUsageRow kCharacterUsage[];  // ascending by gbk
extern const std::size_t kCharacterUsageCount;
extern const NamePeakRow kNamePeaks[];  // ascending by name, then sex
extern const std::size_t kNamePeakCount;

}  // namespace qiming::quality::generated
