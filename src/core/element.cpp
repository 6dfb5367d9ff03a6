#include "core/element.h"

#include <array>

#include "core/text.h"

namespace qiming::core {

const std::string& ElementText(Element element) {
    static const std::array<std::string, kElementSlots> texts = {Utf8ToGbk("金"), Utf8ToGbk("木"), Utf8ToGbk("水"),
                                                                 Utf8ToGbk("火"), Utf8ToGbk("土"), std::string{}};
    return texts[static_cast<int>(element)];
}

Element ElementFromText(std::string_view gbk) {
    for (int i = 0; i < kElementSlots - 1; ++i)
        if (gbk == ElementText(static_cast<Element>(i)))
            return static_cast<Element>(i);
    return Element::None;
}

}  // namespace qiming::core
