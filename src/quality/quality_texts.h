#pragma once
// The texts that show parents a name's quality, the same wherever a name is shown: the
// best-names columns 寓意 出处 音律 提示, the report window's section and "查看出处". UTF-8.
#include <string>

#include "quality/name_check.h"

namespace qiming::quality {

struct QualityTexts {
    std::string meaning;  // 子：孩子；轩：气宇轩昂
    std::string source;   // the line with poet and title, empty without a source
    std::string sound;    // reading and tones: zi3 xuan1 平仄
    std::string hints;    // the warnings, joined; empty without any
};

QualityTexts QualityTextsOf(const NameQuality& quality);

// The source in full for "查看出处": the line, then dynasty, poet and title; or a sentence
// saying no line of the indexed collections holds the given name.
std::string SourceDetailText(const NameQuality& quality);

}  // namespace qiming::quality
