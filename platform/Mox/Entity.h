// Declares entities: counted objects with a name, a parent and a change counter, whose attributes can be
// observed, reached generically and replicated.
//
// A type opens with MOX_ENTITY and lists its attributes by rising number. An operation that changes nothing
// does nothing. Any other stores the change, adds one to `version()`, and then calls each observer's handler.
#pragma once

#include "Mox/Collection.h"
#include "Mox/Declaration.h"
#include "Mox/Name.h"
#include "Mox/Observers.h"

#define MOX_ENTITY(Self, Base) MOX_ENTITY_TYPE(Self, Base, true)

/// An entity that cannot be replicated.
#define MOX_LOCAL_ENTITY(Self, Base) MOX_ENTITY_TYPE(Self, Base, false)

#define MOX_ENTITY_TYPE(Self, Base, replicated)                        \
    MOX_OBSERVED_TYPE(Self, Base, 258);                                \
    Mox::String8 attributeString(Mox::AttributeId id) const override { \
        return Mox::attributeName(Mox::typeOf<Self>(), id);            \
    }                                                                  \
    static constexpr bool moxReplicated = replicated;                  \
    using Notifiee = Mox::Observers<Self>::Notifiee

/// A class derived from Mox::Notifier: it has attributes and observers, but is no entity.
#define MOX_COUNTED(Self) MOX_OBSERVED_TYPE(Self, Mox::PtrInterface, 130)

#define MOX_OBSERVED_TYPE(Self, Base, firstAttribute)                            \
    MOX_TYPE(Self, Base, firstAttribute);                                        \
    const Mox::MoxType& fwkType() const override { return Mox::typeOf<Self>(); } \
    using NotifieeConst = Mox::Observers<Self>::NotifieeConst

/// Stores `name_`, which the constructor sets and `name()` reads.
#define MOX_ARGUMENT(number, Type, name)            \
private:                                            \
    Type name##_;                                   \
                                                    \
