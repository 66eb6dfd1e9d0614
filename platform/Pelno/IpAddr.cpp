#include "Pelno/IpAddr.h"

#include <charconv>

namespace Pelno {

Mox::String8 IpAddr::text() const {
    return Mox::format("%u.%u.%u.%u", value_ >> 24, value_ >> 16 & 0xff, value_ >> 8 & 0xff, value_ & 0xff);
}

IpAddr IpAddr::fromText(const Mox::String8& text) {
    U32 value = 0;
    const char* cursor = text.begin();
    for (int bytesLeft = 3; bytesLeft >= 0; --bytesLeft) {
        U8 byte = 0;
        const auto [behind, error] = std::from_chars(cursor, text.end(), byte);
        const bool endsWell = bytesLeft == 0 ? behind == text.end() : behind != text.end() && *behind == '.';
        if (error != std::errc{} || !endsWell) Mox::throwRangeException("not an IPv4 address: " + text);
        value = value << 8 | byte;
        cursor = behind + 1;
    }
    return IpAddr(value);
}

}  // namespace Pelno
