#include "web/page_decoding.h"

#include <opencc/opencc.h>

#include <memory>

#include "core/text.h"

namespace qiming::web {

namespace {

// Traditional to simplified characters on UTF-8 text; the text unchanged when the
// converter's data cannot be loaded.
std::string TraditionalToSimplified(const std::string& utf8) {
    static const opencc_t converter = opencc_open("t2s.json");
    if (converter == reinterpret_cast<opencc_t>(-1))
        return utf8;
    std::unique_ptr<char, void (*)(char*)> converted(opencc_convert_utf8(converter, utf8.data(), utf8.size()),
                                                     opencc_convert_utf8_free);
    return converted ? std::string(converted.get()) : utf8;
}

}  // namespace

std::string_view UpToFirstZero(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

std::string Big5ToSimplifiedGbk(std::string_view big5) {
    return core::Utf8ToGbk(TraditionalToSimplified(core::Big5ToUtf8(UpToFirstZero(big5))));
}

std::string DecodePage(std::string_view body, PageDecoding decoding) {
    switch (decoding) {
        case PageDecoding::Utf8: return core::Utf8ToGbk(UpToFirstZero(body));
        case PageDecoding::Big5: return Big5ToSimplifiedGbk(body);
        case PageDecoding::Raw: break;
    }
    return std::string(body);
}

}  // namespace qiming::web
