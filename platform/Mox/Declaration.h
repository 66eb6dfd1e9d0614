// How a type tells the framework what it consists of.
//
// Each attribute macro leaves behind an overload of `moxAttribute` for the attribute's number, which returns
// one of the descriptions below. Counting through those overloads gives the type's one list of attributes.
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "Mox/Basics.h"

/// Opens the declaration of any type. The deleted overload hides the base's attributes.
#define MOX_TYPE(Self, Base, firstAttribute) \
public:                                      \
    using MoxSelf = Self;                    \
    using MoxBase = Base;                    \
    static void moxAttribute() = delete;     \
    static constexpr Mox::AttributeId moxFirstAttribute = firstAttribute

/// Puts attribute `name` on the list with the description whose type follows. The assertion at the end is
/// there to take the semicolon.
#define MOX_DECLARE(number, name, ...)                                                           \
    static constexpr auto moxAttribute(Mox::AttributeTag<number>) { return __VA_ARGS__{#name}; } \
    static_assert((number) >= moxFirstAttribute)

/// Lists a const member function without arguments as an attribute that is computed and not stored.
#define MOX_COMPUTED(number, name) MOX_DECLARE(number, name, Mox::Declared::Computed<&MoxSelf::name>)

/// Lists any other member function as an attribute.
#define MOX_FUNCTION(number, name) MOX_DECLARE(number, name, Mox::Declared::Function<&MoxSelf::name>)

namespace Mox {

template <AttributeId number>
struct AttributeTag {};

namespace Declared {

// Attributes of any type.
template <auto getter>
struct Computed {
    const char* name;
};
template <auto function>
struct Function {
    const char* name;
};

// Attributes of value types.
template <class StoredType, auto dataMember, bool settable>
struct Stored {
    const char* name;
    using ArgumentType = StoredType;
    static constexpr auto member = dataMember;
};
template <class Type>
struct Constant {
    const char* name;
};
template <class Type>
struct View {
    const char* name;
};

// Attributes of entities and other counted types.
template <class Type, auto getter>
struct Argument {
    const char* name;
    using ArgumentType = Type;
};
template <class Type, class HandlerClass, auto getter, auto setter>
struct Scalar {
    const char* name;
    using Handlers = HandlerClass;
};
template <class Type, class HandlerClass, auto dataMember>
struct Collection {
    const char* name;
    using Handlers = HandlerClass;
};

struct Enumeration {
    const char* name;         ///< with the class around it, if any, but without its namespace
    const char* enumerators;  ///< their source text
};

}  // namespace Declared

template <class T, AttributeId number>
concept HasAttribute = requires {
    T::moxAttribute(AttributeTag<number>{});
};

/// How many attributes T adds to those of its base.
template <class T, AttributeId counted = 0>
constexpr AttributeId attributeCount() {
    if constexpr (HasAttribute<T, T::moxFirstAttribute + counted>) {
        return attributeCount<T, counted + 1>();
    } else {
        return counted;
    }
}

/// The description of T's own attribute at `index`, counted from 0.
template <class T, AttributeId index>
constexpr auto declaredAttribute() {
    return T::moxAttribute(AttributeTag<T::moxFirstAttribute + index>{});
}

template <class T>
using AttributeIndices = std::make_integer_sequence<AttributeId, attributeCount<T>()>;

/// A tuple of the descriptions of the attributes, own and inherited, that T's constructor takes. For a value
/// type these are all that it stores.
template <class T>
constexpr auto constructorAttributes() {
    if constexpr (requires { typename T::MoxSelf; }) {
        constexpr auto ifArgument = []<class Description>(Description description) {
            if constexpr (requires { typename Description::ArgumentType; }) {
                return std::tuple(description);
            } else {
                return std::tuple();
            }
        };
        return [&]<AttributeId... index>(std::integer_sequence<AttributeId, index...>) {
            return std::tuple_cat(constructorAttributes<typename T::MoxBase>(),
                                  ifArgument(declaredAttribute<T, index>())...);
        }
        (AttributeIndices<T>());
    } else {
        return std::tuple();
    }
}

/// A type declared with MOX_VALUE or MOX_DERIVED_VALUE.
template <class T>
concept ValueType = T::moxIsValue;

/// A type declared with MOX_ENUM or MOX_NESTED_ENUM. Other enumerations count as numbers.
template <class T>
concept Enumeration = std::is_enum_v<T> && requires(T* tag) {
    moxEnumeration(tag);
};

template <Enumeration E>
inline constexpr Declared::Enumeration declaredEnumeration = moxEnumeration(static_cast<E*>(nullptr));

}  // namespace Mox