public:                                             \
    Type name() const { return accessed(name##_); } \
    MOX_DECLARE(number, name, Mox::Declared::Argument<Type, &MoxSelf::name>)

/// The same for the argument under which the object stands in its directory.
#define MOX_KEY(number, Type, name)                \
    const Type& fwkKey() const { return name##_; } \
    MOX_ARGUMENT(number, Type, name)

/// For `enabled, Enabled`: `enabled()`, `enabledIs(value)` and the handler `onEnabled()`.
#define MOX_SCALAR(number, Type, name, Name)                                        \
    void name##Is(Mox::Parameter<Type> value) { name##_.set(value); }               \
    Type name() const { return name##_.get(); }                                     \
    struct Name##Handlers {                                                         \
        using MoxObserver = NotifieeConst;                                          \
        virtual void on##Name() {}                                                  \
        static void moxCall(Name##Handlers& self, const void*) { self.on##Name(); } \
                                                                                    \
    protected:                                                                      \
        ~Name##Handlers() = default;                                                \
    };                                                                              \
                                                                                    \
private:                                                                            \
    Mox::Scalar<Type> name##_{this, number, std::type_identity<Name##Handlers>()};  \
                                                                                    \
public:                                                                             \
    MOX_DECLARE(number, name, Mox::Declared::Scalar<Type, Name##Handlers, &MoxSelf::name, &MoxSelf::name##Is>)

/// The same with a virtual setter.
#define MOX_VIRTUAL_SCALAR(number, Type, name, Name) virtual MOX_SCALAR(number, Type, name, Name)

/// Values by key. `KeyParameter` is the key as the handler takes it. For `reqCount, ReqCount`:
///
///     reqCount()                the read-only map; each member has key() and value()
///     reqCount(key)             the value, or the default value for an absent key
///     reqCountIs(key, value)    inserts or replaces
///     reqCountDel(key)          removes, and returns what reqCount(key) was; also takes an iterator
///     reqCountDelAll()          removes one member after the other
///     reqCountNotify(key)       calls each observer's onReqCount(key), as every change does
///     newReqCount(key, value)   inserts without counting or notifying; stops if the key is present
#define MOX_MAP(number, name, Name, KeyParameter, Value)                                          \
    MOX_COLLECTION(number, name, Name, KeyParameter, Mox::ValueCollection<Name##Key, Value>);     \
    void name##Is(const Name##Key& key, Mox::Parameter<Value> value) { name##_.set(key, value); } \
    auto new##Name(const Name##Key& key, Mox::Parameter<Value> value) {                           \
        return name##_.newMember(key, value);                                                     \
    }                                                                                             \
    using Mox##Name = Mox::Node<Name##Key, Value>

/// The same for values whose attribute `keyAttribute` is their key: `acEntryIs(value)`, `newAcEntry(value)`.
#define MOX_ELEMENTS(number, name, Name, KeyParameter, Value, keyAttribute)         \
    MOX_COLLECTION(number, name, Name, KeyParameter,                                \
                   Mox::ElementCollection<Name##Key, Value, &Value::keyAttribute>); \
    void name##Is(const Value& value) { name##_.set(value); }                       \
    auto new##Name(const Value& value) { return name##_.newMember(value); }         \
    using Mox##Name = Mox::Node<Name##Key, Value>

/// The same for children, which are the map's members themselves and are created from their key.
/// `appConfigIs(key)` returns the child, new or not, and always counts as a change; `newAppConfig(key)`
/// returns a new one. A type has one directory at most. When its last reference goes, it removes its children
/// as DelAll does.
#define MOX_DIRECTORY(number, name, Name, KeyParameter, Child)                      \
    Mox::Ptr<Child> name##Is(KeyParameter key) { return name##_.getOrCreate(key); } \
    Mox::Ptr<Child> new##Name(KeyParameter key) { return name##_.newMember(key); }  \
                                                                                    \
private:                                                                            \
    void releaseChildren() noexcept override { name##_.releaseChildren(); }         \
                                                                                    \
public:                                                                             \
    MOX_COLLECTION(number, name, Name, KeyParameter, Mox::Directory<Name##Key, Child>)

/// Only the handler that takes the key is ever called here. The other two are for a framework that batches.
#define MOX_COLLECTION(number, name, Name, KeyParameter, ...)                                           \
    using Name##Key = std::remove_cvref_t<KeyParameter>;                                                \
    using Name##Collection = __VA_ARGS__;                                                               \
    struct Name##Handlers {                                                                             \
        using MoxObserver = NotifieeConst;                                                              \
        virtual void on##Name(KeyParameter) {}                                                          \
        virtual void on##Name##moxImmediate() {}                                                        \
        virtual void on##Name() {}                                                                      \
        static void moxCall(Name##Handlers& self, const void* key) {                                    \
            self.on##Name(*static_cast<const Name##Key*>(key));                                         \
        }                                                                                               \
                                                                                                        \
    protected:                                                                                          \
        ~Name##Handlers() = default;                                                                    \
    };                                                                                                  \
    const Name##Collection::Map& name() const { return name##_.map(); }                                 \
    Name##Collection::Value name(const Name##Key& key) const { return name##_.get(key); }               \
    Name##Collection::Value name##Del(const Name##Key& key) { return name##_.del(key); }                \
    Name##Collection::Value name##Del(const Name##Collection::Iterator& at) { return name##_.del(at); } \
    void name##DelAll() { name##_.delAll(); }                                                           \
    void name##Notify(const Name##Key& key) const { name##_.notify(key); }                              \
                                                                                                        \
private:                                                                                                \
    Name##Collection name##_{this, number, std::type_identity<Name##Handlers>()};                       \
                                                                                                        \
public:                                                                                                 \
    MOX_DECLARE(number, name, Mox::Declared::Collection<Name##Collection, Name##Handlers, &MoxSelf::name##_>)

namespace Mox {

/// How a setter takes a T.
template <class T>
using Parameter = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

/// The name of the type's attribute, or as in "attribute(300)" for a number that it does not have.
String8 attributeName(const MoxType& type, AttributeId id);

class Entity : public Notifier {
public:
    class NotifieeConst : public PtrInterface::NotifieeConst {};

    explicit Entity(Name name = {}) : name_(std::move(name)) {}

    using Notifier::accessCount;
    using Notifier::version;

    const Name& name() const { return name_; }

    /// The entity in whose directory this one stands, or null.
    Entity* parent() const { return parent_; }
    void parentIs(Entity* parent) { parent_ = parent; }

    /// The number of that directory among the parent's attributes.
    AttributeId parentAttrId() const { return parentAttrId_; }
    void parentAttrIdIs(AttributeId id) { parentAttrId_ = id; }

    const MoxType& fwkType() const override { return typeOf<Entity>(); }
    virtual String8 attributeString(AttributeId id) const { return attributeName(typeOf<Entity>(), id); }

    /// Whether an adapter can replicate it; see Replication.h.
    bool moxHasAttrLogInterface() const { return fwkType().isReplicated(); }

private:
    Name name_;
    Entity* parent_ = nullptr;
    AttributeId parentAttrId_ = 0;
};

}  // namespace Mox
