#include "Mox/Stop.h"

// Stops guard memory, so they outlast NDEBUG, under which the C library hides __assert_fail.
#undef NDEBUG
#include <cassert>
#include <cstdarg>
#include <cstdio>

namespace Mox {

void stop(const char* expression, const char* source, const char* function, unsigned line) {
    __assert_fail(expression, source, line, function);
}

ShortText::ShortText(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::vsnprintf(text_, sizeof text_, pattern, arguments);
    va_end(arguments);
}

}  // namespace Mox
