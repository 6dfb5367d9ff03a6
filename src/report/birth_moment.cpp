#include "report/birth_moment.h"

#include "calendar/calendar_facility.h"

#include <algorithm>
#include <charconv>

namespace qiming::report {
namespace {

std::optional<int> NumberOf(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<calendar::CivilDateTime> BirthMomentOf(const BirthFields& fields) {
    const auto year = NumberOf(fields.year), month = NumberOf(fields.month), day = NumberOf(fields.day),
               hour = NumberOf(fields.hour), minute = NumberOf(fields.minute);
    if (!year || !month || !day || !hour || !minute) {
        return std::nullopt;
    }
    const calendar::CivilDateTime moment{{*year, *month, *day}, *hour, *minute, 0};
    return calendar::IsCoveredMoment(moment) ? std::optional(moment) : std::nullopt;
}

std::optional<calendar::BirthTimeSteps> BirthStepsOf(const BirthFields& fields) {
    const auto moment = BirthMomentOf(fields);
    if (!moment) {
        return std::nullopt;
    }
    return calendar::ResolveBirthTime({*moment, fields.place, fields.chart});
}

bool IsCorrected(const calendar::BirthTimeSteps& steps) { return steps.summerTime || steps.solarApplied; }

calendar::FourPillars BirthPillarsOf(const BirthFields& fields) {
    const auto steps = BirthStepsOf(fields);
    return steps ? calendar::BirthPillarsOf(*steps, fields.chart.zi) : calendar::FourPillars{};
}

}  // namespace qiming::report
