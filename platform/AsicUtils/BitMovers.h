// Moves runs of bits between a table entry and a value.
//
// Bit n of either is bit n % 32 of its little-endian word n / 32. Any alignment will do, and no byte at or
// beyond a given length is touched. Everything is inline, so that constant placements become plain shifts.
#pragma once

#include <bit>
#include <cstring>

#include "Mox/Basics.h"

namespace AsicUtils {

static_assert(std::endian::native == std::endian::little, "entry words are copied as host words");

namespace detail {

/// Word `index` of a buffer; bytes beyond the buffer read as 0.
inline U32 loadWord(const U8* bytes, int length, int index) {
    const int first = 4 * index;
    U32 word = 0;
    if (first + 4 <= length) {
        std::memcpy(&word, bytes + first, 4);
    } else {
        for (int i = 0; i < 3 && first + i < length; ++i) word |= U32{bytes[first + i]} << 8 * i;
    }
    return word;
}

/// Replaces the bits under `mask` in word `index` of a buffer.
inline void mergeWord(U8* bytes, int length, int index, U32 bits, U32 mask) {
    const int first = 4 * index;
    const U32 word = (loadWord(bytes, length, index) & ~mask) | (bits & mask);
    if (first + 4 <= length) {
        std::memcpy(bytes + first, &word, 4);
    } else {
        for (int i = 0; i < 3 && first + i < length; ++i) bytes[first + i] = static_cast<U8>(word >> 8 * i);
    }
}

/// Copies 1 to 32 bits, which may straddle two words on either side.
inline void copyRun(U8* to, int toLength, int toBit, const U8* from, int fromLength, int fromBit, int count) {
    U64 bits = loadWord(from, fromLength, fromBit / 32);
    if (fromBit % 32 + count > 32) bits |= U64{loadWord(from, fromLength, fromBit / 32 + 1)} << 32;
    bits = bits >> fromBit % 32 << toBit % 32;
    const U64 mask = Mox::lowBits(static_cast<unsigned>(count)) << toBit % 32;

    mergeWord(to, toLength, toBit / 32, static_cast<U32>(bits), static_cast<U32>(mask));
    if (toBit % 32 + count > 32) {
        mergeWord(to, toLength, toBit / 32 + 1, static_cast<U32>(bits >> 32), static_cast<U32>(mask >> 32));
    }
}

inline void copyBits(U8* to, int toLength, int toBit, const U8* from, int fromLength, int fromBit,
                     int count) {
    for (; count > 32; count -= 32, toBit += 32, fromBit += 32) {
        copyRun(to, toLength, toBit, from, fromLength, fromBit, 32);
    }
    if (count > 0) copyRun(to, toLength, toBit, from, fromLength, fromBit, count);
}

}  // namespace detail

/// Writes the low `width` bits of a value of `size` bytes to the entry, from bit `offset` up.
inline void setBuf(U8* buffer, int length, const U8* value, int size, int width, int offset) {
    detail::copyBits(buffer, length, offset, value, size, 0, width);
}

/// Reads `width` bits of the entry, from bit `offset` up, into the low bits of a value of `size` bytes.
/// The value's other bits stay as they are.
inline void getBuf(const U8* buffer, int length, U8* value, int size, int width, int offset) {
    detail::copyBits(value, size, 0, buffer, length, offset, width);
}

/// Each result word becomes the source word AND the mask word, or 0 where either of them has run out.
inline void maskBuf(const U32* source, int sourceWords, U32* result, int resultWords, const U32* mask,
                    int maskWords) {
    for (int i = 0; i < resultWords; ++i) {
        result[i] = i < sourceWords && i < maskWords ? source[i] & mask[i] : 0;
    }
}

}  // namespace AsicUtils
