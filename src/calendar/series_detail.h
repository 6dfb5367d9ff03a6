#pragma once

namespace qiming::calendar {

// How much of a periodic series to evaluate: the leading terms for a fast
// first approximation, or every term for the final value.
enum class SeriesDetail { kLeading, kFull };

}  // namespace qiming::calendar
