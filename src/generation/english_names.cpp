#include "generation/english_names.h"

#include "core/text.h"
#include "generation/english_names_data.h"

namespace qiming::generation {

namespace {

// The lines of a list file, blank lines left out.
std::vector<std::string_view> FileLines(std::string_view file) {
    std::vector<std::string_view> lines;
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        std::string_view line = file.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            lines.push_back(line);
        file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
    }
    return lines;
}

std::string ListText(std::string_view file, bool endsWithLineBreak) {
    std::string text;
    for (std::string_view line : FileLines(file)) {
        if (!text.empty())
            text += "\r\n";
        text += core::Utf8ToGbk(line);
    }
    if (endsWithLineBreak)
        text += "\r\n";
    return text;
}

}  // namespace

const std::string& EnglishNamesForBoys() {
    static const std::string text = ListText(EnglishNamesForBoysFile(), true);
    return text;
}

const std::string& EnglishNamesForGirls() {
    static const std::string text = ListText(EnglishNamesForGirlsFile(), false);
    return text;
}

std::vector<std::string> EnglishNameEntries(Sex sex) {
    std::string_view text = sex == Sex::Male ? EnglishNamesForBoys() : EnglishNamesForGirls();
    std::vector<std::string> entries;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        if (end != 0)
            entries.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
    }
    return entries;
}

}  // namespace qiming::generation
