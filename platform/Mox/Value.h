// Declares value types: plain copyable records that can be compared, printed, parsed and streamed.
//
// A type opens with MOX_VALUE, lists its attributes by rising number, and has a constructor that takes the
// stored ones in that order. The text reader passes what it has read through that constructor; the stream
// reader does not, but calls `afterStreamRead()` if the type has one. A type with one stored attribute has
// that attribute's text for its own.
#pragma once

#include <compare>

#include "Mox/Declaration.h"
#include "Mox/Enum.h"
#include "Mox/Hash.h"
#include "Mox/NboAttrLog.h"
#include "Mox/Text.h"

/// Makes the free functions of values and enumerations members of the enclosing namespace.
#define MOX_VALUE_FUNCTIONS     \
    using Mox::operator<<;      \
    using Mox::sequenceToValue; \
    using Mox::stringValue;     \
    using Mox::valueToStrep

/// Gives a type its default, stream-reading and text-reading constructors, and equality.
#define MOX_VALUE(Self)                      \
    MOX_TYPE(Self, void, 2);                 \
    MOX_VALUE_CONSTRUCTORS(Self);            \
    static constexpr bool moxIsValue = true; \
    bool operator==(const Self&) const = default

/// The same for a type that stores nothing more than its base, and can be made from one.
#define MOX_DERIVED_VALUE(Self, Base)                 \
    MOX_TYPE(Self, Base, 130);                        \
    using Base::Base;                                 \
    explicit Self(const Base& value) : Base(value) {} \
    MOX_VALUE_CONSTRUCTORS(Self)

#define MOX_VALUE_CONSTRUCTORS(Self)                                                  \
    Self(Mox::NboAttrLog::In* in, Mox::StreamBogon) : Self(in->next<Self>()) {}       \
    Self(Mox::String8::IteratorConst& cursor, const Mox::String8::IteratorConst& end) \
        : Self(Mox::sequenceToValue<Self>(cursor, end)) {}                            \
    Self() = default

/// Orders a type by its stored attributes, the first that differs deciding.
#define MOX_ORDERED auto operator<=>(const MoxSelf&) const = default

/// Stores `name_`, which `name()` reads.
#define MOX_STORED(number, Type, name, initial) MOX_STORAGE(number, Type, name, initial, false)

/// The same with the setter `nameIs`. A new value outside the type's `range` raises and is not stored.
#define MOX_SETTABLE(number, Type, name, initial)                      \
    void name##Is(Type value) { Mox::store<MoxSelf>(name##_, value); } \
    MOX_STORAGE(number, Type, name, initial, true)

#define MOX_STORAGE(number, Type, name, initial, settable) \
private:                                                   \
    Type name##_ = initial;                                \
                                                           \
public:                                                    \
    Type name() const { return name##_; }                  \
    MOX_DECLARE(number, name, Mox::Declared::Stored<Type, &MoxSelf::name##_, settable>)

/// A view of `width` bits of the settable attribute `word`. Its setter drops the bits that do not fit.
#define MOX_BITS(number, Type, name, word, first, width)                                    \
    Type name() const { return Mox::Bits<first, width>::of<Type>(word()); }                 \
    void name##Is(Type bits) { word##Is(Mox::Bits<first, width>::replaced(word(), bits)); } \
    MOX_DECLARE(number, name, Mox::Declared::View<Type>)

#define MOX_CONSTANT(number, Type, name, value) \
    static constexpr Type name = value;         \
    MOX_DECLARE(number, name, Mox::Declared::Constant<Type>)

/// The whole of a type that is one number, with an explicit constructor, `value()`, an order and a hash. If
/// the type has a `range`, the constructor and both readers keep to it.
#define MOX_NUMBER(Self, Type, initial)                              \
    MOX_VALUE(Self);                                                 \
    MOX_ORDERED;                                                     \
    explicit Self(Type value) : value_(Mox::checked<Self>(value)) {} \
    void afterStreamRead() const { Mox::checked<Self>(value_); }     \
    U32 hash() const { return value_; }                              \
    MOX_STORED(2, Type, value, initial)

namespace Mox {

/// The numbers from 0 to `maximum`. A type that is limited to them has a `static constexpr Range range`.
struct Range {
    U64 maximum;
    const char* error;
};

/// Returns the number, or raises RangeException if Owner has a range and it lies outside.
template <class Owner, class Number>
Number checked(Number number) {
    if constexpr (requires { Owner::range; }) {
        if (number > Owner::range.maximum) throwRangeException(Owner::range.error);
    }
    return number;
}

/// What the stream reader has let in may be set again, even if it is out of range.
template <class Owner, class Number>
void store(Number& stored, Number value) {
    if (value != stored) stored = checked<Owner>(value);
}

template <unsigned first, unsigned width>
struct Bits {
    template <class Type, class Word>
    static constexpr Type of(Word word) {
        static_assert(first + width <= 8 * sizeof(Word) && width <= 8 * sizeof(Type));
        return static_cast<Type>((word & lowBits(width) << first) >> first);
    }

    template <class Word, class Type>
    static constexpr Word replaced(Word word, Type value) {
        constexpr U64 mask = lowBits(width) << first;
        return static_cast<Word>((word & ~mask) | (static_cast<U64>(value) << first & mask));
    }
};

}  // namespace Mox
