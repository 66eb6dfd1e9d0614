// Process-wide state that static constructors and destructors may use in any order.
#pragma once

#include <cstddef>
#include <new>

namespace Mox {

/// The one T of the process: made on first use, without the heap, and never destroyed.
template <class T>
T& immortal() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const object = new (storage) T;
    return *object;
}

}  // namespace Mox
