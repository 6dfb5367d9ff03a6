#include "calendar/places.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qiming::calendar {

std::string_view ChinaPlacesFile();  // places_data.cpp, generated

namespace {

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (auto cut = line.find('\t'); cut != std::string_view::npos; cut = line.find('\t')) {
        fields.push_back(line.substr(0, cut));
        line.remove_prefix(cut + 1);
    }
    fields.push_back(line);
    return fields;
}

std::string Folded(std::string_view text) {
    std::string folded;
    for (char c : text) {
        if (c != ' ') {
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return folded;
}

constexpr std::string_view kCitySuffix = "市";
constexpr std::string_view kEastPrefix = "东经";

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::optional<double> LongitudeOfText(std::string_view text) {
    if (text.starts_with(kEastPrefix))
        text.remove_prefix(kEastPrefix.size());
    if (!text.empty() && (text.back() == 'E' || text.back() == 'e'))
        text.remove_suffix(1);
    text = Trimmed(text);
    double degrees = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), degrees);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || degrees < -180.0 || degrees > 180.0)
        return std::nullopt;
    return degrees;
}

}  // namespace

std::vector<Place> ParsePlaces(std::string_view text) {
    std::vector<Place> places;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const auto fields = SplitTabs(line);
        if (line.empty() || line.front() == '#' || fields.size() != 4) {
            continue;
        }
        double longitude = 0.0;
        const auto [rest, error] = std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), longitude);
        if (error != std::errc{} || rest != fields[3].data() + fields[3].size()) {
            continue;
        }
        places.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), longitude});
    }
    return places;
}

const std::vector<Place>& ChinaPlaces() {
    static const std::vector<Place> places = ParsePlaces(ChinaPlacesFile());
    return places;
}

std::vector<const Place*> FindPlaces(std::string_view query) {
    const std::string folded = Folded(query);
    std::vector<const Place*> found;
    if (folded.empty()) {
        return found;
    }
    for (const Place& place : ChinaPlaces()) {
        if (place.name.find(folded) != std::string::npos || place.pinyin.rfind(folded, 0) == 0) {
            found.push_back(&place);
        }
    }
    std::stable_partition(found.begin(), found.end(), [&](const Place* place) { return place->name == folded; });
    return found;
}

std::optional<BirthPlace> BirthPlaceOfText(std::string_view text) {
    text = Trimmed(text);
    if (const auto degrees = LongitudeOfText(text))
        return BirthPlace{"", *degrees};
    if (const Place* place = PlaceNamed(text.substr(0, text.find(' '))))
        return BirthPlace{place->name, place->longitude};
    return std::nullopt;
}

const Place* PlaceNamed(std::string_view name) {
    if (name.ends_with(kCitySuffix)) {
        name.remove_suffix(kCitySuffix.size());
    }
    for (const Place& place : ChinaPlaces()) {
        if (place.name == name) {
            return &place;
        }
    }
    return nullptr;
}

}  // namespace qiming::calendar
