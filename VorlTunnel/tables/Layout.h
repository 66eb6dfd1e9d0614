// The vocabulary in which a table is declared: sets of chip types and variants, and the rows that say where
// a field lies in an entry and where the entries lie in a chip.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "AsicUtils/Draft.h"
#include "Mox/Basics.h"

namespace Hardware {

/// A set of chip types or of variants, written as in `{5, 7, 10}`.
class NumberSet {
public:
    /// The last member stands for itself and every number above it.
    static constexpr U32 last = 31;

    constexpr NumberSet() = default;
    constexpr NumberSet(std::initializer_list<U32> numbers) {
        for (const U32 number : numbers) bits_ |= U32{1} << number;
    }
    static constexpr NumberSet all() { return fromBits(~U32{0}); }

    constexpr bool contains(U32 number) const { return (bits_ >> (number < last ? number : last) & 1) != 0; }
    constexpr U32 bits() const { return bits_; }
    bool operator==(const NumberSet&) const = default;
    constexpr NumberSet operator|(NumberSet other) const { return fromBits(bits_ | other.bits_); }

private:
    static constexpr NumberSet fromBits(U32 bits) {
        NumberSet set;
        set.bits_ = bits;
        return set;
    }

    U32 bits_ = 0;
};

namespace chips {
inline constexpr NumberSet arad{3, 4};
inline constexpr NumberSet jericho{5, 7, 8, 9, 10};
inline constexpr NumberSet all = arad | jericho;
}  // namespace chips

/// For the rows of a table that ignores the variant.
inline constexpr NumberSet anyVariant = NumberSet::all();

/// Rows that each hold for some chip types in some variants, and never two for the same pair. More
/// than `capacity` do not compile; raise it when a table needs more.
template <class Row, std::size_t capacity>
class Rows {
public:
    constexpr Rows(std::initializer_list<Row> rows) {
        for (const Row& row : rows) rows_[size_++] = row;
    }

    constexpr const Row* begin() const { return rows_; }
    constexpr const Row* end() const { return rows_ + size_; }

    /// The row that holds, or null. Unrolled, it is a few tests against constants, or none.
    MOX_DRAFT_INLINE constexpr const Row* find(U32 chipType, U8 variant) const {
#pragma GCC unroll 16
        for (const Row& row : rows_) {
            if (row.chips.contains(chipType) && row.variants.contains(variant)) return &row;
        }
        return nullptr;
    }

    constexpr NumberSet variantsOn(U32 chipType) const {
        NumberSet variants;
        for (const Row& row : *this) {
            if (row.chips.contains(chipType)) variants = variants | row.variants;
        }
        return variants;
    }

private:
    Row rows_[capacity] = {};
    std::size_t size_ = 0;
};

/// Where a field lies in an entry.
struct Placement {
    NumberSet chips;
    NumberSet variants;
    U16 offset = 0;  ///< of its lowest bit
    U16 width = 0;   ///< in bits

    /// The buffer length that reaches the field's last bit.
    constexpr U32 bytesNeeded() const { return (U32{offset} + width + 7) / 8; }
    constexpr U64 maximum() const { return Mox::lowBits(width); }
    /// Fields of 8, 16 and 32 bits take any value, and keep its low bits.
    constexpr bool accepts(U64 value) const {
        return value <= maximum() || width == 8 || width == 16 || width == 32;
    }
};

struct Field {
    const char* name;
    U8 valueSize;  ///< of the type that its setter takes, in bytes
    Rows<Placement, 4> rows;
};

/// Where the entries of a table lie in a chip.
struct Extent {
    NumberSet chips;
    NumberSet variants;
    U32 entries = 0;        ///< in each array element
    U32 arrayElements = 0;  ///< copies of the table, at consecutive addresses
    U32 baseAddress = 0;
    U8 block = 0;      ///< of the first instance
    U8 instances = 0;  ///< copies of the table, in consecutive blocks
};

struct Geometry {
    const char* name;
    U16 words;  ///< of 32 bits, in an entry
    Rows<Extent, 10> rows;
};

}  // namespace Hardware
