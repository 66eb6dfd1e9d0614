// Entries as plain bytes, and the slowest and most obvious way to move their bits.
#pragma once

#include <cstring>
#include <random>
#include <vector>

#include "Mox/Basics.h"

/// On the heap and without spare capacity, so that AddressSanitizer sees a step beyond the end.
using Bytes = std::vector<U8>;

inline Bytes noise(std::size_t length) {
    static std::minstd_rand random;
    Bytes bytes(length);
    for (U8& byte : bytes) byte = static_cast<U8>(random() >> 8);
    return bytes;
}

template <class T>
Bytes bytesOf(const T& value) {
    Bytes bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

/// `to`, with `count` of its bits replaced by bits of `from`.
inline Bytes withBits(Bytes to, unsigned toBit, const Bytes& from, unsigned fromBit, unsigned count) {
    for (; count > 0; --count, ++toBit, ++fromBit) {
        const int bit = from.at(fromBit / 8) >> fromBit % 8 & 1;
        U8& byte = to.at(toBit / 8);
        byte = static_cast<U8>((byte & ~(1 << toBit % 8)) | bit << toBit % 8);
    }
    return to;
}
