#include "core/text_cut.h"

#include "core/text.h"

namespace qiming::core {

namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool BytesEqualIgnoringCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    return true;
}

// Whether `needle` stands at `pos` of `haystack`, both read as GBK characters: one-byte
// characters compare with letter case ignored, two-byte characters exactly.
bool CharactersMatchAt(std::string_view haystack, std::size_t pos, std::string_view needle) {
    if (haystack.size() - pos < needle.size())
        return false;
    for (std::size_t i = 0; i < needle.size();) {
        std::size_t len = core::GbkCharLength(needle, i);
        if (len == 1 ? FoldAscii(haystack[pos + i]) != FoldAscii(needle[i])
                     : haystack.substr(pos + i, len) != needle.substr(i, len))
            return false;
        i += len;
    }
    return true;
}

std::size_t FindCharactersIgnoringCase(std::string_view haystack, std::string_view needle, std::size_t from) {
    for (std::size_t pos = from; pos < haystack.size(); pos += core::GbkCharLength(haystack, pos))
        if (CharactersMatchAt(haystack, pos, needle))
            return pos;
    return std::string_view::npos;
}

std::string WithQuotes(std::string_view marker) {
    static const std::string quoteName = core::Utf8ToGbk("#引号");
    return ReplaceAllExact(marker, quoteName, "\"");
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::size_t FindBytesIgnoringCase(std::string_view haystack, std::string_view needle, std::size_t from) {
    if (needle.size() > haystack.size())
        return std::string_view::npos;
    for (std::size_t pos = from; pos + needle.size() <= haystack.size(); ++pos)
        if (BytesEqualIgnoringCase(haystack.substr(pos, needle.size()), needle))
            return pos;
    return std::string_view::npos;
}

bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle) {
    return FindBytesIgnoringCase(haystack, needle) != std::string_view::npos;
}

std::string TextBetween(std::string_view text, std::string_view startMarker, std::string_view endMarker) {
    const std::string start = WithQuotes(startMarker);
    const std::string end = WithQuotes(endMarker);
    std::size_t startPos = FindBytesIgnoringCase(text, start);
    if (startPos == std::string_view::npos)
        return {};
    std::size_t pieceStart = startPos + start.size();
    std::size_t endPos = FindBytesIgnoringCase(text, end, pieceStart);
    if (endPos == std::string_view::npos)
        return {};
    return std::string(text.substr(pieceStart, endPos - pieceStart));
}

std::string ReplaceInTurn(std::string_view text, std::initializer_list<Replacement> pairs) {
    std::string result(text);
    for (const auto& [search, replacement] : pairs) {
        if (search.empty())
            continue;
        std::string next;
        std::size_t pos = 0;
        for (std::size_t hit; (hit = FindCharactersIgnoringCase(result, search, pos)) != std::string::npos;) {
            next.append(result, pos, hit - pos).append(replacement);
            pos = hit + search.size();
        }
        next.append(result, pos);
        result = std::move(next);
    }
    return result;
}

std::string ReplaceAllExact(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty())
        return std::string(text);
    std::string result;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = core::FindCharacterAligned(text.substr(pos), from)) != std::string_view::npos;) {
        result.append(text.substr(pos, hit)).append(to);
        pos += hit + from.size();
    }
    result.append(text.substr(pos));
    return result;
}

}  // namespace qiming::core
