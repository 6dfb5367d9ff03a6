#include "quality/quality_texts.h"

namespace qiming::quality {

namespace {

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : std::string(separator)) + part;
    return text;
}

}  // namespace

QualityTexts QualityTextsOf(const NameQuality& quality) {
    QualityTexts texts;
    std::vector<std::string> parts;
    for (const CharacterMeaning& m : quality.meanings)
        parts.push_back(m.character + "：" + std::string(m.gloss));
    texts.meaning = Joined(parts, "；");
    if (quality.source != nullptr)
        texts.source =
            std::string(quality.source->line) + "（" + quality.source->poet + "《" + quality.source->title + "》）";
    texts.sound = quality.reading + ' ' + quality.tones;
    parts.clear();
    for (const Warning& w : quality.warnings)
        parts.push_back(w.text);
    texts.hints = Joined(parts, "；");
    return texts;
}

std::string SourceDetailText(const NameQuality& quality) {
    if (quality.source == nullptr)
        return quality.meanings.size() == 2
                   ? (CorpusSources()
                          ? "没有找到出处：所收诗词里没有一句同时含有名中的两个字。"
                          : "没有找到出处：诗经、楚辞、唐诗三百首、宋词三百首里没有一句同时含有名中的两个字。")
                   : "没有找到出处：只为两个字的名查找出处。";
    const PoemSource& s = *quality.source;
    return std::string(s.line) + "\n——" + s.dynasty + "·" + s.poet + "《" + s.title + "》";
}

}  // namespace qiming::quality
