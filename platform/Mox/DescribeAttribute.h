// Turns the description that an attribute's macro has left into its MoxAttr. Only Describe.h includes this.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "Mox/Entity.h"
#include "Mox/Exception.h"
#include "Mox/GenericValue.h"

namespace Mox::detail {

/// The type object that stands for T: that of its object for a Ptr, none for void.
template <class T>
constexpr TypeRef typeRef() {
    if constexpr (std::is_void_v<T>) {
        return nullptr;
    } else if constexpr (isPtr<T>) {
        return &typeOf<std::remove_pointer_t<decltype(T().get())>>;
    } else {
        return &typeOf<T>;
    }
}

/// Calls `function` with the arguments as these types, or raises RangeException.
template <class... Types, class Function>
auto callWith(std::span<const GenericValue> arguments, Function function) {
    if (arguments.size() != sizeof...(Types)) throwRangeException("wrong number of arguments");
    return [&]<std::size_t... index>(std::index_sequence<index...>) {
        return function(arguments[index].template as<Types>()...);
    }
    (std::index_sequence_for<Types...>());
}

template <class ResultType, class... Parameters>
struct Signature {
    using Result = ResultType;

    template <class T, auto function>
    static GenericValue invoke(Notifier& object, std::span<const GenericValue> arguments) {
        return callWith<std::remove_cvref_t<Parameters>...>(arguments, [&](const auto&... typed) {
            if constexpr (std::is_void_v<Result>) {
                std::invoke(function, static_cast<T&>(object), typed...);
                return GenericValue();
            } else {
                return GenericValue(std::invoke(function, static_cast<T&>(object), typed...));
            }
        });
    }
};

template <class Result, class... Parameters>
Signature<Result, Parameters...> signatureOf(Result (*)(Parameters...));
template <class Result, class Class, class... Parameters>
Signature<Result, Parameters...> signatureOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
Signature<Result, Parameters...> signatureOf(Result (Class::*)(Parameters...) const);

template <class T, auto getter>
GenericValue getThrough(const Notifier& object, const GenericValue&) {
    return (static_cast<const T&>(object).*getter)();
}

/// Generic access to the collection `T::*member`.
template <class T, class Collection, auto member>
struct CollectionAccess {
    using Key = typename Collection::Key;
    using Value = typename Collection::Value;
    static constexpr bool isDirectory = requires(Collection & collection) { collection.getOrCreate(Key()); };
    static constexpr bool hasElements = requires { Collection::keyOfElement(Value()); };

    static GenericValue get(const Notifier& object, const GenericValue& key) {
        auto* found = (static_cast<const T&>(object).*member).map().locate(key.as<Key>()).member();
        if (found == nullptr) return {};
        if constexpr (isDirectory) {
            return Value(found);
        } else {
            return found->value();
        }
    }

    static void set(Notifier& object, const GenericValue& key, const GenericValue& value) {
        Collection& collection = static_cast<T&>(object).*member;
        if constexpr (isDirectory) {
            if (!value.empty()) throwRangeException("a directory creates its own members");
            collection.getOrCreate(key.as<Key>());
        } else if constexpr (hasElements) {
            const auto element = value.as<Value>();
            if (Collection::keyOfElement(element) != key.as<Key>())
                throwRangeException("not the element's key");
            collection.set(element);
        } else {
            collection.set(key.as<Key>(), value.as<Value>());
        }
    }

    static void del(Notifier& object, const GenericValue& key) {
        (static_cast<T&>(object).*member).del(key.as<Key>());
    }

    static void delAll(Notifier& object) { (static_cast<T&>(object).*member).delAll(); }

