#pragma once
// The rows of the generated word knowledge of given names (tools/quality/generate_words.py).
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "quality/tags.h"

namespace qiming::quality::generated {

struct PairWordRow {
    std::uint32_t pair;   // GBK code of the first character << 16 | GBK code of the second
    PairKind kind;
    const char* reason;   // UTF-8; for good, bad and thing words, empty otherwise
};

struct CharacterGradeRow {
    std::uint16_t gbk;    // a character of the name pools
    std::uint8_t grade;   // 0-3: how readily the character serves in given names
};

extern const PairWordRow kPairWords[];  // ascending by pair
extern const std::size_t kPairWordCount;
extern const CharacterGradeRow kCharacterGrades[];  // ascending by gbk
extern const std::size_t kCharacterGradeCount;
// A frequent family name's character << 16 | a name character (GBK codes) that together make
// an ordinary word (杨梅, 马上); ascending.
extern const std::uint32_t kFamilyWords[];
extern const std::size_t kFamilyWordCount;

}  // namespace qiming::quality::generated
