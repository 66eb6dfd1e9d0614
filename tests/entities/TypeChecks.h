// The checks of the entity types' tests: an entity, its scalars, collections and directories, each against
// the names that go with it.
#pragma once

#include <gtest/gtest.h>

#include "Plovit/Fapmask.h"

#include "Watchers.h"

namespace {

using namespace Hardware::VorlTunnel;
namespace Vorl = Hardware::Vorl;
using Mox::AttributeId;
using Mox::Ptr;

/// Every handler under test throws, so that its attribute's number comes back as an exception.
template <class T>
struct Thrower : T::NotifieeConst {
    // Keeps the number for the test to compare instead of reporting the exception.
    void onNotificationException(AttributeId attribute) override { exceptions.push_back(attribute); }
    Ids exceptions;
};

// These spell out the names that go with an attribute, for the checks below to call.
#define COLLECTION(x, X)                                                                        \
    struct X {                                                                                  \
        template <class T, class KeyParameter>                                                  \
        struct Observer : Thrower<T> {                                                          \
            void on##X(KeyParameter key) override {                                             \
                if (key == expected) throw 0;                                                   \
            }                                                                                   \
            void on##X##moxImmediate() override { throw 0; }                                    \
            void on##X() override { throw 0; }                                                  \
            std::remove_cvref_t<KeyParameter> expected{};                                       \
        };                                                                                      \
        template <class T>                                                                      \
        using Node = typename T::Mox##X;                                                        \
        static auto& map(const auto& t) { return t.x(); }                                       \
        static auto get(const auto& t, const auto& key) { return t.x(key); }                    \
        static auto set(auto& t, const auto&... what) { return t.x##Is(what...); }              \
        static auto insert(auto& t, const auto&... what) { return t.new##X(what...); }          \
        static auto del(auto& t, const auto& keyOrIterator) { return t.x##Del(keyOrIterator); } \
        static void delAll(auto& t) { t.x##DelAll(); }                                          \
        static void notify(auto& t, const auto& key) { t.x##Notify(key); }                      \
    }

// The same for an attribute with a single value: SCALAR(enabled, Enabled) makes a struct whose
// set() calls enabledIs() and whose observer overrides onEnabled(). Its handler throws without a
// condition, as there is no key to compare.
#define SCALAR(x, X)                                                    \
    struct X {                                                          \
        template <class T>                                              \
        struct Observer : Thrower<T> {                                  \
            void on##X() override { throw 0; }                          \
        };                                                              \
        static auto get(const auto& t) { return t.x(); }                \
        static void set(auto& t, const auto& value) { t.x##Is(value); } \
    }

namespace is {
// Makes is::AcEntry, whose get() calls acEntry(key), insert() calls newAcEntry() and del() calls
// acEntryDel(). These members are templates, so a name has to exist just in the entity types that
// a check is used with.
COLLECTION(acEntry, AcEntry);
COLLECTION(acRequest, AcRequest);
COLLECTION(app, App);
COLLECTION(appConfig, AppConfig);
COLLECTION(appStatus, AppStatus);
COLLECTION(config, Config);
COLLECTION(entry, Entry);
COLLECTION(hwIvec, HwIvec);
COLLECTION(lifEntry, LifEntry);
COLLECTION(owner, Owner);
COLLECTION(properties, Properties);
COLLECTION(reqCount, ReqCount);
COLLECTION(request, Request);
COLLECTION(response, Response);
COLLECTION(status, Status);
SCALAR(enabled, Enabled);
SCALAR(esemHwSize, EsemHwSize);
SCALAR(evecProfileSize, EvecProfileSize);
SCALAR(fapMask, FapMask);
SCALAR(initialized, Initialized);
SCALAR(isemHwSize, IsemHwSize);
SCALAR(lifEntriesPerBank, LifEntriesPerBank);
SCALAR(tcamEntriesPerBank, TcamEntriesPerBank);
}  // namespace is

// Not a template, so that the many instances of the checks compile quickly.
[[gnu::noinline]] inline void expect(bool holds, const char* what, AttributeId id,
                                     const Mox::Notifier& object) {
    EXPECT_TRUE(holds) << what << " fails for attribute " << id << " of " << object.fwkType().name;
}
// Relies on variables called `id` and `object` where it is used. It takes variable arguments
// because a condition may contain commas outside parentheses, as in a list of template arguments,
// and it passes on the condition's text for the message.
#define CHECK(...) expect(__VA_ARGS__, #__VA_ARGS__, id, object)

template <class Names, class T, class Value>
void checkScalar(const Ptr<T>& pointer, AttributeId id, const Value& initial, const Value& other) {
    T& object = *pointer;
    // The getter's type must match exactly, not merely convert to the expected one.
    static_assert(std::is_same_v<decltype(Names::get(object)), Value>);
    typename Names::template Observer<T> observer;
    observer.notifierIs(pointer);
    CHECK(Names::get(object) == initial);
    Names::set(object, other);
    CHECK(Names::get(object) == other);
    // Exactly one notification: the change was reported once, and reading reported nothing.
    // `other` has to differ from `initial` for this to mean anything.
    CHECK(observer.exceptions == Ids{id});
}

/// `arguments` are those of the setter, and `isStored` knows what they make it store.
template <class Names, class KeyParameter, class T, class Value>
void checkCollection(T& object, AttributeId id, KeyParameter key, const Value& absent, auto isStored,
                     const auto&... arguments) {
    // Deleting returns the removed value itself, of the same type that `absent` has.
    static_assert(std::is_same_v<decltype(Names::del(object, key)), Value>);
    typename Names::template Observer<T, KeyParameter> observer;
    // The handler throws for this key alone, so a notification with a wrong key would be missing
    // from the count at the end.
    observer.expected = key;
    observer.notifierIs(&object);
    // A reference, so that the checks below see the collection as it is after each change.
    const auto& map = Names::map(object);

    CHECK(map.size() == 0);
    CHECK(Names::get(object, key) == absent);
    // Neither a missing key nor the end iterator is an error. Both return the default, and neither
    // may notify, or the count at the end would be too high.
    CHECK(Names::del(object, key) == absent);
    CHECK(Names::del(object, map.end()) == absent);

    Names::set(object, arguments...);
    CHECK(isStored(Names::get(object, key)));
    CHECK(isStored(Names::del(object, key)));
    Names::insert(object, arguments...);
    // The collection has one member at this point, so the first one is the one just inserted.
    CHECK(isStored(Names::del(object, map.begin())));
    Names::insert(object, arguments...);
    Names::delAll(object);
    CHECK(map.size() == 0);
    // Works for a key that is no longer in the collection, as it reports without looking for a
    // value.
    Names::notify(object, key);
    // The five are the setter, the deletion by key, the deletion by iterator, the deletion of all
    // and the explicit notification. The two insertions through new add nothing, since they do not
    // notify.
    CHECK(observer.exceptions == Ids(5, id));
}

// For collections whose setter takes a key and a value. `value` and `absent` must differ, or a
// lost value would pass as stored.
template <class Names, class KeyParameter, class T, class Value>
void checkMap(const Ptr<T>& object, AttributeId id, KeyParameter key, const Value& value,
              const Value& absent) {
    static_assert(
        std::is_same_v<decltype(Names::insert(*object, key, value)), Ptr<typename Names::template Node<T>>>);
    const auto isStored = [&](const Value& found) { return found == value; };
    checkCollection<Names, KeyParameter>(*object, id, key, absent, isStored, key, value);
}

// For collections whose setter takes the value alone. The caller passes the key under which that
// value is to be found.
template <class Names, class KeyParameter, class T, class Value>
void checkElements(const Ptr<T>& object, AttributeId id, KeyParameter key, const Value& value,
                   const Value& absent) {
    static_assert(
        std::is_same_v<decltype(Names::insert(*object, value)), Ptr<typename Names::template Node<T>>>);
    const auto isStored = [&](const Value& found) { return found == value; };
    checkCollection<Names, KeyParameter>(*object, id, key, absent, isStored, value);
}

// For collections whose setter makes a child from its key, so a missing one is a null pointer and
// a stored one is recognised by its key. The type_identity_t keeps KeyParameter from being deduced
// from the argument, so it stays VtAppId unless the caller names another.
template <class Names, class Child, class KeyParameter = VtAppId, class T>
void checkDirectory(const Ptr<T>& pointer, AttributeId id, std::type_identity_t<KeyParameter> key = app(2)) {
    T& object = *pointer;
    const auto isStored = [&](const Ptr<Child>& child) { return child && child->fwkKey() == key; };
    checkCollection<Names, KeyParameter>(object, id, key, Ptr<Child>(), isStored, key);

    // The checks above have emptied the directory, so this makes a new child.
    const Ptr<Child> child = Names::set(object, key);
    // Children that are not entities have no parent to compare.
    if constexpr (std::is_base_of_v<Mox::Entity, Child>) {
        CHECK(child->parent() == &object && child->parentAttrId() == id);
    }
}

using Texts = std::initializer_list<const char*>;

// Attribute names are compared in the order of their numbers, from 258 on. With two names the loop
// ends at `id` 260, which must then be unknown to the type.
inline void checkEntity(const Mox::Entity& entity, const char* name, Texts attributes) {
    SCOPED_TRACE(std::string(entity.fwkType().name));
    EXPECT_STREQ(entity.name().c_str(), name);
    EXPECT_EQ(entity.parent(), nullptr);
    EXPECT_TRUE(entity.moxHasAttrLogInterface());
    AttributeId id = 258;
    for (const char* attribute : attributes) EXPECT_STREQ(entity.attributeString(id++).c_str(), attribute);
    // Numbers below, just behind and far above the type's own attributes must give the answer of
    // the base class. The qualified call gets that answer past the override.
    for (const AttributeId other : {0U, 154U, 257U, id, ~0U}) {
        EXPECT_EQ(entity.attributeString(other), entity.Mox::Entity::attributeString(other));
    }
}

/// Checks what all entity types have in common, and that this one has just these attributes, from 258 on.
template <class T>
Ptr<T> checked(Ptr<T> entity, Texts attributes, const char* name = "") {
    static_assert(std::is_base_of_v<Mox::Entity::NotifieeConst, typename T::NotifieeConst>);
    static_assert(std::is_base_of_v<typename T::NotifieeConst, typename T::Notifiee>);
    checkEntity(*entity, name, attributes);
    return entity;
}

template <class T>
Ptr<T> named(Texts attributes) {
    return checked(Mox::makePtr<T>("name"), attributes, "name");
}

template <class T>
Ptr<T> perApp(const char* collection) {
    // The app is set by the constructor alone, so a setter for it must not even compile.
    static_assert(!requires(T entity) { entity.appIs(app(3)); });
    const auto entity = Mox::makePtr<T>(app(3));
    expect(entity->app() == app(3), "app()", 258, *entity);
    // The app comes first and gets 258, which leaves 259 for the collection. The name stays empty,
    // as none is passed to the constructor.
    return checked(entity, {"app", collection});
}

// True if the call compiles for this type and key, so that a test can require the operation or
// rule it out at compile time.
template <class T, class Key>
constexpr bool increments = requires(T entity, Key key) {
    entity.reqCountInc(key, 1U);
};
template <class T, class Key>
constexpr bool decrements = requires(T entity, Key key) {
    entity.reqCountDec(key, 1U);
};

// Two masks that differ in all four arguments, fit to be the initial and the other value of a
// scalar check.
inline const Plovit::Fapmask noFaps(0, 0, 0, 0);
inline const Plovit::Fapmask someFaps(1, 2, 3, 4);

}  // namespace
