// The attributes of counted objects that can change: what they all share, and the scalar.
#pragma once

#include "Mox/Notifier.h"

namespace Mox {

/// Ties an attribute to its owner. A change goes: willChange, store, count, notify.
class Attribute {
public:
    /// Handlers is the class of observer handlers that the attribute's macro has declared.
    template <class Handlers>
    Attribute(Notifier* owner, AttributeId id, std::type_identity<Handlers>)
        : owner_(*owner), id_(id), handler_(&callHandler<Handlers>) {}

protected:
    Notifier& owner() const { return owner_; }
    AttributeId id() const { return id_; }
    bool observed() const { return !owner_.observers_.empty(); }

    template <class T>
    const T& accessed(const T& state) const {
        return owner_.accessed(state);
    }

    void willChange(const void* key) const {
        for (ChangeListener* listener : owner_.listeners_) listener->willChange(id_, key);
    }
    void count() const { ++owner_.version_; }
    /// The owner may be gone when this returns.
    void notifyObservers(const void* key) const { owner_.notify(id_, handler_, key); }

private:
    template <class Handlers>
    static void callHandler(PtrInterface::NotifieeConst& observer, const void* key) {
        // An observer of a base type does not have the handlers that a derived type adds.
        auto* own = dynamic_cast<typename Handlers::MoxObserver*>(&observer);
        if (own != nullptr) Handlers::moxCall(*own, key);
    }

    Notifier& owner_;
    AttributeId id_;
    Notifier::Handler handler_;
};

template <class T>
class Scalar : Attribute {
public:
    using Attribute::Attribute;

    const T& get() const { return accessed(value_); }

    void set(const T& value) {
        if (value == value_) return;
        willChange(nullptr);
        value_ = value;
        count();
        if (observed()) notifyObservers(nullptr);
    }

private:
    T value_{};
};

}  // namespace Mox
