// Declares enumerations that know their enumerators' names.
#pragma once

#include "Mox/Declaration.h"
#include "Mox/MoxType.h"

/// Declares `enum Name : S32`. Each enumerator is written as `name = <decimal number>`. `NameInstance`
/// converts a number or a name, and raises RangeException if no enumerator has it.
#define MOX_ENUM(Name, ...) MOX_ENUM_IN_SCOPE(inline, inline, #Name, Name, __VA_ARGS__)

/// The same inside the class `Outer`.
#define MOX_NESTED_ENUM(Outer, Name, ...) \
    MOX_ENUM_IN_SCOPE(friend, static, #Outer "::" #Name, Name, __VA_ARGS__)

#define MOX_ENUM_IN_SCOPE(freeFunction, scopedFunction, scopedName, Name, ...)                             \
    enum Name : S32 { __VA_ARGS__ };                                                                       \
    freeFunction constexpr Mox::Declared::Enumeration moxEnumeration(Name*) {                              \
        return {scopedName, #__VA_ARGS__};                                                                 \
    }                                                                                                      \
    scopedFunction Name Name##Instance(U32 number) { return Mox::enumeratorOf<Name>(number); }             \
    scopedFunction Name Name##Instance(const Mox::String8& name) { return Mox::enumeratorOf<Name>(name); } \
    static_assert(sizeof(Name) == 4)

namespace Mox {

namespace detail {
S32 enumeratorOf(const MoxType& type, U32 number, const char* scopedName);
S32 enumeratorOf(const MoxType& type, std::string_view name);
String8 enumeratorName(const MoxType& type, S32 value, const char* scopedName);
}  // namespace detail

template <class E>
E enumeratorOf(U32 number) {
    return static_cast<E>(detail::enumeratorOf(typeOf<E>(), number, declaredEnumeration<E>.name));
}

template <class E>
E enumeratorOf(std::string_view name) {
    return static_cast<E>(detail::enumeratorOf(typeOf<E>(), name));
}

/// The enumerator's name, or as in "LifType(12)" for a number that has none.
template <Enumeration E>
String8 stringValue(E value) {
    return detail::enumeratorName(typeOf<E>(), value, declaredEnumeration<E>.name);
}

template <Enumeration E>
std::ostream& operator<<(std::ostream& stream, E value) {
    return stream << stringValue(value);
}

}  // namespace Mox
