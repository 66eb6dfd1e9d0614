/*
 * Drives a hash map with random insertions and removals and compares it with a std::map that
 * receives the same changes. Map and model share their members, so reference counts show who still
 * holds one. A key carries its own hash, which lets the same tests run with spread, clustered and
 * constant hashes. Two further tests cover the release of a very long chain and iterators that
 * outlive the members they stand on.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <pthread.h>
#include <random>

#include <gtest/gtest.h>

#include "Mox/HashMap.h"

#include "VorlTunnel/lookup/TcamSharingEntities.h"

namespace {

struct Key {
    U32 number;
    U32 hashed;

    U32 hash() const { return hashed; }
    auto operator<=>(const Key&) const = default;
};

struct Member : Mox::HashMapMember {
    explicit Member(Key memberKey) : key(memberKey) {}
    const Key& fwkKey() const { return key; }

    Key key;
};

using Map = Mox::HashMap<Key, Member>;
static_assert(std::ranges::forward_range<const Map>);

struct Hash {
    const char* name;
    U32 (*of)(U32 number);
};

// With 300 keys, SevenValues puts about 43 keys on each hash, and the two constant functions put
// all of them on one. OnlyHighBits loses nothing: numbers up to 299 fit in 9 bits, which a shift
// by 23 moves to the top of the 32.
constexpr Hash hashes[] = {
    {"Identity", [](U32 n) { return n; }},
    {"Scattered", [](U32 n) { return n * 0x9e3779b9; }},
    {"OnlyHighBits", [](U32 n) { return n << 23; }},
    {"SevenValues", [](U32 n) { return n % 7; }},
    {"AllZeros", [](U32) { return 0U; }},
    {"AllOnes", [](U32) { return ~0U; }},
};

/// Makes each change to both the map and a model of it.
class HashMap : public testing::TestWithParam<Hash> {
protected:
    static constexpr U32 keys = 300;

    U32 below(U32 limit) { return static_cast<U32>(random_() % limit); }
    static Key keyOf(U32 number) { return {number, GetParam().of(number)}; }

    // Removes the number if the model knows it and inserts it otherwise. One position from
    // locate() serves both, so nothing may change the map in between.
    void toggle(U32 number) {
        const auto position = map.locate(keyOf(number));
        if (const auto known = model.find(number); known != model.end()) {
            ASSERT_EQ(position.member(), known->second.get());
            EXPECT_TRUE(map.remove(position) == known->second);
            // The model holds one reference and the walk another if it stands on this very member,
            // which makes 2. The check has to come before the model lets go.
            EXPECT_EQ(known->second->references(), 1U + (walk && &*walk == known->second.get()));
            model.erase(known);
        } else {
            ASSERT_EQ(position.member(), nullptr);
            map.insert(position, model[number] = Mox::makePtr<Member>(keyOf(number)));
        }
    }

    std::vector<U32> order() const {
        std::vector<U32> numbers;
        for (const Member& member : map) numbers.push_back(member.key.number);
        return numbers;
    }

    Map map;
    Map::Iterator walk;
    std::map<U32, Mox::Ptr<Member>> model;

private:
    // The fixed seed makes each run repeat the same changes.
    std::mt19937 random_{1};
};

TEST_P(HashMap, HoldsWhatAnOrderedMapHolds) {
    for (int step = 0; step < 3000; ++step) {
        // A full comparison looks up all 300 keys, so it runs at each of the first 40 steps, while
        // the map is small, and then at every hundredth.
        if (step < 40 || step % 100 == 0) {
            std::vector<U32> walked = order();
            std::sort(walked.begin(), walked.end());
            std::vector<U32> expected;
            for (const auto& [number, member] : model) expected.push_back(number);
            ASSERT_EQ(walked, expected);
            ASSERT_EQ(map.size(), model.size());
            for (U32 n = 0; n < keys; ++n) ASSERT_EQ(map.contains(keyOf(n)), model.contains(n)) << n;
        }
        // A failed ASSERT inside toggle() leaves just that function; this macro ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(toggle(below(keys)));
    }
}

// Whatever happens between two steps, a walk goes on with the first member behind the place where it stood.
TEST_P(HashMap, AWalkGoesOnThroughInsertionsRemovalsAndGrowth) {
    // Fills the map once to learn where each number comes in its order. The ranks are then used
    // for maps of any size, so growth must not reorder members.
    for (U32 n = 0; n < keys; ++n) toggle(n);
    std::map<U32, std::size_t> rank;
    for (const U32 number : order()) rank.emplace(number, rank.size());

    for (int round = 0; round < 12; ++round) {
        // Starts over without buckets, so that the map grows several times during the walk.
        model.clear();
        // The walk is unset or has reached its end here, so it does not stand in the map that is
        // destroyed.
        std::destroy_at(&map);
        std::construct_at(&map);
        for (int i = 0; i < 3; ++i) toggle(below(keys));

        for (walk = map.begin(); walk;) {
            const U32 current = walk->key.number;
            // Up to seven changes come between two steps, and about a third of them hit the
            // current number. Its member may thus be gone, or replaced by a new one with the same
            // key, while the walk holds the old one.
            for (U32 changes = below(8); changes != 0; --changes)
                toggle(below(3) == 0 ? current : below(keys));

            const Member* expected = nullptr;
            for (const auto& [number, member] : model) {
                // Skips the current number too: put back under the same key, it must not be
                // visited again.
                if (rank[number] <= rank[current]) continue;
                if (expected == nullptr || rank[number] < rank[expected->key.number]) expected = member.get();
            }
            ++walk;
            ASSERT_EQ(walk ? &*walk : nullptr, expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hashes, HashMap, testing::ValuesIn(hashes),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LongChain, IsReleasedOnThreadsWithSmallStacks) {
    using namespace Hardware::VorlTunnel;
    const auto request = [intf = Pelno::IntfId("Ethernet1")](U32 vlan) {
        return TcamSharingRequest(intf, Hardware::Vorl::FapId(1),
                                  Bridging::VlanIdOrNone(static_cast<U16>(vlan)));
    };
    ASSERT_EQ(request(0).hash(), request(4094).hash());

    auto config = Mox::makePtr<TcamSharingConfig>("config");
    // Runs from 4094 down to 0, and the values from 4095 down to 1, so that no stored policy is 0.
    for (U32 vlan = 4095; vlan-- != 0;) config->requestIs(request(vlan), TcamSharingPolicyId(vlan + 1));
    EXPECT_EQ(config->request().size(), 4095U);
    for (const U32 vlan : {0U, 2000U, 4094U}) EXPECT_EQ(config->request(request(vlan)).value(), vlan + 1);

    // The thread is there for its stack, which is too small for 4,095 nested calls.
    const auto first = config->request().begin();
    pthread_attr_t smallStack;
    pthread_attr_init(&smallStack);
    // 65,536 bytes shared by 4,095 nested calls would leave about 16 bytes for each.
    ASSERT_EQ(pthread_attr_setstacksize(&smallStack, 65536), 0);
    const auto release = [](void* last) -> void* {
        *static_cast<Mox::Ptr<TcamSharingConfig>*>(last) = nullptr;
        return nullptr;
    };
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &smallStack, release, &config), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&smallStack);
    // The iterator still holds its member, and the reference of the released collection is gone.
    EXPECT_EQ(first->references(), 1U);
}

TEST(EmptiedHashMap, StillLetsAWalkFindWhatComesLater) {
    Map map;
    const auto insert = [&](U32 n) { map.insert(map.locate(Key{n, n}), Mox::makePtr<Member>(Key{n, n})); };
    for (U32 n = 0; n < 1000; ++n) insert(n);
    Map::Iterator atZero = map.begin();
    // A second iterator is needed because the increment below moves the first one to the end.
    Map::Iterator alsoAtZero = atZero;
    while (!map.empty()) map.remove(map.locate(*map.begin()));
    EXPECT_FALSE(++atZero);

    // The copy was not moved, so it still stands at the old place and finds the new member behind
    // it.
    insert(7);
    ASSERT_TRUE(++alsoAtZero);
    EXPECT_EQ(alsoAtZero->key.number, 7U);
    EXPECT_EQ(map.begin(), alsoAtZero);
}

}  // namespace
