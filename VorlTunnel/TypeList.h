// How a folder lists its types for registration. Not installed.
//
// Each folder's Types.h lists them, and its Types.cpp compiles their type objects: there alone, beside only
// the folder's own headers, which keeps every compile small. Registration.cpp registers all the lists.
#pragma once

#include <array>
#include <span>

#include "Mox/MoxType.h"

namespace Hardware::VorlTunnel {

template <class... Types>
struct TypeList {
    /// Where Mox/Describe.h is not included, this only refers to the type objects.
    static constexpr std::array<Mox::TypeRef, sizeof...(Types)> typeObjects = {&Mox::typeOf<Types>...};
};

/// The types of both lists, in order.
template <class... First, class... Second>
constexpr TypeList<First..., Second...> operator+(TypeList<First...>, TypeList<Second...>) {
    return {};
}

/// Instantiated in each folder's Types.cpp, beside Mox/Describe.h, so that the list's type objects are
/// compiled there.
template <class... Types>
std::span<const Mox::TypeRef> compileTypeObjects(TypeList<Types...>) {
    return TypeList<Types...>::typeObjects;
}

}  // namespace Hardware::VorlTunnel
