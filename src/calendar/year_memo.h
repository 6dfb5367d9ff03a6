#pragma once
// A thread-safe table of values computed at most once per year, on first use.

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace qiming::calendar {

template <typename Value>
class YearMemo {
public:
    YearMemo(int firstYear, int lastYear, std::function<Value(int)> compute)
        : firstYear_(firstYear),
          lastYear_(lastYear),
          compute_(std::move(compute)),
          flags_(static_cast<std::size_t>(lastYear - firstYear + 1)),
          values_(static_cast<std::size_t>(lastYear - firstYear + 1)) {}

    bool Covers(int year) const { return year >= firstYear_ && year <= lastYear_; }

    // The value of a year that Covers() accepts.
    const Value& Get(int year) {
        const auto index = static_cast<std::size_t>(year - firstYear_);
        std::call_once(flags_[index], [&] { values_[index] = compute_(year); });
        return *values_[index];
    }

private:
    int firstYear_;
    int lastYear_;
    std::function<Value(int)> compute_;
    std::vector<std::once_flag> flags_;
    std::vector<std::optional<Value>> values_;
};

}  // namespace qiming::calendar
