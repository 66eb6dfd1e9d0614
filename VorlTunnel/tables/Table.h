// The frame of every table accessor. A table derives from Table<itself> and declares its `geometry` and its
// fields; all operations, checks and stop texts follow from those rows.
#pragma once

#include <type_traits>

#include "AsicUtils/AsicBase.h"
#include "AsicUtils/BitMovers.h"
#include "AsicUtils/Draft.h"
#include "Hardware/ChipType.h"

#include "VorlTunnel/tables/Call.h"
#include "VorlTunnel/tables/ChipField.h"
#include "VorlTunnel/tables/Layout.h"

/// Declares a field by its rows of {chip types, variants, offset, width}. For `vsi, Vsi` a caller gets:
///
///     vsiIs(value)   writes it; stops if it is absent, the buffer too short or the value too wide
///     vsi()          reads it; stops if it is absent or the buffer too short
///     vsiLen()       its width in bits, 0 if it is absent
///     isVsiValid()   whether it is present
///     vsiOffset()    its lowest bit; stops if it is absent
#define VORL_FIELD(Type, name, Name, ...)                                                   \
    MOX_DRAFT_INLINE void name##Is(Type value) { this->set(name##Field, value); }           \
    Type name() const { return this->template get<Type>(name##Field); }                     \
    MOX_DRAFT_INLINE U16 name##Len() const { return this->len(name##Field); }               \
    MOX_DRAFT_INLINE bool is##Name##Valid() const { return this->valid(name##Field); }      \
    U16 name##Offset() const { return this->offset(name##Field); }                          \
    static constexpr const Field* field(FieldTag<chipField::name>) { return &name##Field; } \
    static constexpr Field name##Field = {#name, sizeof(Type), {__VA_ARGS__}}

namespace Hardware {

/// Selects the overload of a table's `field` that belongs to one field number.
template <U32 number>
struct FieldTag {};

/// A view over one entry in the caller's buffer, for one chip type and variant. It never touches a chip,
/// throws nothing, and stops the process on a broken precondition before it has written anything.
template <class Self>
class Table : public AsicUtils::BcmAsicBase {
public:
    /// Borrows `length` bytes at any alignment. Nothing is checked until an operation needs it, and only
    /// the low byte of the chip type counts.
    Table(ChipType chipType, U8* buffer, U16 length, bool flag, U8 variant)
        : BcmAsicBase(static_cast<U8>(chipType), buffer, length, flag, variant, 0) {}

    // The geometry. Each of these stops for a chip type or variant without a layout.

    static U32 entries(U32 chipType, U8 variant) {
        return extent(Operation::entries, chipType, variant).entries;
    }
    static U32 arrayElements(U32 chipType, U8 variant) {
        return extent(Operation::arrayElements, chipType, variant).arrayElements;
    }
    static U32 index_min(U32 chipType, U8 variant) {
        extent(Operation::indexMin, chipType, variant);
        return 0;
    }
    /// In 32-bit words.
    MOX_DRAFT_INLINE static U16 width(U32 chipType, U8 variant) {
        extent(Operation::width, chipType, variant);
        return Self::geometry.words;
    }
    MOX_DRAFT_INLINE static U16 tableWidth(U32 chipType, U8 variant) { return width(chipType, variant); }

    U32 entries() const override { return entries(chipType_, variant_); }
    U32 arrayElements() const { return arrayElements(chipType_, variant_); }
    U32 index_min() const { return index_min(chipType_, variant_); }
    U16 width() const override { return width(chipType_, variant_); }

    /// Where an entry of the table's instance `identifier` lies. Without a layout it returns false and writes
    /// nothing; an index out of range stops.
    static bool getSchanAddress(U32 chipType, U8 variant, U32& address, U8& zero, U8& block, U16 identifier,
                                U32 tableEntry, U16 arrayIndex);
    bool getSchanAddress(U32& address, U8& zero, U8& block, U16 identifier, U32 tableEntry,
                         U16 arrayIndex) const override {
        return getSchanAddress(chipType_, variant_, address, zero, block, identifier, tableEntry, arrayIndex);
    }

    // The fields by their chipField number. A number that the table does not have stops.

    U16 fieldWidth(U32 number) const override;
    U16 fieldOffset(U32 number) const override;
    /// Stops for a field of more than 64 bits.
    U64 getField64(U32 number) const override;
    /// Cuts the value to the type of the field's setter before that checks it. Stops for a field of more
    /// than 64 bits.
    void setField64(U32 number, U64 value) override;

    /// The entry with the bits outside its fields cleared, as the smallest of U32, U64, Raw128 and Raw256
    /// that holds it.
    auto getAllFields() const {
        constexpr U16 words = Self::geometry.words;
        std::conditional_t<words <= 2, std::conditional_t<words == 1, U32, U64>,
                           std::conditional_t<words <= 4, Raw128, Raw256>>
            entry{};
        copyAllFields(&entry);
        return entry;
    }

protected:
    template <class T>
    MOX_DRAFT_INLINE void set(const Field& field, T value) {
        const Call call = traced(Operation::set, &field);
        const Placement& at = withinBuffer(call);
        if constexpr (std::is_integral_v<T>) {
            if (draft_ != nullptr) {
                draft_->spoiled |= !at.accepts(value);
                return draft_->write(value & at.maximum(), at.width, at.offset);
            }
            if (!at.accepts(value)) detail::stopOnValue(call, at.maximum());
        }
        AsicUtils::setBuf(buffer_, len_, reinterpret_cast<const U8*>(&value), sizeof value, at.width,
                          at.offset);
    }

    template <class T>
    T get(const Field& field) const {
        const Placement& at = withinBuffer(traced(Operation::get, &field));
        T value{};
        AsicUtils::getBuf(buffer_, len_, reinterpret_cast<U8*>(&value), sizeof value, at.width, at.offset);
        return value;
    }

    MOX_DRAFT_INLINE U16 len(const Field& field) const { return widthOrZero(traced(Operation::len, &field)); }

    MOX_DRAFT_INLINE bool valid(const Field& field) const {
        traced(Operation::valid, &field);
        return len(field) != 0;
    }

    U16 offset(const Field& field) const { return present(traced(Operation::offset, &field)).offset; }

private:
    using Call = detail::Call;
    using Operation = detail::Operation;

    /// The trace step with which every operation on an entry begins.
    MOX_DRAFT_INLINE Call traced(Operation operation, const Field* field, U32 number = 0) const {
        const Call call{&Self::geometry, operation, chipType_, variant_, field};
        if (draft_ != nullptr) {
            ++draft_->traceSteps;
        } else if (detail::_defaultTraceHandle().facility().step(detail::traceLevel(operation))) {
            detail::writeTraceLine(call, number);
        }
        return call;
    }

    MOX_DRAFT_INLINE static const Extent& extent(Operation operation, U32 chipType, U8 variant) {
        const Extent* found = Self::geometry.rows.find(chipType, variant);
        if (found == nullptr) detail::stopOnLayout({&Self::geometry, operation, chipType, variant});
        return *found;
    }

    MOX_DRAFT_INLINE static U16 widthOrZero(const Call& call) {
        const Placement* at = call.field->rows.find(call.chipType, call.variant);
        return at != nullptr ? at->width : U16{0};
    }

    MOX_DRAFT_INLINE static const Placement& present(const Call& call) {
        const Placement* at = call.field->rows.find(call.chipType, call.variant);
        if (at == nullptr) detail::stopOnAbsentField(call);
        return *at;
    }

    MOX_DRAFT_INLINE const Placement& withinBuffer(const Call& call) const {
        const Placement& at = present(call);
        if (len_ < at.bytesNeeded()) detail::stopOnLength(call, at.bytesNeeded());
        return at;
    }

    /// Traces, and stops unless the table has a field of that number.
    Call tracedByNumber(Operation operation, U32 number) const;
    void copyAllFields(void* entry) const;
};

}  // namespace Hardware
