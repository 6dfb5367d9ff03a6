#include "generation/score_label.h"

#include <cctype>
#include <charconv>

#include "core/text.h"

namespace qiming::generation {

namespace {
const std::string& LabelOpen() {
    static const std::string text = core::Utf8ToGbk("【");
    return text;
}
const std::string& LabelClose() {
    static const std::string text = core::Utf8ToGbk("分】");
    return text;
}
}  // namespace

std::string ScoreLabel(int score) {
    return LabelOpen() + (score < 100 ? " " : "") + std::to_string(score) + LabelClose();
}

std::optional<int> ScoreFromEntry(std::string_view entry) {
    std::size_t open = core::FindCharacterAligned(entry, LabelOpen());
    if (open == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = entry.substr(open + LabelOpen().size());
    std::size_t close = core::FindCharacterAligned(rest, LabelClose());
    if (close == std::string_view::npos)
        return std::nullopt;
    return LeadingNumber(rest.substr(0, close));
}

int LeadingNumber(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return 0;
    int number = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), number);
    return number;
}

}  // namespace qiming::generation
