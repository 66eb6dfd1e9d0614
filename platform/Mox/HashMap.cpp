/*
 * Does the work on the bucket array that needs no key type: freeing, doubling and scanning it.
 */
#include "Mox/HashMap.h"

namespace Mox {

HashMapMember* HashMapGeneric::noBuckets_[1] = {};

HashMapGeneric::~HashMapGeneric() {
    for (std::size_t bucket = 0; bucket < capacity_; ++bucket) {
        while (buckets_[bucket] != nullptr) deleteMember(&buckets_[bucket])->referencesDec();
    }
    if (capacity_ != 0) delete[] buckets_;
}

void HashMapGeneric::grow() {
    const std::size_t oldCapacity = capacity_;
    const std::size_t newCapacity = oldCapacity != 0 ? 2 * oldCapacity : 4;
    // The allocation comes before any change, so if it throws the map is as it was.
    HashMapMember** const oldBuckets = std::exchange(buckets_, new HashMapMember*[newCapacity]());
    capacity_ = newCapacity;

    for (std::size_t bucket = 0; bucket < oldCapacity; ++bucket) {
        buckets_[2 * bucket] = oldBuckets[bucket];
        // Members are sorted by order_, so one cut splits the run. Going from 4 to 8 buckets, old
        // bucket 1 holds orders 0x40000000 to 0x7fffffff; those from 0x60000000 on go to bucket 3,
        // the rest to 2.
        Link cut = &buckets_[2 * bucket];
        while (*cut != nullptr && bucketOf((*cut)->order_) == 2 * bucket) cut = &(*cut)->next_;
        buckets_[2 * bucket + 1] = std::exchange(*cut, nullptr);
    }
    if (oldCapacity != 0) delete[] oldBuckets;
}

HashMapMember* HashMapGeneric::findNextBucket(std::size_t bucket) const {
    for (; size_ != 0 && bucket < capacity_; ++bucket) {
        if (buckets_[bucket] != nullptr) return buckets_[bucket];
    }
    return nullptr;
}

HashMapMember* HashMapGeneric::findFirst() const {
    HashMapMember* first = findNextBucket(emptyBefore_);
    // Remembers where the scan ended, so the next one skips the empty buckets; newMemberG() lowers
    // the mark when a member lands before it.
    if (first != nullptr) emptyBefore_ = bucketOf(first->order_);
    return first;
}

}  // namespace Mox
