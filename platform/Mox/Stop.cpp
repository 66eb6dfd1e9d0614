#include "Mox/Stop.h"

// Stops guard memory, so they outlast NDEBUG, under which the C library hides __assert_fail.
#undef NDEBUG
#include <cassert>

namespace Mox {

void stop(const char* expression, const char* source, const char* function, unsigned line) {
    __assert_fail(expression, source, line, function);
}

}  // namespace Mox
