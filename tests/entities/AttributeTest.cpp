// What each kind of attribute stores, returns, counts and notifies, shown on one type of each kind.
#include <gtest/gtest.h>

#include "support/Allocations.h"
#include "support/Stops.h"

#include "VorlTunnel/eedb/OutAcEntities.h"
#include "VorlTunnel/lif/FapTypeProperties.h"
#include "VorlTunnel/lif/TapAggNormalFapMask.h"
#include "VorlTunnel/vlanedit/TagEntities.h"

#include "Watchers.h"

namespace {

using namespace Hardware::VorlTunnel;
using Hardware::Vorl::FapType;
using TapMask = Hardware::VorlTunnel::TapAggNormalFapMask;

/// What has happened to an entity: how far its change counter has moved, and which keys were notified.
struct Effect {
    U32 changes = 0;
    Numbers heard = {};

    bool operator==(const Effect&) const = default;
    friend void PrintTo(const Effect& effect, std::ostream* out) {
        *out << effect.changes << " changes, heard " << testing::PrintToString(effect.heard);
    }
};

template <class T, class Action>
Effect effectOf(Watcher<T>& watcher, Action action) {
    const U32 before = watcher.notifier()->version();
    watcher.heard.clear();
    action();
    return {watcher.notifier()->version() - before, watcher.heard};
}

#define EXPECT_EFFECT(statement, ...) EXPECT_EQ(effectOf(watcher, [&] { statement; }), (Effect{__VA_ARGS__}))
#define EXPECT_NO_EFFECT(statement) EXPECT_EFFECT(statement, 0, {})

struct MaskWatcher : Watcher<TapMask> {
    using Watcher::Watcher;
    void onFapMask() override { hear(notifier()->fapMask().word3()); }
};

TEST(Scalar, StoresAndCountsBeforeItNotifiesAndIgnoresAnEqualValue) {
    const auto entity = Mox::makePtr<TapMask>();
    entity->fapMaskIs({0, 0, 0, 4});
    EXPECT_EQ(entity->version(), 1U);

    MaskWatcher watcher(entity);
    EXPECT_NO_EFFECT(entity->fapMaskIs({0, 0, 0, 4}));
    watcher.action = [&](U32) { EXPECT_EQ(entity->version(), 2U); };
    EXPECT_EFFECT(entity->fapMaskIs({0, 0, 0, 5}), 1, {5});
}

class Values : public testing::Test {
protected:
    const Mox::Ptr<LifAppConfig> config = configWith(3);
    CountWatcher watcher{config};
};

TEST_F(Values, SettingCountsAndNotifiesOnlyAChange) {
    EXPECT_NO_EFFECT(config->reqCountIs(lif(1), 11));
    EXPECT_EFFECT(config->reqCountIs(lif(1), 0), 1, {1});
    EXPECT_EFFECT(config->reqCountIs(lif(7), 0), 1, {7});
    EXPECT_NO_EFFECT(config->reqCountIs(lif(7), 0));
    EXPECT_EQ(config->reqCount().size(), 4U);

    EXPECT_NO_EFFECT(EXPECT_EQ(config->newReqCount(lif(8), 80)->value(), 80U));
    EXPECT_EFFECT(config->reqCountNotify(lif(9)), 0, {9});
    EXPECT_NO_EFFECT(EXPECT_EQ(config->reqCount(lif(9)), 0U));
    EXPECT_FALSE(config->reqCount().contains(lif(9)));
}

TEST_F(Values, AHandlerFindsTheChangeStoredAndCounted) {
    std::vector<Numbers> seen;
    watcher.action = [&](U32 key) {
        seen.push_back(
            {config->version(), config->reqCount().contains(lif(key)), config->reqCount(lif(key))});
    };
    config->reqCountIs(lif(7), 70);
    config->reqCountIs(lif(7), 71);
    config->reqCountInc(lif(7), 1);
    EXPECT_EQ(config->reqCountDel(lif(7)), 72U);
    EXPECT_EQ(seen, (std::vector<Numbers>{{1, 1, 70}, {2, 1, 71}, {2, 1, 72}, {3, 0, 0}}));
}

TEST_F(Values, CountersWrapAndNeverMoveTheChangeCounter) {
    EXPECT_NO_EFFECT(EXPECT_EQ(config->reqCountInc(lif(5), 0), 0U));
    EXPECT_NO_EFFECT(EXPECT_EQ(config->reqCountDec(lif(6), 0), 0U));
    EXPECT_NO_EFFECT(EXPECT_EQ(config->reqCountInc(lif(1), 0), 11U));
    EXPECT_EFFECT(EXPECT_EQ(config->reqCountDec(lif(7), 1), 4294967295U), 0, {7});
    EXPECT_EFFECT(EXPECT_EQ(config->reqCountInc(lif(7), 1), 0U), 0, {7});
    EXPECT_EFFECT(EXPECT_EQ(config->reqCountInc(lif(8), 3), 3U), 0, {8});
    EXPECT_EFFECT(EXPECT_EQ(config->reqCountDec(lif(8), 3), 0U), 0, {8});

    // All four are members, with a count of 0.
    for (const U32 key : {5U, 6U, 7U, 8U})
        EXPECT_EFFECT(EXPECT_EQ(config->reqCountDel(lif(key)), 0U), 1, {key});
}

TEST_F(Values, DeletingThroughAnIteratorLeavesItOnTheRemovedMember) {
    EXPECT_NO_EFFECT(EXPECT_EQ(config->reqCountDel(lif(7)), 0U));
    EXPECT_NO_EFFECT(EXPECT_EQ(config->reqCountDel(config->reqCount().end()), 0U));

    auto iterator = config->reqCount().begin();
    const auto second = std::next(iterator);
    const auto key = static_cast<U32>(iterator->key().dword0());
    EXPECT_EFFECT(EXPECT_EQ(config->reqCountDel(iterator), 10 + key), 1, {key});
    EXPECT_EQ(iterator->value(), 10 + key);
    EXPECT_NO_EFFECT(EXPECT_EQ(config->reqCountDel(iterator), 0U));

    // Neither a new member of that key nor one of another entity is the iterator's.
    config->reqCountIs(lif(key), 99);
    const auto other = configWith(3);
    EXPECT_NO_EFFECT(config->reqCountDel(iterator));
    EXPECT_NO_EFFECT(config->reqCountDel(other->reqCount().begin()));
    EXPECT_TRUE(++iterator == second);
}

TEST_F(Values, TheKeyMayBeTheMembersOwn) {
    CountWatcher later(config);
    const AradLifEntry& first = config->reqCount().begin()->key();
    const auto number = static_cast<U32>(first.dword0());
    EXPECT_EQ(config->reqCountDel(first), 10 + number);

    const AradLifEntry& second = config->reqCount().begin()->key();
    watcher.action = [&](U32 key) { config->reqCountDel(lif(key)); };
    config->reqCountIs(second, 99);
    EXPECT_EQ(later.heard, watcher.heard);
    EXPECT_EQ(later.heard.size(), 3U);
}

TEST_F(Values, DelAllRemovesOneMemberAfterTheOtherInTheMapsOrder) {
    Numbers order;
    for (const auto& member : config->reqCount()) order.push_back(static_cast<U32>(member.key().dword0()));
    watcher.action = [&](U32) {
        EXPECT_EQ(config->version(), watcher.heard.size());
        EXPECT_EQ(config->reqCount().size(), 3 - watcher.heard.size());
    };
    EXPECT_EFFECT(config->reqCountDelAll(), 3, order);
    EXPECT_NO_EFFECT(config->reqCountDelAll());
}

TEST_F(Values, InsertingAPresentKeyStops) {
    EXPECT_NO_EFFECT(EXPECT_NE(stopText([&] { config->newReqCount(lif(1), 5); }), "no stop"));
    EXPECT_EQ(config->reqCount(lif(1)), 11U);
}

TEST(ValueEntity, DiesSilentlyAndLeavesHeldMembersAlive) {
    auto config = configWith(3);
    const auto member = config->newReqCount(lif(7), 70);
    CountWatcher watcher(config);
    config = nullptr;
    EXPECT_EQ(watcher.notifier(), nullptr);
    EXPECT_EQ(watcher.heard, Numbers{});
    EXPECT_EQ(member->value(), 70U);
}

TEST(AccessCounter, RisesByOneForEachReadAndEachLookup) {
    const auto config = configWith(1);
    const auto dir = dirWith(1);
    const auto mask = Mox::makePtr<TapMask>();
    const auto accesses = [](const auto& entity, auto read) {
        const U64 before = entity->accessCount();
        read();
        return entity->accessCount() - before;
    };
    EXPECT_EQ(config->accessCount(), 0U);
    EXPECT_EQ(accesses(config, [&] { config->app(); }), 1U);
    EXPECT_EQ(accesses(config, [&] { config->reqCount(); }), 1U);
    EXPECT_EQ(accesses(config, [&] { config->reqCount(lif(0)); }), 1U);
    EXPECT_EQ(accesses(config, [&] { config->reqCount(lif(7)); }), 1U);
    EXPECT_EQ(accesses(dir, [&] { dir->appConfig(app(0)); }), 1U);
    EXPECT_EQ(accesses(mask, [&] { mask->fapMask(); }), 1U);
    EXPECT_EQ(config->version() + dir->version() + mask->version(), 0U);
}

TEST(Elements, AreKeyedByTheirOwnKeyAndReplacedAsAWhole) {
    struct EntryWatcher : Watcher<OutAcStatus> {
        using Watcher::Watcher;
        void onAcEntry(const OutAcKey& key) override { hear(key.fapMask().word0()); }
    };
    const auto entry = [](U32 key, U16 index) {
        return OutAcEntry(OutAcKey({key, 0, 0, 0}, OutAcFormat(1)), Hardware::Vorl::OutAcIndex(index));
    };
    const auto status = Mox::makePtr<OutAcStatus>("status");
    EntryWatcher watcher(status);

    EXPECT_EFFECT(status->acEntryIs(entry(1, 10)), 1, {1});
    EXPECT_EFFECT(status->acEntryIs(entry(2, 10)), 1, {2});
    EXPECT_NO_EFFECT(status->acEntryIs(entry(1, 10)));
    EXPECT_EFFECT(status->acEntryIs(entry(1, 11)), 1, {1});
    EXPECT_NE(stopText([&] { status->newAcEntry(entry(1, 12)); }), "no stop");
    EXPECT_EQ(status->acEntry().size(), 2U);
    EXPECT_EQ(status->acEntry(entry(1, 0).acKey()), entry(1, 11));
}

TEST(Pointers, AreComparedByIdentityRemovedByNullAndNeverAdopted) {
    struct PropertiesWatcher : Watcher<FapTypeProperties> {
        using Watcher::Watcher;
        void onProperties(FapType fapType) override { hear(fapType); }
    };
    const auto all = Mox::makePtr<FapTypeProperties>();
    PropertiesWatcher watcher(all);
    const FapType nine{9};
    const auto first = Mox::makePtr<FapTypeProperties::Properties>(nine);
    const auto second = Mox::makePtr<FapTypeProperties::Properties>(nine);

    EXPECT_NO_EFFECT(all->propertiesIs(nine, nullptr));
    EXPECT_EFFECT(all->propertiesIs(nine, first), 1, {9});
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_NO_EFFECT(all->propertiesIs(nine, first));
    EXPECT_EFFECT(all->propertiesIs(nine, second), 1, {9});
    EXPECT_EFFECT(all->propertiesIs(nine, nullptr), 1, {9});
    EXPECT_FALSE(all->properties().contains(nine));
    EXPECT_EQ(first->references() + second->references(), 2U);
}

class Children : public testing::Test {
protected:
    Mox::Ptr<LifAppConfigDir> dir = dirWith(3);
    DirWatcher watcher{dir};
};

TEST_F(Children, AskingForOneAlwaysCountsButNotifiesOnlyItsCreation) {
    EXPECT_NO_EFFECT(EXPECT_FALSE(dir->appConfig(app(4))));

    Mox::Ptr<LifAppConfig> seen;
    watcher.action = [&](U32 key) {
        seen = dir->appConfig(app(key));
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->parent(), dir.get());
        EXPECT_EQ(seen->parentAttrId(), 258U);
        EXPECT_EQ(dir->version(), 1U);
    };
    EXPECT_EFFECT(dir->appConfigIs(app(4)), 1, {4});
    watcher.action = nullptr;
    EXPECT_EFFECT(EXPECT_TRUE(dir->appConfigIs(app(4)) == seen), 1, {});
    EXPECT_NO_EFFECT(seen->reqCountIs(lif(1), 1));

