#include "report/day_master_strength.h"

#include "calendar/sexagenary.h"
#include "core/text.h"

#include <array>
#include <cmath>

namespace qiming::report {
namespace {

using core::Element;

// Stem 0..9 (甲..癸) -> element: 甲乙 木, 丙丁 火, 戊己 土, 庚辛 金, 壬癸 水.
constexpr std::array<Element, 10> kStemElement = {Element::Wood,  Element::Wood,  Element::Fire,  Element::Fire,
                                                  Element::Earth, Element::Earth, Element::Metal, Element::Metal,
                                                  Element::Water, Element::Water};

// Hidden stems of each branch 子..亥, main stem first (-1: none).
constexpr std::array<std::array<int, 3>, 12> kHiddenStems = {{
    {9, -1, -1},  // 子: 癸
    {5, 9, 7},    // 丑: 己 癸 辛
    {0, 2, 4},    // 寅: 甲 丙 戊
    {1, -1, -1},  // 卯: 乙
    {4, 1, 9},    // 辰: 戊 乙 癸
    {2, 4, 6},    // 巳: 丙 戊 庚
    {3, 5, -1},   // 午: 丁 己
    {5, 3, 1},    // 未: 己 丁 乙
    {6, 8, 4},    // 申: 庚 壬 戊
    {7, -1, -1},  // 酉: 辛
    {4, 7, 3},    // 戌: 戊 辛 丁
    {8, 0, -1},   // 亥: 壬 甲
}};

constexpr int kStemWeight = 10;
constexpr int kMonthBranchWeight = 40;
constexpr int kDayBranchWeight = 15;
constexpr int kOuterBranchWeight = 10;  // year and hour branches

// Shares of a branch's weight, in percent, by the number of its hidden stems.
constexpr std::array<std::array<int, 3>, 3> kHiddenShares = {{{100, 0, 0}, {70, 30, 0}, {60, 30, 10}}};

// The generating cycle 木→火→土→金→水→木.
Element ProducerOf(Element element) {
    switch (element) {
        case Element::Wood: return Element::Water;
        case Element::Fire: return Element::Wood;
        case Element::Earth: return Element::Fire;
        case Element::Metal: return Element::Earth;
        case Element::Water: return Element::Metal;
        case Element::None: break;
    }
    return Element::None;
}
Element ProducedBy(Element element) {
    for (int e = 0; e < 5; ++e)
        if (ProducerOf(static_cast<Element>(e)) == element)
            return static_cast<Element>(e);
    return Element::None;
}
// The controlling cycle: each element controls the one its product produces.
Element ControlledBy(Element element) { return ProducedBy(ProducedBy(element)); }
Element ControllerOf(Element element) { return ProducerOf(ProducerOf(element)); }

struct Pair {
    int stem;
    int branch;
};

std::optional<Pair> PairOf(const std::string& text) {
    const int number = calendar::SexagenaryNumber(text);
    if (number == 0)
        return std::nullopt;
    return Pair{(number - 1) % 10, (number - 1) % 12};
}

int HiddenCount(int branch) {
    int count = 0;
    for (int stem : kHiddenStems[static_cast<std::size_t>(branch)])
        count += stem >= 0 ? 1 : 0;
    return count;
}

struct Tally {
    int support = 0;  // weight x 100
    int total = 0;
};

void AddPart(Tally& tally, Element dayMaster, Element part, int weight) {
    tally.total += weight;
    if (part == dayMaster || part == ProducerOf(dayMaster))
        tally.support += weight;
}

void AddBranch(Tally& tally, Element dayMaster, int branch, int weight) {
    const auto& stems = kHiddenStems[static_cast<std::size_t>(branch)];
    const auto& shares = kHiddenShares[static_cast<std::size_t>(HiddenCount(branch) - 1)];
    for (std::size_t i = 0; i < stems.size() && stems[i] >= 0; ++i)
        AddPart(tally, dayMaster, kStemElement[static_cast<std::size_t>(stems[i])], weight * shares[i]);
}

bool HidesElement(int branch, Element element) {
    for (int stem : kHiddenStems[static_cast<std::size_t>(branch)])
        if (stem >= 0 && kStemElement[static_cast<std::size_t>(stem)] == element)
            return true;
    return false;
}

std::string Utf8(Element element) { return core::GbkToUtf8(core::ElementText(element)); }

std::string ReasonOf(const DayMasterReading& reading, int dayStem, int monthBranch) {
    return "日主" + calendar::StemName(dayStem) + Utf8(reading.dayMaster) + "生于" + calendar::BranchName(monthBranch) +
           "月，" + (reading.inSeason ? "得令" : "失令") + "，" +
           (reading.roots == 0 ? std::string("无根") : "通根" + std::to_string(reading.roots) + "处") + "，生扶占" +
           std::to_string(reading.supportPercent) + "%，" + (reading.strong ? "身强" : "身弱") + "，喜" +
           ElementsText(reading.favourable);
}

}  // namespace

std::optional<DayMasterReading> ReadDayMaster(const calendar::FourPillars& pillars) {
    const auto year = PairOf(pillars.year), month = PairOf(pillars.month), day = PairOf(pillars.day),
               hour = PairOf(pillars.hour);
    if (!year || !month || !day || !hour)
        return std::nullopt;
    DayMasterReading reading;
    const Element self = kStemElement[static_cast<std::size_t>(day->stem)];
    reading.dayMaster = self;

    Tally tally;
    for (const Pair* pair : {&*year, &*month, &*hour})
        AddPart(tally, self, kStemElement[static_cast<std::size_t>(pair->stem)], kStemWeight * 100);
    AddBranch(tally, self, year->branch, kOuterBranchWeight);
    AddBranch(tally, self, month->branch, kMonthBranchWeight);
    AddBranch(tally, self, day->branch, kDayBranchWeight);
    AddBranch(tally, self, hour->branch, kOuterBranchWeight);

    const Element season =
        kStemElement[static_cast<std::size_t>(kHiddenStems[static_cast<std::size_t>(month->branch)][0])];
    reading.inSeason = season == self || season == ProducerOf(self);
    for (const Pair* pair : {&*year, &*month, &*day, &*hour})
        reading.roots += HidesElement(pair->branch, self) ? 1 : 0;
    reading.supportPercent = static_cast<int>(std::lround(100.0 * tally.support / tally.total));
    reading.strong = 2 * tally.support >= tally.total;
    if (reading.strong) {
        reading.favourable = {ProducedBy(self), ControlledBy(self)};
        reading.unfavourable = {ProducerOf(self), self};
    } else {
        reading.favourable = {ProducerOf(self), self};
        reading.unfavourable = {ControllerOf(self), ProducedBy(self), ControlledBy(self)};
    }
    reading.reason = ReasonOf(reading, day->stem, month->branch);
    return reading;
}

std::string ElementsText(const std::vector<core::Element>& elements) {
    std::string text;
    for (Element element : elements)
        text += Utf8(element);
    return text;
}

}  // namespace qiming::report
