#pragma once
// The family names the naming modes accept: one or two Chinese characters. Anything else
// (Latin letters, digits, punctuation, three or more characters) would give names the
// numerology cannot split, so Generate, 开始优选 and the modes refuse it with one message.
#include <optional>
#include <string_view>
#include <vector>

#include "core/hanzi.h"

namespace qiming::generation {

// The characters of `gbk` when it is one or two Chinese characters; nothing otherwise.
std::optional<std::vector<core::Hanzi>> ParseFamilyName(std::string_view gbk);

// The refusal, in the program's words (UTF-8).
inline constexpr std::string_view kFamilyNameMessage = "姓氏只能是一个或两个汉字（例如：王、欧阳），请重新输入。";

}  // namespace qiming::generation
