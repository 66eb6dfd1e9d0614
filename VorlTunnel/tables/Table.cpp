// The operations that need all the fields of a table at once, and the proof that its rows are sound. Both are
// compiled here, once, and not in every caller.
#include "VorlTunnel/tables/Table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "VorlTunnel/tables/AllTables.h"

namespace Hardware {
namespace {

// Checks table descriptions at compile time and implements the operations that address fields by
// number or take a whole entry. The explicit instantiations at the end drive it: they build
// `fieldsByNumber`, whose making runs the assertions, and the masks that `copyAllFields` applies.
// By-number calls go through `tracedByNumber`, which turns a number into a field or stops, and
// then use the same checked `get` and `set` as the named accessors.
template <class RowList>
constexpr bool neverMeet(const RowList& rows) {
    for (auto a = rows.begin(); a != rows.end(); ++a) {
        for (auto b = rows.begin(); b != a; ++b) {
            // Rows clash only if they share both a chip type and a variant. OutAcBank's rows {5,
            // 7} with {0} and {5} with {1, 2} share chip type 5 but no variant, so they pass.
            const bool shareChip = (a->chips.bits() & b->chips.bits()) != 0;
            if (shareChip && (a->variants.bits() & b->variants.bits()) != 0) return false;
        }
    }
    return true;
}

constexpr bool fitsEntry(const Field& field, const Geometry& table) {
    return std::all_of(field.rows.begin(), field.rows.end(), [&](const Placement& at) {
        // Zero width must be ruled out because `widthOrZero` returns 0 to mean that a field is
        // absent.
        return at.width > 0 && at.offset + at.width <= 32 * table.words;
    });
}

// Takes the widest row, rounded up to a power of two and at least 8. Widths 16 and 18 give 32
// bits, so that field must be a U32.
constexpr bool hasSmallestType(const Field& field) {
    unsigned widest = 8;
    for (const Placement& at : field.rows) widest = std::max<unsigned>(widest, at.width);
    return 8U * field.valueSize == std::bit_ceil(widest);
}

// A chip type without a layout yields an empty set, so a field row naming it fails. Hence a field
// that is present also has a geometry row, and `get` and `set` need no separate layout check.
constexpr bool staysWithinLayouts(const Field& field, const Geometry& table) {
    for (U32 chipType = 0; chipType <= NumberSet::last; ++chipType) {
        const U32 withLayout = table.rows.variantsOn(chipType).bits();
        if ((field.rows.variantsOn(chipType).bits() & ~withLayout) != 0) return false;
    }
    return true;
}

/// A table that ignores the variant has one mask for each chip type, so its fields must ignore it too.
constexpr bool agreesOnVariants(const Field& field, const Geometry& table) {
    const bool ignored = table.rows.begin()->variants == anyVariant;
    return std::all_of(field.rows.begin(), field.rows.end(),
                       [&](const Placement& at) { return !ignored || at.variants == anyVariant; });
}

using FieldNumbers = std::make_integer_sequence<U32, chipField::count>;

// False when the table declares no overload for the tag, which lets a missing field become null
// instead of a compile error.
template <class Self, U32 number>
concept HasField = requires {
    Self::field(FieldTag<number>{});
};

/// The table's field of that number, or null.
template <class Self, U32 number>
constexpr const Field* declaredField() {
    if constexpr (HasField<Self, number>) {
        constexpr const Field* field = Self::field(FieldTag<number>{});
        static_assert(fitsEntry(*field, Self::geometry), "a field lies outside its entry");
        static_assert(hasSmallestType(*field), "a field's type is not the smallest that holds it");
        static_assert(neverMeet(field->rows), "two rows of a field meet on a chip type and variant");
        static_assert(staysWithinLayouts(*field, Self::geometry),
                      "a field has a row that the geometry lacks");
        static_assert(agreesOnVariants(*field, Self::geometry),
                      "a field heeds a variant that its table ignores");
        return field;
    } else {
        return nullptr;
    }
}

template <class Self, U32... numbers>
constexpr auto declaredFields(std::integer_sequence<U32, numbers...>) {
    static_assert(neverMeet(Self::geometry.rows), "two rows of a geometry meet on a chip type and variant");
    // The pack expands in ascending order from 0, so the array index is the field number.
    return std::array{declaredField<Self, numbers>()...};
}

template <class Self>
constexpr auto fieldsByNumber = declaredFields<Self>(FieldNumbers());

/// For each chip type and variant of a table, the bits that belong to some field.
template <class Self>
class Masks {
public:
    template <U32... numbers>
    constexpr explicit Masks(std::integer_sequence<U32, numbers...>) {
        (addField<numbers>(), ...);
    }

    const U32* of(U32 chipType, U32 variant) const {
        // The clamp maps every variant to row 0 in a table that ignores it. The chip type is not
        // clamped, so callers must first establish that a layout exists.
        return masks_[chipType][std::min(variant, variants - 1)];
    }

private:
    static constexpr U32 limitOf(NumberSet Extent::*column) {
        NumberSet all;
        for (const Extent& extent : Self::geometry.rows) all = all | extent.*column;
        // Highest number plus one, so that numbers can serve as indexes. LifTable's variants 0 to
        // 4 give 5, and its chip types up to 10 give 11.
        return all == anyVariant ? 1 : static_cast<U32>(std::bit_width(all.bits()));
    }
    static constexpr U32 chipTypes = limitOf(&Extent::chips);
    static constexpr U32 variants = limitOf(&Extent::variants);

