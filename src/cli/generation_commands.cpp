// qiming-cli best: the ranked search over every allowed given name, as JSON lines.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <iostream>
#include <map>
#include <ostream>

#include "cli/calendar_commands.h"
#include "cli/cli_command.h"
#include "cli/data_folder_access.h"
#include "cli/quality_json.h"
#include "cli/score_json.h"
#include "cli/verdict_source.h"
#include "core/text.h"
#include "generation/best_names.h"
#include "generation/family_name.h"
#include "queryd/corpus_source_reader.h"
#include "report/birth_reading.h"

namespace qiming::cli {

namespace {

using nlohmann::json;

constexpr std::string_view kBestUsage =
    "best --family F --sex 男|女 --length 2|3 [--second E] [--third E] [--fixed 2:C|3:C] [--min-score N] "
    "[--avoid-chars TEXT] [--avoid-names N1,N2] [--common-only] [--birth \"DATE HH:MM\" [--place NAME | "
    "--longitude DEG] [--dst on|off] [--zi early|late]] [--top N] "
    "[--show-flagged] [--sourced-only] [--style modern|classic|any] [--weight-numerology N] [--weight-favourable N] "
    "[--weight-meaning N] [--weight-sound N] [--weight-uniqueness N] [--weight-source N] [--weight-era N]";

// The options of a command line: "--name value" pairs and bare switches.
class Options {
public:
    Options(const std::vector<std::string>& args, const std::vector<std::string_view>& switches) {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& name = args[i];
            if (name.rfind("--", 0) != 0)
                throw UsageError{"unexpected argument: " + name};
            if (std::find(switches.begin(), switches.end(), name) != switches.end())
                values_[name] = "";
            else if (i + 1 < args.size())
                values_[name] = args[++i];
            else
                throw UsageError{"missing value of " + name};
        }
    }
    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    std::string Value(const std::string& name) const {
        auto it = values_.find(name);
        return it == values_.end() ? std::string() : it->second;
    }
    std::string Required(const std::string& name) const {
        if (!Has(name))
            throw UsageError{"usage: qiming-cli " + std::string(kBestUsage)};
        return Value(name);
    }
    int Number(const std::string& name, int fallback) const {
        if (!Has(name))
            return fallback;
        const std::string text = Value(name);
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || value < 0)
            throw UsageError{"not a number: " + name + " " + text};
        return value;
    }
    void RejectUnknown(const std::vector<std::string_view>& known) const {
        for (const auto& [name, value] : values_)
            if (std::find(known.begin(), known.end(), name) == known.end())
                throw UsageError{"unknown option: " + name};
    }

private:
    std::map<std::string, std::string> values_;
};

core::Element ElementArgument(const std::string& text) {
    const core::Element element = core::ElementFromText(ArgumentToGbk(text));
    if (element == core::Element::None)
        throw UsageError{"not an element (金 木 水 火 土): " + text};
    return element;
}

generation::Sex SexArgument(const std::string& text) {
    if (text == "男")
        return generation::Sex::Male;
    if (text == "女")
        return generation::Sex::Female;
    throw UsageError{"not a sex (男 女): " + text};
}

// "2:玉" or "3:玉": the fixed character and its position.
void ReadFixedArgument(const std::string& text, generation::GenerationSettings& settings) {
    if (text.size() < 2 || (text[0] != '2' && text[0] != '3') || text[1] != ':')
        throw UsageError{"not a fixed character (2:C or 3:C): " + text};
    settings.fixCharacter = true;
    settings.fixAtSecond = text[0] == '2';
    settings.fixedText = ArgumentToGbk(text.substr(2));
}

generation::NameStyle StyleArgument(const std::string& text) {
    if (text.empty() || text == "modern")
        return generation::NameStyle::Modern;
    if (text == "classic")
        return generation::NameStyle::Classic;
    if (text == "any")
        return generation::NameStyle::Any;
    throw UsageError{"not a style (modern classic any): " + text};
}

