#pragma once
// Collects what an asynchronous call hands to its continuation, for QTRY_ waits.
#include <optional>

template <typename Result>
struct Outcome {
    std::optional<Result> result;
    int calls = 0;

    auto Sink() {
        return [this](const Result& value) {
            result = value;
            ++calls;
        };
    }
};
