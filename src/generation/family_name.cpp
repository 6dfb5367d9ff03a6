#include "generation/family_name.h"

namespace qiming::generation {

namespace {

// Two bytes of a Chinese character of GBK: lead 0x81-0xFE outside the symbol rows
// 0xA1-0xA9, trail 0x40-0xFE without 0x7F, and not in the user-defined rows.
bool IsChineseCharacter(unsigned char lead, unsigned char trail) {
    if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE || trail == 0x7F)
        return false;
    if (lead >= 0xA1 && lead <= 0xA9)
        return false;
    const bool userRow = (lead >= 0xAA && lead <= 0xAF) || lead >= 0xF8;
    return !(userRow && trail >= 0xA1);
}

}  // namespace

bool IsFamilyName(std::string_view gbk) {
    if (gbk.size() != 2 && gbk.size() != 4)
        return false;
    for (std::size_t at = 0; at < gbk.size(); at += 2)
        if (!IsChineseCharacter(static_cast<unsigned char>(gbk[at]), static_cast<unsigned char>(gbk[at + 1])))
            return false;
    return true;
}

}  // namespace qiming::generation
