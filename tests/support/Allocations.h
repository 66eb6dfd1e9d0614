// Counts this thread's calls of operator new, and makes one of them fail.
#pragma once

#include <functional>

int allocationsOf(const std::function<void()>& action);

/// Runs the action with its allocation number `nth`, counted from 0, throwing std::bad_alloc.
/// Returns whether that exception came out of the action.
bool failsOnAllocation(int nth, const std::function<void()>& action);
