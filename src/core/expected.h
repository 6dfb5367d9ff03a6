#pragma once
// What an operation without state of its own gives back: its value, or the reason it
// failed. Shaped like C++23's std::expected (the parts this program uses), so that moving
// to it later is a rename. Stateful objects instead answer bool and keep LastError().
#include <string>
#include <utility>
#include <variant>

namespace qiming::core {

template <typename Reason>
struct Unexpected {
    Reason reason;
};
template <typename Reason>
Unexpected(Reason) -> Unexpected<Reason>;

template <typename T, typename Reason = std::string>
class [[nodiscard]] Expected {
public:
    Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    template <typename Why>
    Expected(Unexpected<Why> failure) : state_(std::in_place_index<1>, Reason(std::move(failure.reason))) {}

    bool has_value() const { return state_.index() == 0; }
    explicit operator bool() const { return has_value(); }
    T& operator*() { return std::get<0>(state_); }
    const T& operator*() const { return std::get<0>(state_); }
    T* operator->() { return &std::get<0>(state_); }
    const T* operator->() const { return &std::get<0>(state_); }
    const Reason& error() const { return std::get<1>(state_); }
    T value_or(T fallback) const { return has_value() ? std::get<0>(state_) : std::move(fallback); }

private:
    std::variant<T, Reason> state_;
};

// An operation that gives nothing back but may fail.
template <typename Reason>
class [[nodiscard]] Expected<void, Reason> {
public:
    Expected() = default;
    template <typename Why>
    Expected(Unexpected<Why> failure) : reason_(Reason(std::move(failure.reason))), failed_(true) {}

    bool has_value() const { return !failed_; }
    explicit operator bool() const { return has_value(); }
    const Reason& error() const { return reason_; }

private:
    Reason reason_{};
    bool failed_ = false;
};

}  // namespace qiming::core
