#pragma once
// The five elements (五行) of the numerology: what a character carries and the talents are.
#include <string>
#include <string_view>

namespace qiming::core {

// 金 木 水 火 土 (the order elements are counted and listed in), then "no element".
enum class Element : unsigned char { Metal, Wood, Water, Fire, Earth, None };
inline constexpr int kElementSlots = 6;

// The GBK element text of an element ("" for Element::None) and back.
const std::string& ElementText(Element element);
Element ElementFromText(std::string_view gbk);

}  // namespace qiming::core
