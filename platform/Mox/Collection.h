// The collection attributes: of values, and of children.
#pragma once

#include "Mox/Attribute.h"
#include "Mox/Stop.h"

namespace Mox {

class Entity;

/// What every collection does alike: look up, insert, remove and notify.
template <class KeyType, class MemberType>
class Collection : protected Attribute {
public:
    using Key = KeyType;
    using Member = MemberType;
    using Map = HashMap<Key, Member>;
    using Iterator = typename Map::Iterator;

    using Attribute::Attribute;

    const Map& map() const { return accessed(map_); }

    void notify(const Key& key) const {
        if (!observed()) return;
        const Key copy = key;  // the caller's may lie in something that an observer frees
        notifyObservers(&copy);
    }

    void delAll() {
        const Notifier::Pin pin(owner());
        for (Iterator each = map_.begin(); each; ++each) remove(each);
    }

protected:
    using Position = typename Map::Position;

    /// The map, without counting an access.
    const Map& members() const { return map_; }

    Position vacantPosition(const Key& key) const {
        const Position position = map_.locate(key);
        if (position.member() != nullptr)
            stop("!contains( key )", "Collection", "Mox::Collection::newMember");
        return position;
    }

    /// Neither counts nor notifies.
    Member& insert(Position position, Ptr<Member> member) {
        Member& inserted = *member;
        willChange(&inserted.fwkKey());
        map_.insert(position, std::move(member));
        return inserted;
    }

    /// These give the removed member, or null.
    Ptr<Member> remove(const Key& key) { return remove(map_.locate(key)); }
    Ptr<Member> remove(const Iterator& iterator) {
        if (!iterator) return nullptr;
        const Position position = map_.locate(*iterator);
        return position.member() == &*iterator ? remove(position) : nullptr;
    }

    static void detach([[maybe_unused]] Member& member) {
        if constexpr (std::is_base_of_v<Entity, Member>) member.parentIs(nullptr);
    }

private:
    Ptr<Member> remove(Position position) {
        if (position.member() == nullptr) return nullptr;
        const Key& key = position.member()->fwkKey();
        willChange(&key);
        Ptr<Member> member = map_.remove(position);
        count();
        detach(*member);
        notify(key);
        return member;
    }

    Map map_;
};

/// A member of a collection of values.
template <class Key, class Value>
class Node final : public HashMapMember {
public:
    Node(const Key& key, const Value& value) : key_(key), value_(value) {}

    const Key& key() const { return key_; }
    const Key& fwkKey() const { return key_; }
    const Value& value() const { return value_; }

private:
    template <class, class>
    friend class ValueCollection;

    Key key_;
    Value value_;
};

/// Values by key. An absent key reads as the default value.
template <class Key, class ValueType>
class ValueCollection : public Collection<Key, Node<Key, ValueType>> {
    using Base = Collection<Key, Node<Key, ValueType>>;

public:
    using Value = ValueType;
    using typename Base::Member;

    using Base::Base;

    Value get(const Key& key) const { return valueOf(this->map().locate(key).member()); }

    /// Where the values are pointers, setting null removes the member.
    void set(const Key& key, const Value& value) {
        if constexpr (isPtr<Value>) {
            if (!value) return void(del(key));
        }
        const auto position = this->members().locate(key);
        if (Member* member = position.member()) {
            if (member->value_ == value) return;
            this->willChange(&key);
            member->value_ = value;
        } else {
            this->insert(position, makePtr<Member>(key, value));
        }
        this->count();
        this->notify(key);
    }

    /// Adds modulo 2^32 to a count that starts at 0. It notifies, but does not move the change counter.
    U32 add(const Key& key, U32 delta) requires std::is_same_v<Value, U32> {
        const auto position = this->members().locate(key);
        const U32 sum = valueOf(position.member()) + delta;
        if (position.member() == nullptr) {
            this->insert(position, makePtr<Member>(key, sum));
        } else if (delta != 0) {
            this->willChange(&key);
            position.member()->value_ = sum;
        }
        if (delta != 0) this->notify(key);
        return sum;
    }

    Ptr<Member> newMember(const Key& key, const Value& value) {
        const auto position = this->vacantPosition(key);
        return &this->insert(position, makePtr<Member>(key, value));
    }

    Value del(const Key& key) { return valueOf(this->remove(key).get()); }
    Value del(const typename Base::Iterator& iterator) { return valueOf(this->remove(iterator).get()); }

private:
    static Value valueOf(const Member* member) { return member != nullptr ? member->value_ : Value{}; }
};

/// Values that carry their own key, which `keyOf` reads.
template <class Key, class Value, Key (Value::*keyOf)() const>
class ElementCollection : public ValueCollection<Key, Value> {
    using Base = ValueCollection<Key, Value>;

public:
    using Base::Base;

    static Key keyOfElement(const Value& value) { return (value.*keyOf)(); }

    void set(const Value& value) { Base::set(keyOfElement(value), value); }
    Ptr<typename Base::Member> newMember(const Value& value) {
        return Base::newMember(keyOfElement(value), value);
    }
};

/// Children by key, each created from its key when it is first asked for.
template <class Key, class Child>
class Directory : public Collection<Key, Child> {
    using Base = Collection<Key, Child>;

public:
    using Value = Ptr<Child>;

    using Base::Base;

    ~Directory() {
        releaseChildren();
        // Any that are left were put back by an observer.
        for (Child& child : this->members()) this->detach(child);
    }

    Ptr<Child> get(const Key& key) const { return this->map().locate(key).member(); }

    /// Counts as a change even if the child is there already, but then notifies nobody.
    Ptr<Child> getOrCreate(const Key& key) {
        const auto position = this->members().locate(key);
        const bool isNew = position.member() == nullptr;
        Ptr<Child> child = isNew ? create(position, key) : position.member();
        this->count();
        if (isNew) this->notify(key);
        return child;
    }

    Ptr<Child> newMember(const Key& key) { return create(this->vacantPosition(key), key); }

    Ptr<Child> del(const Key& key) { return this->remove(key); }
    Ptr<Child> del(const typename Base::Iterator& iterator) { return this->remove(iterator); }

    /// delAll for an owner that is about to die, when there is no caller to take an exception.
    void releaseChildren() noexcept {
        const Notifier::Pin pin(this->owner());
        for (auto each = this->members().begin(); each; ++each) {
            try {
                this->remove(each);
            } catch (...) {
                continue;  // it came from onNotificationException, after the child was removed
            }
        }
    }

private:
    Child* create(typename Base::Position position, const Key& key) {
        Child& child = this->insert(position, makePtr<Child>(key));
        if constexpr (std::is_base_of_v<Entity, Child>) {
            child.parentAttrIdIs(this->id());
            child.parentIs(static_cast<decltype(child.parent())>(&this->owner()));
        }
        return &child;
    }
};

}  // namespace Mox
