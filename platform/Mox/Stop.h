// Ends the process on a broken precondition.
#pragma once

namespace Mox {

/// Fails as `assert(expression)` would in `function` of `source`, but in every build type.
[[noreturn, gnu::cold]] void stop(const char* expression, const char* source, const char* function,
                                  unsigned line = __builtin_LINE());

/// A printf text on the stack, since a process that has to stop may have no heap left.
class ShortText {
public:
    [[gnu::format(printf, 2, 3)]] explicit ShortText(const char* pattern, ...);

    const char* c_str() const { return text_; }

private:
    char text_[160];
};

}  // namespace Mox
