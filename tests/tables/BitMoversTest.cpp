#include <array>

#include <gtest/gtest.h>

#include "AsicUtils/BitMovers.h"

#include "Bits.h"

namespace {

TEST(BitMovers, MoveEveryRunOfBitsAndNoOther) {
    for (unsigned width = 0; width <= 256; width += width < 72 ? 1 : 23) {
        for (unsigned offset = 0; offset <= 66; ++offset) {
            // Buffer and value end with their last bit's byte, or have bytes to spare that must stay.
            for (const unsigned spare : {0U, 5U}) {
                const Bytes buffer = noise((offset + width + 7) / 8 + spare);
                const Bytes value = noise((width + 7) / 8 + spare);
                const int length = static_cast<int>(buffer.size());
                const int size = static_cast<int>(value.size());

                Bytes written = buffer;
                AsicUtils::setBuf(written.data(), length, value.data(), size, static_cast<int>(width),
                                  static_cast<int>(offset));
                ASSERT_EQ(written, withBits(buffer, offset, value, 0, width)) << offset << ':' << width;

                Bytes read = value;
                AsicUtils::getBuf(buffer.data(), length, read.data(), size, static_cast<int>(width),
                                  static_cast<int>(offset));
                ASSERT_EQ(read, withBits(value, 0, buffer, offset, width)) << offset << ':' << width;
            }
        }
    }
}

TEST(BitMovers, StayWithinTheLengthWhenTheRunDoesNot) {
    const U64 ones = ~U64{0};
    for (unsigned length = 0; length < 8; ++length) {
        Bytes written(12);
        AsicUtils::setBuf(written.data(), static_cast<int>(length), reinterpret_cast<const U8*>(&ones), 8, 64,
                          0);
        EXPECT_EQ(written, withBits(Bytes(12), 0, bytesOf(ones), 0, 8 * length));

        Bytes read(8);
        AsicUtils::getBuf(reinterpret_cast<const U8*>(&ones), static_cast<int>(length), read.data(), 8, 64,
                          0);
        EXPECT_EQ(read, withBits(Bytes(8), 0, bytesOf(ones), 0, 8 * length));
    }
}

TEST(BitMovers, MaskWordByWordWithinTheCounts) {
    using Result = std::array<U32, 4>;
    const U32 source[] = {0x12345678, 0xffffffff, 0xf0f0f0f0};
    const U32 mask[] = {0xff00ff00, 0x00000001, 0x3c3c3c3c};
    const auto masked = [&](int sourceWords, int resultWords, int maskWords) {
        Result result = {7, 7, 7, 7};
        AsicUtils::maskBuf(source, sourceWords, result.data(), resultWords, mask, maskWords);
        return result;
    };
    EXPECT_EQ(masked(3, 3, 3), (Result{0x12005600, 1, 0x30303030, 7}));
    EXPECT_EQ(masked(2, 3, 3), (Result{0x12005600, 1, 0, 7}));
    EXPECT_EQ(masked(3, 3, 1), (Result{0x12005600, 0, 0, 7}));
}

}  // namespace
