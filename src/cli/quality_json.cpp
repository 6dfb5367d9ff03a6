#include "cli/quality_json.h"

namespace qiming::cli {

using nlohmann::json;

void AddQualityJson(json& line, const quality::NameQuality& quality) {
    json meanings = json::array();
    for (const quality::CharacterMeaning& m : quality.meanings) {
        json tags = json::array();
        for (std::string_view tag : m.tags)
            tags.push_back(std::string(tag));
        meanings.push_back({{"char", m.character}, {"gloss", std::string(m.gloss)}, {"tags", tags}});
    }
    json warnings = json::array();
    for (const quality::Warning& w : quality.warnings) {
        json warning = {{"kind", std::string(quality::WarningKindName(w.kind))}, {"text", w.text}};
        if (!w.word.empty())
            warning["word"] = w.word;
        warnings.push_back(std::move(warning));
    }
    line["reading"] = quality.reading;
    line["tones"] = quality.tones;
    line["meanings"] = std::move(meanings);
    line["warnings"] = std::move(warnings);
    line["source"] = quality.source == nullptr ? json(nullptr)
                                               : json{{"line", quality.source->line},
                                                      {"title", quality.source->title},
                                                      {"poet", quality.source->poet},
                                                      {"dynasty", quality.source->dynasty}};
    line["explanation"] = quality.explanation;
    line["era"] = {{"modern", quality.era.modern},
                   {"trend", std::string(quality::TrendName(quality.era.trend))},
                   {"peakDecade", quality.era.peakDecade ? json(*quality.era.peakDecade) : json(nullptr)},
                   {"text", quality.era.text}};
    line["quality"] = quality.quality;
    line["flagged"] = quality.flagged;
}

}  // namespace qiming::cli
