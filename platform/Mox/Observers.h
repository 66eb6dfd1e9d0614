// The observer classes of a type, put together from the handlers of its attributes.
#pragma once

#include <utility>

#include "Mox/Declaration.h"
#include "Mox/Notifier.h"

namespace Mox {
namespace detail {

/// What an attribute without handlers contributes.
template <class Declared>
struct HandlersOf {};

template <class Declared>
requires requires { typename Declared::Handlers; }
struct HandlersOf<Declared> : Declared::Handlers {
protected:
    ~HandlersOf() = default;
};

template <class T, class Indices = AttributeIndices<T>>
struct OwnHandlers;

template <class T, AttributeId... index>
struct OwnHandlers<T, std::integer_sequence<AttributeId, index...>>
    : T::MoxBase::NotifieeConst, HandlersOf<decltype(declaredAttribute<T, index>())>... {};

}  // namespace detail

template <class T>
struct Observers {
    /// Derive from this and override the handlers of interest.
    class NotifieeConst : public detail::OwnHandlers<T> {
    public:
        const T* notifier() const { return static_cast<const T*>(this->observed()); }

        /// Registers with that object in place of any other; null deregisters.
        void notifierIs(const T* notifier) { this->observe(notifier); }
        template <class Pointee>
        void notifierIs(const Ptr<Pointee>& notifier) {
            notifierIs(notifier.get());
        }
    };

    /// The same for an observer that also changes what it observes.
    class Notifiee : public NotifieeConst {
    public:
        T* notifier() const { return const_cast<T*>(NotifieeConst::notifier()); }

        void notifierIs(T* notifier) { NotifieeConst::notifierIs(notifier); }
        template <class Pointee>
        void notifierIs(const Ptr<Pointee>& notifier) {
            notifierIs(notifier.get());
        }
    };
};

}  // namespace Mox