    template <U32 number>
    constexpr void addField() {
        if constexpr (HasField<Self, number>) {
            for (const Placement& at : declaredField<Self, number>()->rows) add(at);
        }
    }

    constexpr void add(const Placement& at) {
        for (U32 chipType = 0; chipType < chipTypes; ++chipType) {
            for (U32 variant = 0; variant < variants; ++variant) {
                if (!at.chips.contains(chipType) || !at.variants.contains(variant)) continue;
                for (U32 bit = at.offset; bit < U32{at.offset} + at.width; ++bit) {
                    // Works bit by bit because a field may cross words: offset 24 and width 48
                    // fill 0xFF000000, then a full word, then 0x000000FF. OR lets overlapping
                    // fields share bits.
                    masks_[chipType][variant][bit / 32] |= U32{1} << bit % 32;
                }
            }
        }
    }

    U32 masks_[chipTypes][variants][Self::geometry.words] = {};
};

}  // namespace

template <class Self>
bool Table<Self>::getSchanAddress(U32 chipType, U8 variant, U32& address, U8& zero, U8& block, U16 identifier,
                                  U32 tableEntry, U16 arrayIndex) {
    // A missing layout is an ordinary answer here, unlike in the other geometry calls, which stop.
    const Extent* at = Self::geometry.rows.find(chipType, variant);
    if (at == nullptr) return false;

    const Call call{&Self::geometry, Operation::getSchanAddress, chipType, variant};
    if (tableEntry >= at->entries) detail::stopOnBound(call, "tableEntry <", at->entries);
    // Must precede the general bound, which would also catch this case but report it differently.
    if (at->arrayElements == 1 && arrayIndex != 0) detail::stopOnBound(call, "arrayIndex ==", 0);
    if (arrayIndex >= at->arrayElements) detail::stopOnBound(call, "arrayIndex <", at->arrayElements);
    // Elements lie back to back. In LifTable on arad, element 1 entry 5 is 0x01070000 + 16384 + 5
    // = 0x01074005.
    address = at->baseAddress + arrayIndex * at->entries + tableEntry;
    if (identifier >= at->instances) detail::stopOnBound(call, "identifier <=", at->instances - 1U);
    block = static_cast<U8>(at->block + identifier);
    zero = 0;
    return true;
}

template <class Self>
detail::Call Table<Self>::tracedByNumber(Operation operation, U32 number) const {
    // The bound check comes before the lookup, so an unknown number becomes null, is traced, and
    // only then stops.
    const Field* field = number < chipField::count ? fieldsByNumber<Self>[number] : nullptr;
    const Call call = traced(operation, field, number);
    if (field == nullptr) detail::stopOnFieldNumber(call);
    return call;
}

template <class Self>
U16 Table<Self>::fieldWidth(U32 number) const {
    return widthOrZero(tracedByNumber(Operation::fieldWidth, number));
}

template <class Self>
U16 Table<Self>::fieldOffset(U32 number) const {
    return present(tracedByNumber(Operation::fieldOffset, number)).offset;
}

template <class Self>
U64 Table<Self>::getField64(U32 number) const {
    const Call call = tracedByNumber(Operation::getField64, number);
    // Reports absence on this chip type and variant before the size check, so a wide field that is
    // also absent stops as absent.
    present(call);
    if (call.field->valueSize > sizeof(U64)) detail::stopOnFieldNumber(call);
    return get<U64>(*call.field);
}

// The cut works on the type's width, not the field's. For a three-bit U8 field 0x101 becomes 1 and
// is accepted, while 0x109 becomes 9 and still fails the range check in `set`.
template <class Self>
void Table<Self>::setField64(U32 number, U64 value) {
    const Call call = tracedByNumber(Operation::setField64, number);
    if (call.field->valueSize > sizeof(U64)) detail::stopOnFieldNumber(call);
    set(*call.field, value & Mox::lowBits(8U * call.field->valueSize));
}

template <class Self>
void Table<Self>::copyAllFields(void* entry) const {
    static constexpr Masks<Self> masks{FieldNumbers()};
    constexpr U16 words = Self::geometry.words;
    U32 copy[words];

    const Call call = traced(Operation::getAllFields, nullptr);
    // Called for its stop alone: the mask lookup below indexes by chip type and relies on it.
    extent(Operation::getAllFields, chipType_, variant_);
    if (len_ < sizeof copy) detail::stopOnLength(call, sizeof copy);

    // The borrowed buffer may have any alignment, so masking works on an aligned copy and leaves
    // the caller's bytes unchanged.
    std::memcpy(copy, buffer_, sizeof copy);
    AsicUtils::maskBuf(copy, words, copy, words, masks.of(chipType_, variant_), words);
    std::memcpy(entry, copy, sizeof copy);
}

// A new table needs a line here; without it the members defined above are not instantiated for it,
// linking fails where they are used, and its rows go unchecked.
template class Table<EgqIvecTable>;
template class Table<EpniIsidTable>;
template class Table<EpniIvecTable>;
template class Table<EsemMgmtReq>;
template class Table<EvecTable>;
template class Table<IngressVECTable>;
template class Table<IsemMgmtReq>;
template class Table<LifTable>;
template class Table<OutAcBank>;
template class Table<TcamActionTable>;
template class Table<TcamBankTable>;

}  // namespace Hardware
