// A value whose type is known only at run time.
#pragma once

#include <any>

#include "Mox/Notifier.h"

namespace Mox {

/// Holds a number, a value, a Ptr to an object, or nothing. There are no conversions: a U32 attribute takes a
/// U32 and no int. Only a Ptr may be asked for as any type that its object has.
class GenericValue {
public:
    GenericValue() = default;

    template <class T>
    GenericValue(T value) : held_(std::move(value)), addressIn_(&addressIn<T>) {}
    template <class T>
    GenericValue(Ptr<T> object) : held_(Ptr<Notifier>(std::move(object))) {}

    bool empty() const { return !held_.has_value(); }

    /// Raises RangeException if it holds something else.
    template <class T>
    T as() const {
        if constexpr (isPtr<T>) {
            if (const auto* object = std::any_cast<Ptr<Notifier>>(&held_)) {
                auto* typed = dynamic_cast<decltype(T().get())>(object->get());
                if (typed != nullptr || *object == nullptr) return typed;
            }
        } else if (const T* value = std::any_cast<T>(&held_)) {
            return *value;
        }
        throwWrongType();
    }

    /// Where the value lies, for the forms of its type object. Not for a Ptr, nor for nothing.
    void* address() { return addressIn_(held_); }
    const void* address() const { return const_cast<GenericValue*>(this)->address(); }

private:
    template <class T>
    static void* addressIn(std::any& held) {
        return std::any_cast<T>(&held);
    }
    [[noreturn]] static void throwWrongType();

    std::any held_;
    void* (*addressIn_)(std::any&) = nullptr;
};

}  // namespace Mox
