// The qualified name of a type, as its type object carries it, known at compile time.
#pragma once

#include <string_view>

#include "Mox/Basics.h"

namespace Mox {
namespace detail {

template <class T>
constexpr auto typeName() {
    // Both compilers end the text with "T = <qualified name>]".
    constexpr std::string_view text = __PRETTY_FUNCTION__;
    constexpr std::size_t start = text.find("T = ") + 4;
    return text.substr(start, text.size() - 1 - start);
}

}  // namespace detail

template <class T>
inline constexpr std::string_view qualifiedName = detail::typeName<T>();
template <>
inline constexpr std::string_view qualifiedName<U8> = "U8";
template <>
inline constexpr std::string_view qualifiedName<U16> = "U16";
template <>
inline constexpr std::string_view qualifiedName<U32> = "U32";
template <>
inline constexpr std::string_view qualifiedName<U64> = "U64";

}  // namespace Mox
