// Makes type objects from declarations, at compile time.
//
// This is the framework's heavy header: a file that includes it compiles the type object of every type that
// the inline code of its other headers names. So a library includes it only in the few files that compile
// its type objects, each beside the headers of the types that it compiles.
#pragma once

#include <algorithm>
#include <array>

#include "Mox/DescribeAttribute.h"
#include "Mox/TypeName.h"
#include "Mox/ValueForms.h"

namespace Mox {
namespace detail {

/// Takes "name = 12" and any ", " behind it off the front of a list. Anything else does not compile.
constexpr MoxType::Enumerator takeEnumerator(std::string_view& list) {
    const std::string_view item = list.substr(0, list.find(", "));
    list.remove_prefix(std::min(list.size(), item.size() + 2));

    const std::size_t equals = item.find(" = ");
    if (equals == std::string_view::npos) throwRangeException("write an enumerator as name = number");
    S32 value = 0;
    for (const char digit : item.substr(equals + 3)) {
        if (digit < '0' || digit > '9') throwRangeException("write an enumerator's number in decimal");
        value = 10 * value + (digit - '0');
    }
    return {item.substr(0, equals), value};
}

template <Enumeration E>
inline constexpr auto enumerators = [] {
    constexpr std::string_view source = declaredEnumeration<E>.enumerators;
    std::array<MoxType::Enumerator,
               static_cast<std::size_t>(std::count(source.begin(), source.end(), ',')) + 1>
        all{};
    std::string_view rest = source;
    for (MoxType::Enumerator& each : all) each = takeEnumerator(rest);
    return all;
}();

/// An entity without constructor attributes takes its name, if it takes anything.
template <class T>
constexpr auto constructorSignature() {
    constexpr auto declared = constructorAttributes<T>();
    if constexpr (std::tuple_size_v<decltype(declared)> == 0 && std::is_constructible_v<T, Name>) {
        return std::tuple(Declared::Argument<Name, nullptr>{"name"});
    } else {
        return declared;
    }
}

template <class T>
inline constexpr auto constructorArguments = std::apply(
    [](auto... each) {
        return std::array<MoxType::Parameter, sizeof...(each)>{
            {{each.name, &typeOf<typename decltype(each)::ArgumentType>}...}};
    },
    constructorSignature<T>());

template <class T>
Ptr<Notifier> create(std::span<const GenericValue> arguments) {
    return std::apply(
        [&](auto... each) {
            return callWith<typename decltype(each)::ArgumentType...>(
                arguments, [](const auto&... typed) { return makePtr<T>(typed...); });
        },
        constructorSignature<T>());
}

template <class T>
inline constexpr MoxType::Forms forms = {
    .print = [](const void* value) { return Forms<T>::print(*static_cast<const T*>(value)); },
    .parse = [](String8::IteratorConst& cursor, const String8::IteratorConst& end,
                void* value) { *static_cast<T*>(value) = Forms<T>::parse(cursor, end); },
    .write = [](NboAttrLog::Out& out,
                const void* value) { Forms<T>::write(out, *static_cast<const T*>(value)); },
    .read = [](NboAttrLog::In& in, void* value) { *static_cast<T*>(value) = Forms<T>::read(in); },
    .makeDefault = [] { return GenericValue(T{}); },
    .makeCopy = [](const void* value) { return GenericValue(*static_cast<const T*>(value)); },
};

template <class T>
constexpr MoxType::Kind kindOf() {
    if (std::is_base_of_v<Entity, T>) return MoxType::Kind::entity;
    if (std::is_base_of_v<PtrInterface, T>) return MoxType::Kind::counted;
    if (ValueType<T>) return MoxType::Kind::value;
    return Enumeration<T> ? MoxType::Kind::enumeration : MoxType::Kind::builtin;
}

template <class T>
constexpr MoxType describe() {
    constexpr bool isObject = std::is_base_of_v<PtrInterface, T>;
    MoxType type{.name = qualifiedName<T>, .kind = kindOf<T>(), .size = sizeof(T)};
    if constexpr (!isObject) type.forms = forms<T>;
    if constexpr (Enumeration<T>) type.enumerators = enumerators<T>;
    if constexpr (requires { typename T::MoxSelf; }) {
        static_assert(std::is_same_v<T, typename T::MoxSelf>, "a type must be declared under its own name");
        type.base = typeRef<typename T::MoxBase>();
        type.constructorArguments = constructorArguments<T>;
        type.attributes = attributes<T>;
        if constexpr (isObject) type.factory = &create<T>;
    }
    return type;
}

}  // namespace detail

// Marked as used so that the library exports it even where its own calls are inlined.
template <class T>
[[gnu::used]] const MoxType& typeOf() {
    static constexpr MoxType type = detail::describe<T>();
    return type;
}

}  // namespace Mox
