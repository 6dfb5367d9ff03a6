#pragma once
// The state of the main generator's run and the Generate button's caption, which follows
// from the state alone: the button never reads its own text back, so a page change or a
// pause can never make it announce a run that is not the real one.
#include <string_view>

namespace qiming::generation {

enum class RunState { Idle, Running, Paused };

// The state after a press of Generate on the naming page: an idle run starts, a running
// one pauses, a paused one continues.
constexpr RunState AfterGeneratePress(RunState state) {
    return state == RunState::Running ? RunState::Paused : RunState::Running;
}

// "生成" (idle), "暂停" (running: a press pauses), "继续" (paused: a press continues); UTF-8.
constexpr std::string_view GenerateCaption(RunState state) {
    switch (state) {
        case RunState::Running: return "暂停";
        case RunState::Paused: return "继续";
        case RunState::Idle: break;
    }
    return "生成";
}

}  // namespace qiming::generation
