// The notification walk under observers that do their worst. Much of what could go wrong here shows only
// under AddressSanitizer.
#include <iostream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/Allocations.h"

#include "VorlTunnel/lif/FapTypeProperties.h"
#include "VorlTunnel/vlanedit/TagEntities.h"

#include "Watchers.h"

namespace {

using namespace Hardware::VorlTunnel;

// The three watchers register in the order of their declaration, which is the order in which a
// walk calls them. Each test starts with three counts in the config; the one of lif(1) is 11.
class Observers : public testing::Test {
protected:
    Mox::Ptr<LifAppConfig> config = configWith(3);
    Mox::Ptr<CountWatcher> first = Mox::makePtr<CountWatcher>(config);
    Mox::Ptr<CountWatcher> second = Mox::makePtr<CountWatcher>(config);
    Mox::Ptr<CountWatcher> third = Mox::makePtr<CountWatcher>(config);
};

TEST_F(Observers, AreCalledOnceEachInTheOrderOfRegistration) {
    std::string order;
    first->action = [&](U32) { order += '1'; };
    second->action = [&](U32) { order += '2'; };
    third->action = [&](U32) { order += '3'; };
    // Registering again with the same notifier neither moves the observer nor makes it heard
    // twice, hence "123".
    first->notifierIs(config);
    config->reqCountNotify(lif(0));
    EXPECT_EQ(order, "123");

    // One moves to the back, one dies and one goes elsewhere.
    const auto other = configWith(0);
    // Leaving first and then coming back does move it to the end, so the next walk gives "231".
    first->notifierIs(nullptr);
    EXPECT_EQ(first->notifier(), nullptr);
    first->notifierIs(config);
    config->reqCountNotify(lif(0));
    second = nullptr;
    third->notifierIs(other);
    config->reqCountNotify(lif(0));
    other->reqCountNotify(lif(0));
    EXPECT_EQ(order,
              "123"
              "231"
              "1"
              "3");
}

// The new registration has to succeed before the old one is given up. The watcher therefore misses
// the 1 from the other config and still hears the 2 from its own.
TEST_F(Observers, StayWhereTheyAreIfRegisteringFails) {
    const auto other = configWith(0);
    ASSERT_TRUE(failsOnAllocation(0, [&] { second->notifierIs(other); }));
    other->reqCountNotify(lif(1));
    config->reqCountNotify(lif(2));
    EXPECT_EQ(second->notifier(), config.get());
    EXPECT_EQ(second->heard, Numbers{2});
}

TEST_F(Observers, MayThrowAnything) {
    first->action = [](U32) { throw std::runtime_error("handler"); };
    second->action = [](U32) { throw 7; };
    // The caller gets the new count, 11 + 1, although two handlers threw.
    EXPECT_EQ(config->reqCountInc(lif(1), 1), 12U);
    config->reqCountDelAll();
    // One increment and three deletions make four exceptions, each with the attribute number of
    // the collection.
    EXPECT_EQ(first->exceptions, Ids(4, 259));
    EXPECT_EQ(second->exceptions, Ids(4, 259));
    EXPECT_EQ(third->exceptions, Ids{});
    // The third watcher hears everything in spite of the two before it: 1 for the increment, then
    // 0, 1 and 2 for the deletions.
    EXPECT_EQ(sorted(third->heard), (Numbers{0, 1, 1, 2}));
}

// This observer does not override the exception handler, so what reaches std::cerr comes from the
// default one.
TEST_F(Observers, ReportAnExceptionInOneLineByDefault) {
    struct Thrower : LifAppConfig::NotifieeConst {
        void onReqCount(const AradLifEntry&) override { throw 7; }
    } thrower;
    thrower.notifierIs(config);

    std::ostringstream errors;
    std::streambuf* const original = std::cerr.rdbuf(errors.rdbuf());
    EXPECT_NO_THROW(config->reqCountNotify(lif(0)));
    // Has to happen before the assertions: a failing ASSERT returns at once and would leave
    // std::cerr with the buffer of a destroyed stream.
    std::cerr.rdbuf(original);
    ASSERT_NE(errors.str(), "");
    // The first line break is also the last character, so the report is exactly one line.
    EXPECT_EQ(errors.str().find('\n'), errors.str().size() - 1);
}

// With `rethrows` set, the watcher's exception handler throws again, which ends the walk and
// leaves the setter. The change made before the notification stays.
TEST_F(Observers, AnExceptionFromTheExceptionHandlerLeavesTheOperationAfterTheChange) {
    second->action = [](U32) { throw 7; };
    second->rethrows = true;
    EXPECT_THROW(config->reqCountIs(lif(7), 70), int);
    EXPECT_EQ(config->reqCount(lif(7)), 70U);
    EXPECT_THROW(config->reqCountDelAll(), int);
    // Four counts were there, and the exception stopped the deletion after the first, so three
    // remain. The version has counted one insertion and one removal.
    EXPECT_EQ(config->reqCount().size(), 3U);
    EXPECT_EQ(config->version(), 2U);
    EXPECT_EQ(first->heard.size(), 2U);
    // The watcher behind the throwing one heard neither change, because both walks ended before
    // its turn.
    EXPECT_EQ(third->heard, Numbers{});
    // Any reference that a walk holds for its own safety must be given back during unwinding too.
    EXPECT_EQ(config->references(), 1U);
    EXPECT_EQ(second->references(), 1U);

    second->action = nullptr;
    config->reqCountDelAll();
    EXPECT_EQ(third->heard.size(), 3U);
}

// The nested change runs a complete walk of its own before the outer one goes on. The third
// watcher thus hears 8 first and 7 afterwards, while the other two had already heard 7.
TEST_F(Observers, AChangeInAHandlerIsNotifiedInsideTheRunningWalk) {
    second->action = [&](U32 key) {
        // Without this condition the change to 8 would lead to another one from within its own
        // notification, and so on without end.
        if (key == 7) config->reqCountIs(lif(8), 1);
    };
    config->reqCountIs(lif(7), 1);
    EXPECT_EQ(first->heard, (Numbers{7, 8}));
    EXPECT_EQ(second->heard, (Numbers{7, 8}));
    EXPECT_EQ(third->heard, (Numbers{8, 7}));
    EXPECT_EQ(config->version(), 2U);
}

// Inserts 200 counts from the handler for each of the first three, with numbers from 1000, 2000
// and 3000 on, so the map has to grow while it is being emptied. Whether the new ones are removed
// as well is left open.
TEST_F(Observers, MayGrowTheMapDuringDelAll) {
    first->action = [&](U32 key) {
        // The added counts may be removed in the same run; reacting to them too would keep the map
        // growing.
        if (key >= 3) return;
        for (U32 n = 0; n < 200; ++n) config->newReqCount(lif(1000 * (key + 1) + n), 1);
    };
    config->reqCountDelAll();

    // Each member is either still there or was removed once; none of the first three is left.
    Numbers all = third->heard;
    for (const auto& member : config->reqCount()) all.push_back(static_cast<U32>(member.key().dword0()));
    all = sorted(all);
    // 3 counts from the start and 3 times 200 new ones. The sorted list has no equal neighbours,
    // so none was both removed and left, and none was removed twice.
    EXPECT_EQ(all.size(), 603U);
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    // newReqCount does not notify and does not raise the version, so both numbers count removals
    // alone.
    EXPECT_EQ(config->version(), third->heard.size());
    for (U32 key = 0; key < 3; ++key) EXPECT_FALSE(config->reqCount().contains(lif(key)));
}

// The deletion must not meet a count again that was put back behind it, or it would not end. Each
// is heard once, and all three are there afterwards.
TEST_F(Observers, MayPutBackWhatDelAllRemoves) {
    first->action = [&](U32 key) { config->newReqCount(lif(key), 99); };
    config->reqCountDelAll();
    EXPECT_EQ(sorted(third->heard), (Numbers{0, 1, 2}));
    EXPECT_EQ(config->reqCount().size(), 3U);
}

// The inner call removes what the outer one has not reached yet, and the outer one must cope with
// finding nothing more. Three removals are heard and counted, however deeply the calls nest.
TEST_F(Observers, MayCallDelAllDuringDelAll) {
    first->action = [&](U32) { config->reqCountDelAll(); };
    config->reqCountDelAll();
    EXPECT_EQ(sorted(third->heard), (Numbers{0, 1, 2}));
    EXPECT_EQ(config->version(), 3U);
}

// The handler drops the last outside reference to its own watcher and then throws. The walk has to
// hold that watcher until its exception handler is done, and go on to the third although the first
// is gone too.
TEST_F(Observers, OneThatReleasesItselfLivesToTakeItsException) {
    second->action = [&](U32) {
        second = nullptr;
        first = nullptr;
        throw 7;
    };
    config->reqCountDelAll();
    EXPECT_EQ(sorted(third->heard), (Numbers{0, 1, 2}));
}

// During the walk for 7, one watcher dies, one leaves, one leaves and comes back, and one is new.
// None of them hears 7, but the last one, which was registered all along, does. The walk for 8
// reaches those registered by then.
TEST_F(Observers, ThoseReleasedOrRegisteredDuringAWalkAreNotCalledByIt) {
    CountWatcher rejoining(config);
    CountWatcher last(config);
    CountWatcher newcomer(nullptr);
    second->action = [](U32) { ADD_FAILURE() << "called after its release"; };
    first->action = [&](U32 key) {
        if (key != 7) return;
        second = nullptr;
        third->notifierIs(nullptr);
        rejoining.notifierIs(nullptr);
        rejoining.notifierIs(config);
        newcomer.notifierIs(config);
    };
    config->reqCountNotify(lif(7));
    config->reqCountNotify(lif(8));
    EXPECT_EQ(third->heard, Numbers{});
    EXPECT_EQ(rejoining.heard, Numbers{8});
    EXPECT_EQ(newcomer.heard, Numbers{8});
    EXPECT_EQ(last.heard, (Numbers{7, 8}));
}

TEST(ReleasedObserver, IsNotCalledWhileItIsBeingDestroyed) {
    // It owns what it observes, so the directory dies between the observer's members and its base.
    struct Owner : LifAppConfigDir::Notifiee {
        // Runs after the member initializers, so the directory exists by now.
        explicit Owner(int& callCount) : calls(callCount) { notifierIs(dir); }
        void onAppConfig(VtAppId) override { ++calls; }

        int& calls;
        // Members are destroyed before the base class, so the directory goes while the base is
        // still registered. Its removals must not reach the handler of a class whose destructor
        // has already run.
        Mox::Ptr<LifAppConfigDir> dir = dirWith(2);
    };
    int calls = 0;
    auto owner = Mox::makePtr<Owner>(calls);
    DirWatcher other(owner->dir);
    owner = nullptr;
    EXPECT_EQ(calls, 0);
    // The other watcher proves that the dying directory did notify its removals.
    EXPECT_EQ(sorted(other.heard), (Numbers{0, 1}));
}

TEST(UnownedObserver, TakesItsExceptionUnlessItHasDestroyedItself) {
    // Static, because a member function of a local class cannot use the automatic variables around
    // it.
    static std::unique_ptr<LifAppConfig::Notifiee> doomed;
    struct SelfDestroying : LifAppConfig::Notifiee {
        void onReqCount(const AradLifEntry&) override {
            // Destroys the object whose handler is running. What follows may not touch any member,
            // and the walk has to notice that there is no observer left to take the exception.
            doomed.reset();
            throw 1;
        }
        void onNotificationException(Mox::AttributeId) override { ADD_FAILURE(); }
    };
    const auto config = configWith(0);
    doomed = std::make_unique<SelfDestroying>();
    doomed->notifierIs(config);
    CountWatcher onStack(config);
    onStack.action = [](U32) { throw 2; };

    config->reqCountIs(lif(1), 1);
    // The watcher on the stack is not owned by a pointer either, but it still exists, so it does
    // get its exception.
    EXPECT_EQ(onStack.exceptions, Ids{259});
}

TEST(ObserverClass, MayBeAPrivateBase) {
    class Agent : private LifAppConfig::NotifieeConst {
    public:
        // The registration has to happen inside the class, since a private base is not accessible
        // from outside.
        explicit Agent(const Mox::Ptr<LifAppConfig>& config) { notifierIs(config); }
        int calls = 0;

    private:
        void onReqCount(const AradLifEntry&) override { ++calls; }
    };
    const auto config = configWith(0);
    Agent agent(config);
    config->reqCountIs(lif(1), 1);
    EXPECT_EQ(agent.calls, 1);
}

// A class cannot name the same direct base twice, so Left and Right stand in between. Each brings
// its own registration and its own list of what it heard.
TEST(ObserverClass, MayBeABaseTwice) {
    struct Left : CountWatcher {
        using CountWatcher::CountWatcher;
    };
    struct Right : CountWatcher {
        using CountWatcher::CountWatcher;
    };
    struct Both : Left, Right {
        Both(const Mox::Ptr<LifAppConfig>& left, const Mox::Ptr<LifAppConfig>& right)
            : Left(left), Right(right) {}
    };
    const auto left = configWith(0);
    const auto right = configWith(0);
    Both both(left, right);
    left->reqCountIs(lif(1), 1);
    right->reqCountIs(lif(2), 1);
    EXPECT_EQ(both.Left::heard, Numbers{1});
    EXPECT_EQ(both.Right::heard, Numbers{2});
}

// The operation gets a plain reference, and the first watcher clears the only pointer to the
// config. The config must then keep itself alive until the operation has returned its result and
// the later watcher has been told.
TEST(LastReference, MayBeDroppedInAnyOperationOnValues) {
    const struct {
        const char* name;
        void (*operation)(LifAppConfig&);
        std::size_t notifications;
    } cases[] = {
        {"insert", [](LifAppConfig& c) { c.reqCountIs(lif(7), 1); }, 1},
        {"update", [](LifAppConfig& c) { c.reqCountIs(lif(1), 1); }, 1},
        {"increment", [](LifAppConfig& c) { EXPECT_EQ(c.reqCountInc(lif(1), 1), 12U); }, 1},
        {"delete", [](LifAppConfig& c) { EXPECT_EQ(c.reqCountDel(lif(1)), 11U); }, 1},
        {"delete at", [](LifAppConfig& c) { EXPECT_GE(c.reqCountDel(c.reqCount().begin()), 10U); }, 1},
        {"delete all", [](LifAppConfig& c) { c.reqCountDelAll(); }, 3},
    };
    for (const auto& [name, operation, notifications] : cases) {
        SCOPED_TRACE(name);
        auto config = configWith(3);
        CountWatcher dropper(config);
        CountWatcher later(config);
        dropper.action = [&](U32) { config = nullptr; };
        // The config can still be read through the notifier while the walk lasts.
        later.action = [&](U32) { EXPECT_EQ(later.notifier()->app(), app(1)); };
        operation(*config);
        EXPECT_EQ(later.heard.size(), notifications);
        // With the operation over, the config is gone and the observer no longer points to it.
        EXPECT_EQ(later.notifier(), nullptr);
    }
}

TEST(LastReference, MayBeDroppedInAnyOperationOnChildren) {
    const struct {
        const char* name;
        void (*operation)(LifAppConfigDir&);
        // Includes the removals caused by the directory's own end. For "create", 2 is heard when
        // it is made and again when it goes, along with 0 and 1; for "delete", 1 is heard first
        // and 0 at the end.
        Numbers heard;
    } cases[] = {
        {"create",
         [](LifAppConfigDir& d) { EXPECT_EQ(d.appConfigIs(app(2))->parent(), nullptr); },
         {0, 1, 2, 2}},
        {"delete", [](LifAppConfigDir& d) { EXPECT_TRUE(d.appConfigDel(app(1))); }, {0, 1}},
        {"delete all", [](LifAppConfigDir& d) { d.appConfigDelAll(); }, {0, 1}},
    };
    for (const auto& [name, operation, heard] : cases) {
        SCOPED_TRACE(name);
        auto dir = dirWith(2);
        DirWatcher dropper(dir);
        DirWatcher later(dir);
        dropper.action = [&](U32) { dir = nullptr; };
        operation(*dir);
        EXPECT_EQ(sorted(later.heard), heard);
        EXPECT_EQ(later.notifier(), nullptr);
    }
}

// Here the exception leaves the setter after the handler has dropped the entity, so unwinding has
// to release it. A scalar has no key, hence the fixed 0 as what was heard.
TEST(LastReference, MayBeDroppedByAScalarsHandlerThatThenThrowsThroughTheSetter) {
    struct EnabledWatcher : Watcher<TagPopPushStatus> {
        using Watcher::Watcher;
        void onEnabled() override { hear(0); }
    };
    auto status = Mox::makePtr<TagPopPushStatus>("status");
    EnabledWatcher watcher(status);
    watcher.rethrows = true;
    watcher.action = [&](U32) {
        status = nullptr;
        throw 7;
    };
    EXPECT_THROW(status->enabledIs(true), int);
    EXPECT_EQ(watcher.notifier(), nullptr);
}

TEST(LastReference, MayBeDroppedWhileThePropertiesAreRenewed) {
    struct PropertiesWatcher : Watcher<FapTypeProperties> {
        using Watcher::Watcher;
        void onProperties(Hardware::Vorl::FapType fapType) override { hear(fapType); }
    };
    auto properties = Mox::makePtr<FapTypeProperties>();
    PropertiesWatcher watcher(properties);
    watcher.action = [&](U32) { properties = nullptr; };
    properties->handleInitialized();
    // The pointer is dropped while 3 is being reported, and 4 still has to follow.
    EXPECT_EQ(watcher.heard, (Numbers{3, 4}));
    EXPECT_EQ(watcher.notifier(), nullptr);
}

// The fixture holds the only reference, so clearing `dir` starts the destruction. The directory
// removes its children on the way and notifies each removal.
class DyingDirectory : public testing::Test {
protected:
    Mox::Ptr<LifAppConfigDir> dir = dirWith(3);
    DirWatcher first{dir};
    DirWatcher second{dir};
};

TEST_F(DyingDirectory, LivesOnEmptyIfAnObserverKeepsIt) {
    Mox::Ptr<LifAppConfigDir> kept;
    first.action = [&](U32) { kept = first.notifier(); };
    dir = nullptr;
    // Otherwise the second end of the directory, further down, would be prevented in the same way.
    first.action = nullptr;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->appConfig().size(), 0U);

