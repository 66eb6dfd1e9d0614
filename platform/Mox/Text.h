// The text form of every number, string, enumeration and value; docs/formats.md has the grammar.
//
// A reader takes a cursor and the end of the text, leaves the cursor behind what it has read, and raises
// RangeException for every error.
#pragma once

#include <iosfwd>
#include <string>

#include "Mox/Declaration.h"
#include "Mox/Exception.h"
#include "Mox/MoxType.h"

namespace Mox {

/// Consumes `expected`, in which a blank stands for any amount of white space or none.
void needString(String8::IteratorConst& cursor, const String8::IteratorConst& end, std::string_view expected);

/// Raises the error again with the name of the attribute in whose value it was met.
[[noreturn]] void rethrowFromDeserializeAttr(const RangeException& error, std::string_view attribute);

namespace detail {
String8 quoted(std::string_view text);
String8 readQuoted(String8::IteratorConst& cursor, const String8::IteratorConst& end);
bool readBool(String8::IteratorConst& cursor, const String8::IteratorConst& end);
/// Any S64 or U64, as its 64 bits.
U64 readNumber(String8::IteratorConst& cursor, const String8::IteratorConst& end);
void needEnd(const String8& text, String8::IteratorConst cursor);
}  // namespace detail

template <class T>
String8 valueToStrep(const T& value) {
    if constexpr (ValueType<T> || Enumeration<T>) {
        return typeOf<T>().forms.print(&value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return std::to_string(+value);
    } else {
        return detail::quoted(value);
    }
}

/// Reads one T; the pointer only says which type. A number keeps as many of its low bits as T has.
template <class T>
[[nodiscard]] T sequenceToValue(String8::IteratorConst& cursor, const String8::IteratorConst& end,
                                T* = nullptr) {
    if constexpr (ValueType<T> || Enumeration<T>) {
        T value{};
        typeOf<T>().forms.parse(cursor, end, &value);
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return detail::readBool(cursor, end);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(detail::readNumber(cursor, end));
    } else {
        return detail::readQuoted(cursor, end);
    }
}

/// The same for the value of an attribute, which any error then names.
template <class T>
[[nodiscard]] T deserializeAttr(String8::IteratorConst& cursor, const String8::IteratorConst& end,
                                const char* attribute) {
    try {
        return sequenceToValue<T>(cursor, end);
    } catch (const RangeException& error) {
        rethrowFromDeserializeAttr(error, attribute);
    }
}

/// Reads a whole text as one T.
template <class T>
T strepToValue(const String8& text) {
    String8::IteratorConst cursor = text.begin();
    T value = sequenceToValue<T>(cursor, text.end());
    detail::needEnd(text, cursor);
    return value;
}

template <ValueType T>
std::ostream& operator<<(std::ostream& stream, const T& value) {
    return stream << valueToStrep(value);
}

}  // namespace Mox