generation::BestNamesQuery QueryOf(const Options& options) {
    generation::BestNamesQuery query;
    query.familyName = ArgumentToGbk(options.Required("--family"));
    if (!generation::IsFamilyName(query.familyName))
        throw UsageError{std::string(generation::kFamilyNameMessage)};
    const generation::Sex sex = SexArgument(options.Required("--sex"));
    query.pool = generation::BestNamesPoolOf(sex);
    query.sex = generation::LeanOf(sex);
    query.showFlagged = options.Has("--show-flagged");
    query.sourcedOnly = options.Has("--sourced-only");
    query.weights = generation::WeightsOf(StyleArgument(options.Value("--style")));
    generation::RankWeights& w = query.weights;
    w.numerology = options.Number("--weight-numerology", w.numerology);
    w.favourable = options.Number("--weight-favourable", w.favourable);
    w.meaning = options.Number("--weight-meaning", w.meaning);
    w.sound = options.Number("--weight-sound", w.sound);
    w.uniqueness = options.Number("--weight-uniqueness", w.uniqueness);
    w.source = options.Number("--weight-source", w.source);
    w.era = options.Number("--weight-era", w.era);
    query.length = options.Number("--length", 0);
    if (query.length != 2 && query.length != 3)
        throw UsageError{"length must be 2 or 3: " + options.Value("--length")};
    if (options.Has("--second")) {
        query.settings.restrictSecond = true;
        query.settings.secondElement = ElementArgument(options.Value("--second"));
    }
    if (options.Has("--third")) {
        query.settings.restrictThird = true;
        query.settings.thirdElement = ElementArgument(options.Value("--third"));
    }
    if (options.Has("--fixed"))
        ReadFixedArgument(options.Value("--fixed"), query.settings);
    query.filters.minimumScore = options.Number("--min-score", 0);
    query.filters.avoidedCharacters = ArgumentToGbk(options.Value("--avoid-chars"));
    query.filters.avoidedNames = generation::SplitNameList(ArgumentToGbk(options.Value("--avoid-names")));
    query.filters.commonOnly = options.Has("--common-only");
    if (options.Has("--birth")) {
        report::BirthFields birth = BirthFieldsOf(RequireBirthMoment(options.Value("--birth")));
        for (const char* name : {"--place", "--longitude", "--dst", "--zi"})
            if (options.Has(name))
                ApplyBirthOption(birth, name, options.Value(name));
        query.favourable = report::FavourableElementsOf(birth);
    }
    return query;
}

json ElementsJson(generation::ElementMask mask) {
    json elements = json::array();
    for (core::Element element : generation::ElementsOf(mask))
        elements.push_back(core::GbkToUtf8(core::ElementText(element)));
    return elements;
}

int RunBest(CliContext& context, const std::vector<std::string>& args) {
    const Options options(args, {"--common-only", "--show-flagged", "--sourced-only"});
    options.RejectUnknown({"--family",
                           "--sex",
                           "--length",
                           "--second",
                           "--third",
                           "--fixed",
                           "--min-score",
                           "--avoid-chars",
                           "--avoid-names",
                           "--common-only",
                           "--birth",
                           "--top",
                           "--show-flagged",
                           "--sourced-only",
                           "--weight-numerology",
                           "--weight-favourable",
                           "--weight-meaning",
                           "--weight-sound",
                           "--weight-uniqueness",
                           "--weight-source",
                           "--weight-era",
                           "--style",
                           "--place",
                           "--longitude",
                           "--dst",
                           "--zi"});
    generation::BestNamesQuery query = QueryOf(options);
    const int top = options.Number("--top", -1);
    if (top > 0)
        query.limit = static_cast<std::size_t>(top);
    queryd::UseCorpusSourcesOf(CliDataFolder(context));
    const core::ThreeTalentsTable& verdicts = VerdictSource(context);
    const std::atomic<bool> never{false};
    const generation::BestNamesResult result = generation::FindBestNames(query, verdicts, never);
    // The names go to standard output as JSON lines; how many were weighed, to standard error.
    std::cerr << "best: " << result.examined << " names considered, " << result.allowed << " allowed\n";
    const std::size_t shown = top < 0 ? result.names.size() : std::min<std::size_t>(top, result.names.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const generation::RankedName name = result.names[i];
        json line = ScoreJson(name.fullName, verdicts);
        AddQualityJson(line, quality::CheckName(*core::ParseFullName(name.fullName), quality::HomophoneIndex::Shipped(),
                                                query.sex));
        line["favourable"] = ElementsJson(name.carried);
        line["rank"] = name.rankTenths / 10.0;
        line["parts"] = {{"numerology", name.parts.numerology},
                         {"favourable", name.parts.favourable},
                         {"meaning", name.parts.meaning},
                         {"sound", name.parts.sound},
                         {"uniqueness", name.parts.uniqueness},
                         {"source", name.parts.source},
                         {"era", name.parts.era}};
        line["flagged"] = name.flagged;
        context.out << line.dump() << '\n';
    }
    return 0;
}

}  // namespace

std::vector<CliCommand> GenerationCommands() {
    return {
        {"best", kBestUsage, RunBest, "every allowed name for a family name, ranked"},
    };
}

}  // namespace qiming::cli
