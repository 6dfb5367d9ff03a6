#pragma once
// The select statements the program sends to the query service (GBK texts). The
// conditions are written exactly as the service expects them, blanks included.
#include <optional>
#include <string>
#include <string_view>

namespace qiming::remote {

// "select FIELDS from TABLE where CONDITION"; "*" for empty fields, no where-part for an
// empty condition.
std::string SelectStatement(std::string_view table, std::string_view fields, std::string_view condition);

// " n_id=" + dynasty: the poets of a dynasty (tables "zuo", fields "zuo" or "z_id").
std::string DynastyCondition(int dynasty);

// "id1= " + dynasty + " and  id2= " + poet: the titles of a poet (table "poem", field
// "title"). std::nullopt when the poet identifier is not a whole number.
std::optional<std::string> PoetTitlesCondition(int dynasty, std::string_view poetId);

// "id= " + number: the text of the poem of that number (table "poem", field "content"). The
// numbers of a poet's poems come with the titles condition and the field "id", in the
// titles' order. std::nullopt when the number is not a whole number.
std::optional<std::string> PoemNumberCondition(std::string_view number);

// " title like '%TITLE%'" with every single quote of the title doubled: the text of a
// poem (table "poem", field "content").
std::string PoemTextCondition(std::string_view title);

// "id2= " + poet + " and title='TITLE'" with every single quote of the title doubled: the
// text of the poem of that exact title by that poet (table "poem", field "content"). Titles
// are shared between poets, so the page asks by both when it knows the poet.
// std::nullopt when the poet identifier is not a whole number.
std::optional<std::string> PoetPoemTextCondition(std::string_view title, std::string_view poetId);

// " content like '%C%'": the poems whose text holds the character C (table "poem",
// fields "zuo,title,content"; the service answers poet, tab, title, tab, text per poem).
// std::nullopt unless C is one GBK character other than a quote or a wildcard.
std::optional<std::string> PoemsWithCharacterCondition(std::string_view character);
inline constexpr std::string_view kPoemsWithCharacterFields = "zuo,title,content";

// "gongneng='KEY'": a notice of the table "sys" (field "zhuangtai").
std::string NoticeCondition(std::string_view key);

// Keys of the notices the update check reads.
inline constexpr std::string_view kLatestVersionKey = "gonggao3";
inline constexpr std::string_view kDownloadAddressKey = "gonggao4";

}  // namespace qiming::remote
