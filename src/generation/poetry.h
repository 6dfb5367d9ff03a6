#pragma once
// Poetry mode: the replies of the poem browse steps turned into list rows and the poem
// box's text, and the name characters a poem offers. Texts are GBK.
#include <string>
#include <string_view>
#include <vector>

namespace qiming::generation {

struct PoetRow {
    std::string id;    // 编号: the poet identifier
    std::string name;  // 诗人
};

// One row per poet name of the names reply, with the identifier of the same piece of the
// identifiers reply (empty when that reply has fewer pieces). The piece before the first
// row marker is no row.
std::vector<PoetRow> PoetRows(std::string_view namesReply, std::string_view idsReply);

// The titles of a titles reply, in order; the list numbers them from 1.
std::vector<std::string> TitleRows(std::string_view reply);

// The poem box's text for a poem: each piece between "<br>" followed by CR LF, without the
// service's credit link (a line feed and an anchor around the black word 免费).
std::string PoemBoxText(std::string_view content);

// The characters of a text that have an element, each once (first appearance), grouped
// 金 木 水 火 土; full-width signs are read half-width first.
std::vector<std::string> PoemNameCharacters(std::string_view poemText);

}  // namespace qiming::generation
