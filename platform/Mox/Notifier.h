// Counted objects that can be observed, and their observers.
//
// Neither keeps the other alive: an observer that dies deregisters, and an object that dies nulls its
// observers' `notifier()`. An object and its observers belong to one thread at a time.
#pragma once

#include <vector>

#include "Mox/HashMap.h"
#include "Mox/MoxType.h"
#include "Mox/Statistic.h"

namespace Mox {

/// The base of every observer class; each observed type adds its handlers in `T::NotifieeConst`. An observer
/// is not called once its last Ptr has gone, even if its own destructor makes the change. One that no Ptr
/// owns must deregister before it does such a thing.
class PtrInterface::NotifieeConst : public PtrInterface {
public:
    ~NotifieeConst() override { observe(nullptr); }

    /// Called while an exception from one of this observer's handlers is being caught. The default writes a
    /// line to std::cerr. What this function throws leaves the operation that made the change.
    virtual void onNotificationException(AttributeId attribute);

protected:
    const Notifier* observed() const { return observed_; }
    void observe(const Notifier* notifier);

    void zeroReferencesIs() const noexcept override;

private:
    friend Notifier;

    const Notifier* observed_ = nullptr;
    U64 ticket_ = 0;  // rises along the notifier's list
    mutable bool released_ = false;
};

/// Hears of each change before it is made, also of those that notify no observer.
class ChangeListener {
public:
    /// `key` points to a key of the collection, and is null for a scalar. Throwing prevents the change.
    virtual void willChange(AttributeId attribute, const void* key) = 0;

protected:
    ~ChangeListener() = default;
};

/// The base of entities and of the counted types that have attributes.
class Notifier : public HashMapMember {
public:
    /// Keeps an object alive until the end of an operation in which observers run. It never frees an object
    /// that no Ptr had owned, such as one that is being constructed or destroyed.
    class Pin {
    public:
        explicit Pin(const Notifier& object) : object_(object), owned_(object.references() != 0) {
            object.referencesInc();
        }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;
        ~Pin() {
            if (object_.dropReference() && owned_) object_.zeroReferencesIs();
        }

    private:
        const Notifier& object_;
        bool owned_;
    };

    virtual const MoxType& fwkType() const = 0;
    ~Notifier() override { dropObservers(); }

    /// A listener must be removed before it or this object dies.
    void listenerIs(ChangeListener& listener) const { listeners_.push_back(&listener); }
    void listenerDel(ChangeListener& listener) const;

protected:
    /// How many changes have been made.
    U32 version() const { return version_; }
    /// How many times an attribute or a member has been read through its accessor.
    U64 accessCount() const { return accessCount_.value(); }

    template <class T>
    const T& accessed(const T& attribute) const {
        accessCount_.add(1);
        return attribute;
    }

    /// Lets a directory remove its children while it is still whole, since its observers will look at it.
    /// One of them may even keep it, and then it lives on.
    void zeroReferencesIs() const noexcept override;
    virtual void releaseChildren() noexcept {}

private:
    friend class Attribute;
    friend NotifieeConst;

    /// Calls one attribute's handler, with the key if it is a collection's.
    using Handler = void (*)(NotifieeConst& observer, const void* key);

    void notify(AttributeId attribute, Handler handler, const void* key) const;
    void dropObservers() const;

    mutable std::vector<NotifieeConst*> observers_;
    mutable std::vector<ChangeListener*> listeners_;
    mutable U64 lastTicket_ = 0;
    mutable Statistic accessCount_;
    U32 version_ = 0;
};

}  // namespace Mox
