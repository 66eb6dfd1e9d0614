// What the framework throws.
#pragma once

#include <stdexcept>

#include "Mox/String8.h"

namespace Mox {

class Exception : public std::runtime_error {
public:
    explicit Exception(const String8& message) : runtime_error(message.c_str()) {}
};

/// A bad value, text, stream or log.
class RangeException : public Exception {
public:
    using Exception::Exception;
};

[[noreturn, gnu::cold]] void throwRangeException(const String8& message);

}  // namespace Mox
