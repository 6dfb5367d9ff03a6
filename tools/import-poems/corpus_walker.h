#pragma once
// Finds the poems in one JSON file of the chinese-poetry corpus. The collections differ in
// layout, so the walk is by field names: an object with lines ("paragraphs", "para", or a
// "content" array of texts or a "content" text) is a poem; its title is its "title",
// "chapter" or "rhythmic" (else its first phrase); its author its "author". Objects
// without lines are containers: their author passes down to the poems inside them that
// name none. An author written "（唐）孟浩然" names the poem's dynasty as well.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace qiming::import_poems {

struct RawPoem {
    int dynasty = 0;
    std::string author;  // UTF-8, as in the corpus (possibly traditional)
    std::string title;
    std::vector<std::string> lines;
};

struct PoemContext {
    int dynasty = 0;
    std::string author;
};

using PoemSink = std::function<void(RawPoem&&)>;

// Calls `sink` for every poem in `node`, in document order.
void WalkPoems(const nlohmann::json& node, const PoemContext& inherited, const PoemSink& sink);

}  // namespace qiming::import_poems
