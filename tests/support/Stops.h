// Catches a stop in this process, where a death test for each of many thousand cases would be too slow.
#pragma once

#include <functional>
#include <optional>
#include <string>

struct Stop {
    std::string expression;
    std::string source;
    std::string function;
};

/// Runs the action up to its first stop. That jumps back without unwinding, so the action must own nothing
/// at that point. Outside this function a stop ends the process as it always does.
std::optional<Stop> stopOf(const std::function<void()>& action);

/// The expression on which the action stops, or "no stop".
inline std::string stopText(const std::function<void()>& action) {
    const std::optional<Stop> stop = stopOf(action);
    return stop ? stop->expression : "no stop";
}
