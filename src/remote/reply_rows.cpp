#include "remote/reply_rows.h"

#include "core/text.h"

namespace qiming::remote {

std::vector<std::string> SplitReplyRows(std::string_view reply, std::string_view marker) {
    if (marker.empty())
        marker = kRowMarker;
    std::vector<std::string> rows;
    std::size_t found = core::FindCharacterAligned(reply, marker);
    while (found != std::string_view::npos) {
        const std::size_t start = found + marker.size();
        const std::size_t next = core::FindCharacterAligned(reply.substr(start), marker);
        const std::size_t end = next == std::string_view::npos ? reply.size() : start + next;
        rows.emplace_back(reply.substr(start, end - start));
        found = next == std::string_view::npos ? next : end;
    }
    return rows;
}

std::string FirstReplyValue(std::string_view reply, std::string_view marker) {
    const std::vector<std::string> rows = SplitReplyRows(reply, marker);
    return rows.empty() ? std::string{} : rows.front();
}

}  // namespace qiming::remote
