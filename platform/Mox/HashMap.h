// The hash map under every collection.
//
// Members are counted objects that carry their own links, so a new member is one allocation. They lie in the
// order of their bit-reversed hashes, and of their keys where those are equal. A bucket is a run of that
// order, chosen by its top bits, so growth only cuts runs in two and never reorders members. That is what
// lets a walk go on, whatever is inserted or removed meanwhile.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>

#include "Mox/Ptr.h"

namespace Mox {

constexpr U32 bitReverse(U32 bits) {
    bits = (bits & 0x55555555) << 1 | (bits >> 1 & 0x55555555);
    bits = (bits & 0x33333333) << 2 | (bits >> 2 & 0x33333333);
    bits = (bits & 0x0f0f0f0f) << 4 | (bits >> 4 & 0x0f0f0f0f);
    return __builtin_bswap32(bits);
}

/// A counted object that can be a member of one hash map.
class HashMapMember : public PtrInterface {
    friend class HashMapGeneric;

    U32 order_ = 0;                  // the bit-reversed hash of its key
    HashMapMember* next_ = nullptr;  // in its bucket; null once it has been removed
};

/// All of the map that needs no key. It holds one reference to each member. Like the standard maps it keeps
/// its buckets when members go, so filling it again costs no growth, but a walk passes them all.
class HashMapGeneric {
public:
    HashMapGeneric() = default;
    HashMapGeneric(const HashMapGeneric&) = delete;
    HashMapGeneric& operator=(const HashMapGeneric&) = delete;
    ~HashMapGeneric();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

protected:
    /// A bucket's head or a member's `next_`.
    using Link = HashMapMember**;

    static U32 orderOf(const HashMapMember& member) { return member.order_; }
    static Link linkAfter(HashMapMember& member) { return &member.next_; }

    /// The link to the first member of `order`'s bucket that is not before `order`.
    Link firstLinkFrom(U32 order) const {
        Link link = &buckets_[bucketOf(order)];
        while (*link != nullptr && (*link)->order_ < order) link = &(*link)->next_;
        return link;
    }

    bool full() const { return size_ >= capacity_; }
    /// Invalidates every link. If it throws, nothing has changed.
    void grow();

    /// Takes over a reference to the member.
    void newMemberG(Link link, HashMapMember* member, U32 order) {
        member->order_ = order;
        member->next_ = std::exchange(*link, member);
        ++size_;
        emptyBefore_ = std::min(emptyBefore_, bucketOf(order));
    }

    /// Hands the map's reference to the caller.
    HashMapMember* deleteMember(Link link) {
        --size_;
        return std::exchange(*link, std::exchange((*link)->next_, nullptr));
    }

    std::size_t bucketOf(U32 order) const { return static_cast<std::size_t>(U64{order} * capacity_ >> 32); }
    /// The first member in that bucket or a later one, or null.
    HashMapMember* findNextBucket(std::size_t bucket) const;
    HashMapMember* findFirst() const;

private:
    /// Stands in for the buckets until the first member comes, so that an empty map owns no memory.
    static HashMapMember* noBuckets_[1];

    HashMapMember** buckets_ = noBuckets_;
    std::size_t capacity_ = 0;  // the number of buckets: 0 or a power of two
    std::size_t size_ = 0;
    /// No bucket before this one has a member. It keeps removing begin() over and over from being quadratic.
    mutable std::size_t emptyBefore_ = 0;
};

/// Member derives from HashMapMember and gives its key as `fwkKey()`. Key is ordered, and is a number or has
/// a `hash()`.
template <class Key, class Member>
class HashMap : public HashMapGeneric {
public:
    /// Keeps its member alive, and can still be advanced after that member has been removed. It does not keep
    /// the map alive.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Member;
        using difference_type = std::ptrdiff_t;
        using pointer = Member*;
        using reference = Member&;

        Iterator() = default;

        Member& operator*() const { return *member_; }
        Member* operator->() const { return member_.get(); }
        /// False at the end.
        explicit operator bool() const { return member_ != nullptr; }
        bool operator==(const Iterator& other) const { return member_ == other.member_; }

        Iterator& operator++() {
            member_ = map_->following(*member_);
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }

    private:
        friend HashMap;
        Iterator(const HashMap* map, Member* member) : map_(map), member_(member) {}

        const HashMap* map_ = nullptr;
        Ptr<Member> member_;
    };

    /// Where a key is, or would be. Valid until the map changes.
    class Position {
    public:
        /// The member with that key, or null.
        Member* member() const { return member_; }

    private:
        friend HashMap;
        Position(Link link, U32 order, Member* member) : link_(link), order_(order), member_(member) {}

        Link link_;
        U32 order_;
        Member* member_;
    };

    Iterator begin() const { return {this, static_cast<Member*>(findFirst())}; }
    Iterator end() const { return {}; }
    bool contains(const Key& key) const { return locate(key).member() != nullptr; }

    Position locate(const Key& key) const {
        if constexpr (std::is_scalar_v<Key>) {
            return locate(key, bitReverse(static_cast<U32>(key)));
        } else {
            return locate(key, bitReverse(key.hash()));
        }
    }
    Position locate(const Member& member) const { return locate(member.fwkKey(), orderOf(member)); }

    /// Puts the member at the vacant position of its key. If that throws, nothing has changed.
    void insert(Position position, Ptr<Member> member) {
        if (full()) {
            grow();
            position = locate(member->fwkKey(), position.order_);
        }
        newMemberG(position.link_, member.release(), position.order_);
    }

    /// Takes out the member at an occupied position.
    Ptr<Member> remove(Position position) {
        return Ptr<Member>::adopt(static_cast<Member*>(deleteMember(position.link_)));
    }

private:
    Position locate(const Key& key, U32 order) const {
        Link link = firstLinkFrom(order);
        for (; *link != nullptr && orderOf(**link) == order; link = linkAfter(**link)) {
            auto* member = static_cast<Member*>(*link);
            if (member->fwkKey() == key) return {link, order, member};
            if (key < member->fwkKey()) break;
        }
        return {link, order, nullptr};
    }

    /// The first member that comes after the place where `member` is or was.
    Member* following(Member& member) const {
        HashMapMember* next = *linkAfter(member);
        if (next == nullptr) {
            const Position position = locate(member);
            next = position.member_ != nullptr ? *linkAfter(*position.member_) : *position.link_;
        }
        return static_cast<Member*>(next != nullptr ? next : findNextBucket(bucketOf(orderOf(member)) + 1));
    }
};

}  // namespace Mox
