#pragma once
// The best-names search: every given name the settings allow for a family name, scored,
// filtered and ranked. The rank is a weighted mean of visible parts (numerology, favourable
// elements, meaning, sound, uniqueness, classical source, era); names of equal rank follow the
// better meaning and sound, then the higher numerology score, then more favourable characters,
// then pinyin. The first names of the list are then spread over many characters: no given
// character more than kCharacterRepeats times in any block of kVarietyBlock names from the top.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/three_talents.h"
#include "generation/main_generator.h"
#include "generation/name_filters.h"
#include "generation/ranked_names.h"
#include "quality/tags.h"

namespace qiming::generation {

// Whole-number weights of the rank's parts; 0 leaves a part out.
struct RankWeights {
    int numerology = 3;
    int favourable = 1;  // counts only when the query names favourable elements
    int meaning = 3;
    int sound = 2;
    int uniqueness = 1;
    int source = 1;
    int era = 3;
};

// The style parents choose: names of today (era weighs most), classical names (sources weigh
// most, era little) or either (era left out).
enum class NameStyle { Modern, Classic, Any };
RankWeights WeightsOf(NameStyle style);

inline constexpr std::size_t kVarietyBlock = 50;
inline constexpr std::size_t kCharacterRepeats = 3;

// The characters the search draws from for a baby of `sex`: the characters parents give
// children today (quality::TodaysNameCharacters), in pinyin order.
std::span<const core::Hanzi> BestNamesPoolOf(Sex sex);

// The weighted mean of the parts in tenths of a point (0-1000); 0 when every weight is 0.
int RankTenths(const RankParts& parts, const RankWeights& weights);

struct BestNamesQuery {
    std::vector<core::Hanzi> family;    // one or two characters
    std::span<const core::Hanzi> pool;  // name pool: BestNamesPoolOf(sex) in the program
    int length = 3;                     // characters of the full name: 2 or 3
    // Element restrictions of positions 2 and 3 and the fixed character, read as the main
    // generator reads them: they apply to three-character names only. The threshold is not read.
    GenerationSettings settings;
    NameFilters filters;
    std::vector<core::Element> favourable;  // the baby's favourable elements
    RankWeights weights;
    // The baby's sex: characters that lean the other way are left out (Either: no filter).
    quality::SexLean sex = quality::SexLean::Either;
    // Names with a negative given character or a name-excluding homophone are left out
    // unless this is set; they are then listed with `flagged` set.
    bool showFlagged = false;
    // Only names whose given characters come from one line of a poem.
    bool sourcedOnly = false;
    // Keep only the best `limit` names (0: every allowed name): the others are ranked
    // against them but never built, which saves most of a large search's time and memory.
    std::size_t limit = 0;
    // Spread the first names over many characters (kCharacterRepeats per kVarietyBlock);
    // false lists them in strict rank order.
    bool spread = true;
};

struct BestNamesResult {
    RankedNames names;           // rank order, at most the query's limit
    std::size_t allowed = 0;     // names that passed the filters, listed or not
    std::size_t examined = 0;    // candidates scored before the end or the cancellation
    std::size_t candidates = 0;  // candidates the query allows
    bool complete = false;       // false when the search was cancelled
};

// Reports candidates examined so far out of all candidates; called from the searching thread.
using SearchProgress = std::function<void(std::size_t examined, std::size_t candidates)>;

// The sex lean that filters the pool of a baby of `sex`.
quality::SexLean LeanOf(Sex sex);

// Runs the search. Setting `cancelled` stops it soon: the result then ranks the names
// examined so far. `progress` is called after each character of the first given position.
BestNamesResult FindBestNames(const BestNamesQuery& query, const core::ThreeTalentsTable& verdicts,
                              const std::atomic<bool>& cancelled, const SearchProgress& progress = {});

// The same search judged name by name through the quality module's own functions, without the
// tables FindBestNames prepares once: slow, kept as the reference the fast search must equal.
BestNamesResult FindBestNamesReadable(const BestNamesQuery& query, const core::ThreeTalentsTable& verdicts);

// The elements of a set in the order 金 木 水 火 土, as one text (e.g. 水火, GBK) or a list.
std::string ElementMaskText(ElementMask mask);
std::vector<core::Element> ElementsOf(ElementMask mask);

}  // namespace qiming::generation
