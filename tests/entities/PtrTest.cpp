/*
 * Checks reference-counted pointers by counting destructor calls: conversions, moves and
 * self-assignment must free an object exactly when its last pointer goes. The final test shares a
 * whole directory between threads, which requires the switch for thread-safe counting, and uses a
 * watcher to see that it is destroyed once.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "Mox/Ptr.h"

#include "Watchers.h"

namespace {

struct Counted : Mox::PtrInterface {
    explicit Counted(int& deathCount) : deaths(deathCount) {}
    ~Counted() override { ++deaths; }

    // Refers to a counter outside, which can still be read after the object is gone.
    int& deaths;
    Mox::Ptr<Counted> next;
};

struct Padding {
    virtual ~Padding() = default;
};

// Its counted base does not lie at its start.
struct Derived : Padding, Counted {
    using Counted::Counted;
};

// A pointer may convert towards its base and towards const, but not back without a cast.
static_assert(!std::is_convertible_v<Mox::Ptr<Counted>, Mox::Ptr<Derived>>);
static_assert(!std::is_convertible_v<Mox::Ptr<const Counted>, Mox::Ptr<Counted>>);

TEST(Ptr, FreesItsObjectWithTheLastPointerOfAnyKind) {
    int deaths = 0;
    Mox::Ptr<Derived> made = Mox::makePtr<Derived>(deaths);
    Mox::Ptr<Derived> fromRaw = made.get();
    Mox::Ptr<Counted> base = made;
    Mox::Ptr<const Counted> constant = Mox::Ptr<Derived>(made);
    EXPECT_TRUE(base == made && made == constant && fromRaw == made.get() && made != nullptr);

    Mox::Ptr<Counted> moved = std::move(base);
    made = nullptr;
    // Copies an empty pointer over a full one, which must release what was held.
    fromRaw = made;
    moved = {};
    EXPECT_TRUE(!made && fromRaw == nullptr && moved.get() == nullptr);
    // Five pointers have shared the object, and the one to const still holds it.
    EXPECT_EQ(deaths, 0);

    constant = nullptr;
    EXPECT_EQ(deaths, 1);
}

TEST(Ptr, CanBeAssignedWhatOnlyItKeepsAlive) {
    int deaths = 0;
    auto head = Mox::makePtr<Counted>(deaths);
    head->next = Mox::makePtr<Counted>(deaths);
    head->next->next = Mox::makePtr<Counted>(deaths);

    auto& same = head;
    head = same;
    head = head.get();
    EXPECT_EQ(deaths, 0);
    // The old head owns the node being assigned. The new reference must be taken before the old
    // one is released, or the node would die with its owner.
    head = head->next;
    EXPECT_EQ(deaths, 1);
    // The source lies inside the object that this assignment frees.
    head = std::move(head->next);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(head->references(), 1U);
}

TEST(Ptr, ThreadsShareAnEntityAndTheLastOneFreesIt) {
    // Has to be set before the threads copy any pointer. It is static, so the end of the test
    // switches it off again for the others.
    Mox::VFPtrInterface::enableThreadSafePointers = true;
    for (int round = 0; round < 20; ++round) {
        auto dir = dirWith(2);
        const auto child = dir->appConfig(app(1));
        DirWatcher watcher(dir);
        std::atomic<bool> go = false;

        std::vector<std::thread> threads;
        for (int i = 0; i < 4; ++i) {
            // Each thread gets its own copy of the pointer, and `mutable` lets it clear that copy.
            threads.emplace_back([&go, &child, dir]() mutable {
                while (!go) std::this_thread::yield();
                for (int n = 0; n < 2000; ++n) {
                    const Mox::Ptr<const Mox::Entity> copy = dir;
                    EXPECT_TRUE(dir->appConfig(app(1)) == child);
                }
                dir = nullptr;
            });
        }
        // Given up before the start signal, so that one of the threads drops the last reference.
        dir = nullptr;
        go = true;
        for (std::thread& thread : threads) thread.join();

        EXPECT_EQ(sorted(watcher.heard), (Numbers{0, 1}));
        // The directory's reference and those from 8,000 lookups are all gone.
        EXPECT_EQ(child->references(), 1U);
    }
    Mox::VFPtrInterface::enableThreadSafePointers = false;
}

}  // namespace