    EXPECT_NO_EFFECT(EXPECT_EQ(dir->newAppConfig(app(5))->parent(), dir.get()));
    EXPECT_NO_EFFECT(EXPECT_NE(stopText([&] { dir->newAppConfig(app(5)); }), "no stop"));
}

TEST_F(Children, OneIsRemovedCountedAndDetachedBeforeObserversHearOfIt) {
    const auto child = dir->appConfig(app(1));
    child->reqCountIs(lif(1), 5);
    watcher.action = [&](U32) {
        EXPECT_FALSE(dir->appConfig(app(1)));
        EXPECT_EQ(dir->version(), 1U);
        EXPECT_EQ(child->parent(), nullptr);
    };
    EXPECT_EFFECT(EXPECT_TRUE(dir->appConfigDel(app(1)) == child), 1, {1});
    watcher.action = nullptr;
    EXPECT_NO_EFFECT(EXPECT_FALSE(dir->appConfigDel(app(1))));
    EXPECT_EQ(child->reqCount(lif(1)), 5U);
    EXPECT_TRUE(dir->appConfigIs(app(1)) != child);
}

TEST_F(Children, ADyingDirectoryRemovesThemAsDelAllDoes) {
    std::vector<Mox::Ptr<LifAppConfig>> children;
    for (U32 n = 0; n < 3; ++n) children.push_back(dir->appConfig(app(n)));
    watcher.action = [&](U32 key) {
        const Mox::Ptr<LifAppConfigDir> dying = watcher.notifier();
        ASSERT_TRUE(dying);
        EXPECT_STREQ(dying->name().c_str(), "dir");
        EXPECT_STREQ(dying->attributeString(258).c_str(), "appConfig");
        EXPECT_EQ(dying->version(), watcher.heard.size());
        EXPECT_EQ(dying->appConfig().size(), 3 - watcher.heard.size());
        EXPECT_EQ(children[key]->parent(), nullptr);
    };
    dir = nullptr;
    EXPECT_EQ(sorted(watcher.heard), (Numbers{0, 1, 2}));
    EXPECT_EQ(watcher.notifier(), nullptr);
}