    static std::vector<GenericValue> keys(const Notifier& object) {
        std::vector<GenericValue> all;
        for (const auto& each : (static_cast<const T&>(object).*member).map()) {
            all.emplace_back(each.fwkKey());
        }
        return all;
    }
};

template <class T, auto getter>
constexpr MoxAttr describe(AttributeId id, Declared::Computed<getter> declared) {
    using Result = std::remove_cvref_t<typename decltype(signatureOf(getter))::Result>;
    MoxAttr attribute{id, declared.name, MoxAttr::computed, typeRef<Result>()};
    if constexpr (std::is_base_of_v<Notifier, T>) attribute.access.get = &getThrough<T, getter>;
    return attribute;
}

template <class T, auto function>
constexpr MoxAttr describe(AttributeId id, Declared::Function<function> declared) {
    using Called = decltype(signatureOf(function));
    MoxAttr attribute{id, declared.name, MoxAttr::function, typeRef<typename Called::Result>()};
    if constexpr (std::is_base_of_v<Notifier, T>)
        attribute.access.invoke = &Called::template invoke<T, function>;
    return attribute;
}

template <class T, class Type, auto member, bool settable>
constexpr MoxAttr describe(AttributeId id, Declared::Stored<Type, member, settable> declared) {
    return {id, declared.name, MoxAttr::constructorArgument | (settable ? MoxAttr::settable : 0U),
            &typeOf<Type>};
}

template <class T, class Type>
constexpr MoxAttr describe(AttributeId id, Declared::Constant<Type> declared) {
    return {id, declared.name, MoxAttr::constant, &typeOf<Type>};
}

template <class T, class Type>
constexpr MoxAttr describe(AttributeId id, Declared::View<Type> declared) {
    return {id, declared.name, MoxAttr::view | MoxAttr::settable, &typeOf<Type>};
}

template <class T, class Type, auto getter>
constexpr MoxAttr describe(AttributeId id, Declared::Argument<Type, getter> declared) {
    return {id,
            declared.name,
            MoxAttr::constructorArgument,
            &typeOf<Type>,
            nullptr,
            {.get = &getThrough<T, getter>}};
}

template <class T, class Type, class Handlers, auto getter, auto setter>
constexpr MoxAttr describe(AttributeId id, Declared::Scalar<Type, Handlers, getter, setter> declared) {
    constexpr auto set = [](Notifier& object, const GenericValue&, const GenericValue& value) {
        (static_cast<T&>(object).*setter)(value.as<Type>());
    };
    return {id, declared.name, MoxAttr::settable, &typeOf<Type>, nullptr, {&getThrough<T, getter>, set}};
}

template <class T, class Type, class Handlers, auto member>
constexpr MoxAttr describe(AttributeId id, Declared::Collection<Type, Handlers, member> declared) {
    using Access = CollectionAccess<T, Type, member>;
    U32 flags = MoxAttr::collection | MoxAttr::settable;
    if (Access::isDirectory || Access::hasElements) flags |= MoxAttr::keyedByMember;
    if (isPtr<typename Type::Value>) flags |= MoxAttr::instantiating;
    return {.id = id,
            .name = declared.name,
            .flags = flags,
            .type = typeRef<typename Type::Value>(),
            .keyType = &typeOf<typename Type::Key>,
            .access = {&Access::get, &Access::set, &Access::del, &Access::delAll, &Access::keys}};
}

/// A tuple of the attributes that the framework gives T.
template <class T>
constexpr auto frameworkAttributes() {
    constexpr auto key = [] {
        if constexpr (requires(const T& object) { object.fwkKey(); }) {
            return std::tuple(describe<T>(fwkKeyId, Declared::Computed<&T::fwkKey>{fwkKeyName}));
        } else {
            return std::tuple();
        }
    }();
    if constexpr (requires { requires T::moxReplicated; }) {
        const Declared::Computed<&T::moxHasAttrLogInterface> declared{moxHasAttrLogInterfaceName};
        return std::tuple_cat(key, std::tuple(describe<T>(moxHasAttrLogInterfaceId, declared)));
    } else {
        return key;
    }
}

/// A gap in the numbers would silently cut the list short, so look some way past its end.
template <class T, AttributeId... further>
constexpr bool hasNoGap(std::integer_sequence<AttributeId, further...>) {
    return !(HasAttribute<T, T::moxFirstAttribute + attributeCount<T>() + further> || ...);
}

template <class T>
inline constexpr auto attributes = []<AttributeId... index>(std::integer_sequence<AttributeId, index...>) {
    static_assert(hasNoGap<T>(std::make_integer_sequence<AttributeId, 32>()), "attribute numbers have a gap");
    return std::apply(
        [](auto... framework) {
            return std::array<MoxAttr, sizeof...(framework) + sizeof...(index)>{
                {framework..., describe<T>(T::moxFirstAttribute + index, declaredAttribute<T, index>())...}};
        },
        frameworkAttributes<T>());
}
(AttributeIndices<T>());

}  // namespace Mox::detail
