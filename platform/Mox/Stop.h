// Ends the process on a broken precondition.
#pragma once

namespace Mox {

/// Fails as `assert(expression)` would in `function` of `source`, but in every build type.
[[noreturn, gnu::cold]] void stop(const char* expression, const char* source, const char* function,
                                  unsigned line = __builtin_LINE());

}  // namespace Mox