TEST_F(Children, SoDoesOneThatNoPointerOwns) {
    Mox::Ptr<LifAppConfig> child;
    watcher.action = [&](U32) { EXPECT_TRUE(Mox::Ptr<LifAppConfigDir>(watcher.notifier())); };
    {
        LifAppConfigDir local("local");
        watcher.notifierIs(&local);
        child = local.appConfigIs(app(2));
    }
    EXPECT_EQ(watcher.heard, (Numbers{2, 2}));
    EXPECT_EQ(watcher.notifier(), nullptr);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(CountedTypes, NotifyAsEntitiesDo) {
    struct AppWatcher : TpidVtAppConfigDir::NotifieeConst {
        void onAppConfig(VtAppId key) override { heard.push_back(static_cast<U32>(key)); }
        Numbers heard;
    } apps;
    struct EntryWatcher : TpidVtAppConfig::NotifieeConst {
        void onEntry(Pelno::IntfId intf) override {
            heard.push_back(notifier()->entry(intf).intfTpid().value());
        }
        Numbers heard;
    } entries;
    const Pelno::IntfId intf("Ethernet1");

    auto dir = Mox::makePtr<TpidVtAppConfigDir>();
    apps.notifierIs(dir);
    auto child = dir->appConfigIs(app(1));
    EXPECT_TRUE(dir->appConfigIs(app(1)) == child);
    dir->appConfigIs(app(2));
    EXPECT_EQ(apps.heard, (Numbers{1, 2}));

    entries.notifierIs(child);
    child->entryIs({intf, Hardware::Vorl::IntfTpid(0x88a8)});
    child->entryIs({intf, Hardware::Vorl::IntfTpid(0x88a8)});
    child->entryIs({intf, Hardware::Vorl::IntfTpid(0x9100)});

    dir = nullptr;
    EXPECT_EQ(sorted(apps.heard), (Numbers{1, 1, 2, 2}));
    EXPECT_EQ(child->entry().size(), 1U);
    child = nullptr;
    EXPECT_EQ(entries.heard, (Numbers{0x88a8, 0x9100}));
}

TEST(Allocations, OneForANewMemberAndNoneOtherwise) {
    const auto config = configWith(0);
    // The map's growth adds a few that double in size.
    EXPECT_LE(allocationsOf([&] {
                  for (U32 n = 0; n < 1000; ++n) config->reqCountIs(lif(n), 1);
              }),
              1000 + 10);
    EXPECT_EQ(allocationsOf([&] {
                  config->reqCountIs(lif(1), 2);
                  config->reqCountInc(lif(2), 1);
                  config->reqCount(lif(3));
                  config->reqCount(lif(5000));
                  config->reqCountDel(lif(4));
                  config->reqCountDelAll();
              }),
              0);
    EXPECT_EQ(allocationsOf([&] { config->reqCountInc(lif(1), 1); }), 1);

    // Also where the key and the value hold a name.
    const auto tpids = Mox::makePtr<TpidVtAppConfig>(app(1));
    const Pelno::IntfId intf("a name that is too long to lie inside a string");
    tpids->entryIs(TpidVtAppConfigEntry());
    EXPECT_EQ(allocationsOf([&] { tpids->entryIs(TpidVtAppConfigEntry(intf)); }), 1);
    EXPECT_EQ(allocationsOf([&] {
                  tpids->entryIs({intf, Hardware::Vorl::IntfTpid(1)});
                  tpids->entry(intf);
                  tpids->entryDel(intf);
              }),
              0);
}

/// Lets each allocation of each of 20 insertions fail, some of which make the map grow.
template <class T, class Insert, class Size>
void checkFailedInsertions(const Mox::Ptr<T>& entity, Watcher<T>& watcher, Insert insert, Size size) {
    watcher.heard.reserve(20);
    int failures = 0;
    for (U32 key = 0; key < 20; ++key) {
        const U32 version = entity->version();
        watcher.heard.clear();
        for (int nth = 0; failsOnAllocation(nth, [&] { insert(key); }); ++nth, ++failures) {
            ASSERT_EQ(size(), key);
            ASSERT_EQ(entity->version(), version);
            ASSERT_EQ(watcher.heard, Numbers{});
        }
        EXPECT_EQ(size(), key + 1);
        EXPECT_EQ(watcher.heard, watcher.notifier() != nullptr ? Numbers{key} : Numbers{});
    }
    EXPECT_GT(failures, 20);
}

TEST(Allocations, AFailureLeavesEverythingAsItWas) {
    const auto walked = [](const auto& map) {
        return static_cast<U32>(std::distance(map.begin(), map.end()));
    };
    for (const bool observed : {false, true}) {
        for (const bool increments : {false, true}) {
            const auto config = configWith(0);
            CountWatcher watcher(observed ? config : nullptr);
            checkFailedInsertions(
                config, watcher,
                [&](U32 key) {
                    increments ? void(config->reqCountInc(lif(key), 1)) : config->reqCountIs(lif(key), 1);
                },
                [&] { return walked(config->reqCount()); });
        }
        const auto dir = dirWith(0);
        DirWatcher watcher(observed ? dir : nullptr);
        checkFailedInsertions(
            dir, watcher, [&](U32 key) { dir->appConfigIs(app(key)); },
            [&] { return walked(dir->appConfig()); });
    }
}

TEST(Allocations, NotifyingCannotFailOnceTheChangeIsStored) {
    const auto config = configWith(2);
    const auto mask = Mox::makePtr<TapMask>();
    CountWatcher counts(config);
    MaskWatcher masks(mask);
    counts.heard.reserve(2);
    masks.heard.reserve(1);
    EXPECT_FALSE(failsOnAllocation(0, [&] {
        config->reqCountIs(lif(0), 1);
        config->reqCountDel(lif(1));
        mask->fapMaskIs({0, 0, 0, 7});
    }));
    EXPECT_EQ(counts.heard, (Numbers{0, 1}));
    EXPECT_EQ(masks.heard, Numbers{7});
}

}  // namespace
