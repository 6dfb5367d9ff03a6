#pragma once
// Poetry mode: the poem box's text, the name characters a poem offers and the web search
// for a listed name. Texts are GBK. (The browse steps are remote/poem_catalog.h.)
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace qiming::generation {

// The poem box's text for a poem: each piece between "<br>" followed by CR LF, without the
// service's credit link (a line feed and an anchor around the black word 免费).
std::string PoemBoxText(std::string_view content);

// The characters of a text that have an element, each once (first appearance), grouped
// 金 木 水 火 土; full-width signs are read half-width first.
std::vector<std::string> PoemNameCharacters(std::string_view poemText);

// 百度搜一下: the search engine's result page for a name (UTF-8): the host (https:// when
// it names no scheme), "/s?wd=" + the name, percent-encoded, and the engine's fixed query
// parameters. An empty name gives the page with an empty query.
QString NameSearchAddress(const QString& host, const QString& name);

}  // namespace qiming::generation
