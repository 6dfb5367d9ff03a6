#include "report/zodiac_advice.h"

#include "calendar/sexagenary.h"

#include <array>
#include <string_view>

namespace qiming::report {
namespace {

struct RadicalAdvice {
    std::string_view good;
    std::string_view bad;
};

// By animal, 鼠 to 猪.
constexpr std::array<RadicalAdvice, 12> kRadicalAdvice = {{
    {"宀、米、豆、鱼、艹、金、玉、人、木、月、田、钅", "山、刀、力、弓、土、穴、心、石、皮、氵、马、酉、才、火、车"},
    {"水、艹、豆、米、金、玉、宀、人、木、氵、钅", "月、火、田、车、马、石、血、纟、刀、几"},
    {"山、玉、金、木、示、水、月、犭、马、氵、钅", "日、火、田、口、几、纟、石、刀、血、弓、父、足"},
    {"月、艹、山、田、人、禾、木、宀、金、白、玉、豆、钅", "马、车、石、刀、力、皮、水、川"},
    {"水、金、玉、白、赤、月、鱼、酉、人、氵、钅", "土、田、木、禾、示、心、日、石、艹、力、刀、纟、犭、火"},
    {"艹、虫、豆、鱼、酉、木、田、山、金、玉、月、土、钅", "小、石、刀、血、弓、火、人、犭、父、纟"},
    {"艹、金、玉、木、禾、虫、米、人、月、土、才、钅", "田、日、火、水、车、石、力、刀、酉、马"},
    {"金、白、玉、月、田、豆、米、马、禾、木、人、艹、鱼", "小、犭、纟、车、山、水、日、火"},
    {"木、禾、金、玉、豆、米、田、山、月、水、人、氵", "火、石、口、冖、纟、刀、力、皮、犭"},
    {"米、豆、虫、木、禾、玉、月、宀、山、艹、金、钅", "石、犭、刀、力、日、酉、血、弓、才、乡、车、马"},
    {"鱼、豆、米、宀、马、金、玉、艹、田、木、月、禾、水、人、氵、钅", "火、石、纟、山、才、日、酉、车、刀、父、言"},
    {"豆、米、鱼、水、金、玉、月、木、人、山、土、艹、氵", "纟、石、刀、力、血、弓、几、皮、父"},
}};

}  // namespace

std::string ZodiacYearAdvice(int n) {
    if (n < 1 || n > calendar::kCycleLength) {
        return {};
    }
    const int branch = (n - 1) % 12;
    const std::string animal = calendar::AnimalOfBranch(branch);
    const RadicalAdvice& advice = kRadicalAdvice[static_cast<std::size_t>(branch)];
    return calendar::SexagenaryName(n) + "年，属相(生肖)：" + animal + "<br>" + animal +
           "年出生的人取名偏旁部首：<br>宜：" + std::string(advice.good) + "等部首为吉<br>忌：" +
           std::string(advice.bad) + "等部首";
}

}  // namespace qiming::report
