// How a folder lists its types for registration. Not installed.
//
// Each folder's Types.h lists them, and its Types.cpp compiles their type objects: there alone, beside only
// the folder's own headers, which keeps every compile small. Registration.cpp registers all the lists.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "Mox/MoxType.h"
#include "Mox/TypeName.h"

namespace Hardware::VorlTunnel {

template <class... Types>
struct TypeList {
    static constexpr std::array<std::string_view, sizeof...(Types)> names = {Mox::qualifiedName<Types>...};
};

/// The type objects of a list, in its order. Where Mox/Describe.h is included, as in each folder's Types.cpp,
/// this compiles them; elsewhere it only refers to them.
template <class... Types>
std::span<const Mox::TypeRef> typeObjectsOf(TypeList<Types...>) {
    static constexpr std::array<Mox::TypeRef, sizeof...(Types)> types = {&Mox::typeOf<Types>...};
    return types;
}

}  // namespace Hardware::VorlTunnel
