// The plain types that everything else is written in.
#pragma once

#include <cstdint>

using U8 = std::uint8_t;
using U16 = std::uint16_t;
using U32 = std::uint32_t;
using U64 = std::uint64_t;
using S32 = std::int32_t;
using S64 = std::int64_t;

/// A table entry or field of up to 128 bits. Bit n is bit n % 32 of word[n / 32].
struct Raw128 {
    U32 word[4];
    bool operator==(const Raw128&) const = default;
};

/// The same for up to 256 bits.
struct Raw256 {
    U32 word[8];
    bool operator==(const Raw256&) const = default;
};

namespace Mox {

using BytePtr = U8*;

/// The number of an attribute within its type.
using AttributeId = U32;

/// A number whose `count` lowest bits are set, for a count from 0 to 64.
constexpr U64 lowBits(unsigned count) { return count < 64 ? (U64{1} << count) - 1 : ~U64{0}; }

}  // namespace Mox