    const auto child = kept->appConfigIs(app(4));
    kept = nullptr;
    // The first end gives 0, 1 and 2. The child added later is heard twice, once when it is made
    // and once when the directory finally dies.
    EXPECT_EQ(sorted(second.heard), (Numbers{0, 1, 2, 4, 4}));
    EXPECT_EQ(second.notifier(), nullptr);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(DyingDirectory, DetachesTheChildrenThatAnObserverPutsBack) {
    std::vector<Mox::Ptr<LifAppConfig>> putBack;
    first.action = [&](U32 key) {
        LifAppConfigDir& dying = *first.notifier();
        // Creating a child notifies as well, and then the child is there. Returning here keeps the
        // handler from calling itself again and again.
        if (dying.appConfig(app(key))) return;
        putBack.push_back(dying.appConfigIs(app(key)));
        for (U32 n = 0; n < 20; ++n) putBack.push_back(dying.appConfigIs(app(n)));
    };
    dir = nullptr;
    EXPECT_EQ(first.notifier(), nullptr);
    ASSERT_FALSE(putBack.empty());
    // Whether or not the directory gets to remove them, children that outlive it must not point
    // back to it.
    for (const auto& child : putBack) EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(DyingDirectory, RemovesEveryChildAlthoughTheExceptionHandlerThrows) {
    const auto child = dir->appConfig(app(1));
    first.action = [](U32) { throw 7; };
    first.rethrows = true;
    dir = nullptr;
    EXPECT_EQ(sorted(first.heard), (Numbers{0, 1, 2}));
    // One exception for each of the three children: neither the first nor a later one stops the
    // removal or leaves the assignment.
    EXPECT_EQ(first.exceptions, Ids(3, 258));
    EXPECT_EQ(second.notifier(), nullptr);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(DyingDirectory, TellsAnObserverThatComesLateOfTheRemainingChildren) {
    DirWatcher late(nullptr);
    first.action = [&](U32) { late.notifierIs(first.notifier()); };
    dir = nullptr;
    // An observer is not called by the walk during which it registers, so it misses the first
    // removal and hears the rest. The order is up to the map, so the test compares with what the
    // first watcher heard.
    EXPECT_EQ(late.heard, Numbers(first.heard.begin() + 1, first.heard.end()));
    EXPECT_EQ(late.notifier(), nullptr);
}

}  // namespace
