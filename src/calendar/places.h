#pragma once
// China's cities with the longitude of their seat, for true solar time at a
// birthplace: searchable by Chinese name and by pinyin. Texts are UTF-8.

#include "calendar/birth_time.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qiming::calendar {

struct Place {
    std::string name;        // 乌鲁木齐
    std::string pinyin;      // wulumuqi
    std::string province;    // 新疆
    double longitude = 0.0;  // degrees east
};

// Every place of the data file, in its order (municipalities, then by province).
const std::vector<Place>& ChinaPlaces();

// Places whose name contains the query, or whose pinyin starts with it (letter
// case and blanks ignored); exact name matches first. None for an empty query.
std::vector<const Place*> FindPlaces(std::string_view query);

// The place of that exact name (or that name with 市 after it); nullptr when none.
const Place* PlaceNamed(std::string_view name);

// A birthplace as typed: a name of the places file (with or without 市, and
// anything after a blank ignored, as in "乌鲁木齐 wulumuqi"), or a longitude in
// degrees east ("87.6", "东经87.6", "87.6E"). None for anything else.
std::optional<BirthPlace> BirthPlaceOfText(std::string_view text);

// Parses the data file's text: "name<TAB>pinyin<TAB>province<TAB>longitude" per
// line, lines starting with '#' are comments. Malformed lines are skipped.
std::vector<Place> ParsePlaces(std::string_view text);

}  // namespace qiming::calendar
