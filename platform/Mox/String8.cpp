#include "Mox/String8.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <ostream>

namespace Mox {

std::ostream& operator<<(std::ostream& stream, const String8& text) {
    return stream << std::string_view(text);
}

String8 format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

}  // namespace Mox
