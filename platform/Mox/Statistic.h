// A counter that is only there to be looked at.
#pragma once

#include <atomic>

#include "Mox/Basics.h"

namespace Mox {

/// As cheap as a plain number. Threads that add at once do not race, but may lose each other's additions.
class Statistic {
public:
    U64 value() const { return value_.load(std::memory_order_relaxed); }
    void add(U64 amount) { value_.store(value() + amount, std::memory_order_relaxed); }

private:
    std::atomic<U64> value_ = 0;
};

}  // namespace Mox
