#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long long allocations = 0;
thread_local long long failing = -1;
}  // namespace

// ThreadSanitizer's runtime insists on its own operators. Tests that count do not run under it.
#ifndef VORL_KEEP_OPERATOR_NEW
void* operator new(std::size_t size) {
    void* memory = allocations++ == failing ? nullptr : std::malloc(size != 0 ? size : 1);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size != 0 ? size : 1);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

// AddressSanitizer's array forms would not come through the ones above.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#endif

int allocationsOf(const std::function<void()>& action) {
    const long long before = allocations;
    action();
    return static_cast<int>(allocations - before);
}

bool failsOnAllocation(int nth, const std::function<void()>& action) {
    failing = allocations + nth;
    bool failed = false;
    try {
        action();
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    failing = -1;
    return failed;
}
