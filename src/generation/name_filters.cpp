#include "generation/name_filters.h"

#include "core/lookups.h"

namespace qiming::generation {

namespace {

std::string ReadingOf(core::Hanzi c) { return core::PinyinText(c.Gbk(), false); }

}  // namespace

CharacterFilter::CharacterFilter(const NameFilters& filters)
    : commonOnly_(filters.commonOnly), avoidedCharacters_(filters.avoidedCharacters) {
    for (const core::Name& name : filters.avoidedNames)
        for (const core::Hanzi c : name.Given())
            if (std::string reading = ReadingOf(c); !reading.empty())  // no known reading: sounds like nothing
                avoidedReadings_.insert(std::move(reading));
}

bool CharacterFilter::Allows(core::Hanzi c) const {
    if (commonOnly_ && !c.IsCommon())
        return false;
    if (avoidedCharacters_.count(c) != 0)
        return false;
    return avoidedReadings_.empty() || avoidedReadings_.count(ReadingOf(c)) == 0;
}

}  // namespace qiming::generation
