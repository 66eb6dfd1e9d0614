// Adapters and replicas: what is carried, who is told, and what a failed allocation leaves behind.
#include <functional>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "support/Allocations.h"

#include "VorlTunnel/lif/FapTypeProperties.h"
#include "VorlTunnel/lif/LifEntities.h"
#include "VorlTunnel/lif/VorlTunnelCommonSmData.h"
#include "VorlTunnel/vlanedit/EvecEntities.h"

#include "Reflection.h"

namespace {

using namespace Hardware::VorlTunnel;
using Hardware::Vorl::FapType;
using Hardware::Vorl::VtAppId;
using Mox::makePtr;
using Mox::Ptr;
using Mox::NboAttrLog::Adapter;
using Mox::NboAttrLog::Out;

constexpr VtAppId app1{1};
constexpr VtAppId app2{2};
constexpr VtAppId app3{3};
constexpr FapType arad{3};
constexpr FapType jericho{4};

AradLifEntry lif(U64 number) { return {lifAcMp, number, ~number}; }

/// Two applications that each ask for the first few LIFs once.
Ptr<LifAppConfigDir> lifRequests(U32 count) {
    const auto directory = makePtr<LifAppConfigDir>("lifs");
    for (const VtAppId app : {app1, app2}) {
        const Ptr<LifAppConfig> config = directory->appConfigIs(app);
        for (U32 i = 0; i < count; ++i) config->reqCountIs(lif(i), 1);
    }
    return directory;
}

struct AppObserver : LifAppConfigDir::NotifieeConst {
    void onAppConfig(VtAppId app) override { seen.emplace(app, notifier()->appConfig().contains(app)); }
    std::multiset<std::pair<VtAppId, bool>> seen;
};

struct CountObserver : LifAppConfig::NotifieeConst {
    void onReqCount(const AradLifEntry& key) override {
        seen.emplace(key.dword0(), notifier()->reqCount(key));
    }
    std::multiset<std::pair<U64, U32>> seen;
};

TEST(Replication, TellsTheReplicasObserversOfWhatChangedAndNothingElse) {
    const auto source = lifRequests(4);
    Link link(source);
    link.carry();
    const auto copy = link.copy<LifAppConfigDir>();
    EXPECT_EQ(copy->name(), "lifs");
    EXPECT_EQ(copy->appConfig(app1)->parent(), copy.get());
    EXPECT_EQ(copy->appConfig(app1)->parentAttrId(), 258U);
    AppObserver apps;
    apps.notifierIs(copy);
    CountObserver counts;
    counts.notifierIs(copy->appConfig(app1));

    const Ptr<LifAppConfig> config = source->appConfig(app1);
    config->reqCountInc(lif(0), 2);
    config->reqCountInc(lif(0), 3);
    config->reqCountDel(lif(1));
    config->reqCountDec(lif(2), 2);
    config->reqCountInc(lif(3), 1);
    config->reqCountDec(lif(3), 1);
    source->appConfigDel(app2);
    source->appConfigIs(app3);
    link.carry();

    EXPECT_EQ(counts.seen, (decltype(counts.seen){{0, 6}, {1, 0}, {2, 0xffffffff}}));
    EXPECT_EQ(apps.seen, (decltype(apps.seen){{app2, false}, {app3, true}}));
}

TEST(Replication, ARecreatedChildIsANewChildInTheReplica) {
    const auto source = lifRequests(2);
    Link link(source);
    link.carry();
    const Ptr<LifAppConfig> oldCopy = link.copy<LifAppConfigDir>()->appConfig(app1);

    const Ptr<LifAppConfig> removed = source->appConfigDel(app1);
    source->appConfigIs(app1)->reqCountIs(lif(7), 7);
    removed->reqCountIs(lif(8), 8);
    link.carry();
    EXPECT_EQ(link.state(), stateOf(source));
    EXPECT_EQ(oldCopy->parent(), nullptr);

    removed->reqCountIs(lif(9), 9);
    EXPECT_EQ(link.carry(), 0U);
    EXPECT_EQ(removed->references(), 1U);
}

TEST(Replication, PropertiesKeepTheirClassWhenSharedReplacedAndRemoved) {
    constexpr FapType other{77};
    const auto source = makePtr<FapTypeProperties>();
    const auto shared = source->propertiesDel(jericho);
    source->propertiesIs(arad, shared);
    source->propertiesIs(other, shared);
    Link link(source);
    link.carry();
    const auto copy = link.copy<FapTypeProperties>();
    EXPECT_FALSE(copy->properties(jericho)) << "the replica's constructor had made one";

    shared->lifEntriesPerBankIs(100);
    link.carry();
    for (const FapType key : {arad, other}) {
        EXPECT_EQ(copy->properties(key)->fapType(), jericho);
        EXPECT_EQ(copy->properties(key)->lifOffsetFromIndex(AradLifIndex(250, lifBankManaged)), 25U);
        EXPECT_EQ(copy->properties(key)->parent(), nullptr);
    }

    source->propertiesIs(arad, makePtr<FapTypeProperties::Properties>(arad));
    link.carry();
    shared->isemHwSizeIs(9);
    EXPECT_EQ(link.carry(), 1U);
    EXPECT_EQ(link.state(), stateOf(source));
}

// The stream reader of EvecEntry sets bit 18 of the command, so this is one way for a replica to differ.
TEST(Replication, AnEgressCommandArrivesWithItsMembershipCheckSet) {
    EvecFormat format(5);
    format.membershipCheckTypeIs(0);
    const auto source = makePtr<EvecStatus>("evecs");
    source->entryIs(EvecEntry(EvecKey(), format));
    Link link(source);
    link.carry();
    EXPECT_EQ(link.copy<EvecStatus>()->entry(EvecKey()).format().value(), 0x40005U);
}

TEST(Replication, OneChangeCostsTheSameInACollectionOfAnySize) {
    const auto cost = [](U32 members) {
        const auto source = lifRequests(members);
        Link link(source);
        link.carry();
        const Ptr<LifAppConfig> config = source->appConfig(app1);
        for (int i = 0; i < 100; ++i) config->reqCountInc(lif(1), 1);
        std::size_t records = 0;
        const int allocations = allocationsOf([&] { records = link.carry(); });
        EXPECT_EQ(records, 1U);
        EXPECT_EQ(link.copy<LifAppConfigDir>()->appConfig(app1)->reqCount(lif(1)), 101U);
        return allocations;
    };
    EXPECT_EQ(cost(2), cost(2000));
}

TEST(Replication, AnObserverOfTheSourceMayFlush) {
    struct Flusher : LifAppConfigDir::NotifieeConst {
        explicit Flusher(const Ptr<LifAppConfigDir>& source) : link(source) { notifierIs(source); }
        void onAppConfig(VtAppId) override { link.carry(); }
        Link link;
    };
    const auto source = lifRequests(2);
    Flusher flusher(source);
    source->appConfigIs(app3);
    EXPECT_EQ(flusher.link.state(), stateOf(source));
    source->appConfigDelAll();
    EXPECT_EQ(flusher.link.state(), stateOf(source));
}

TEST(Replication, AnAdapterKeepsItsEntityAliveAndLeavesNothingBehind) {
    auto source = lifRequests(2);
    const Ptr<LifAppConfig> child = source->appConfig(app1);
    std::optional<Link> first(std::in_place, source);
    std::optional<Link> second(std::in_place, source);
    Link ofChild(child);
    first->carry();
    second->carry();
    ofChild.carry();

    child->reqCountInc(lif(0), 1);
    first.reset();
    source = nullptr;
    child->reqCountInc(lif(0), 1);
    second->carry();
    EXPECT_EQ(second->copy<LifAppConfigDir>()->appConfig(app1)->reqCount(lif(0)), 3U);

    second.reset();
    EXPECT_EQ(child->parent(), nullptr);
    child->reqCountInc(lif(0), 1);
    ofChild.carry();
    EXPECT_EQ(ofChild.copy<LifAppConfig>()->reqCount(lif(0)), 4U);
}

TEST(Replication, AGivenEntityKeepsItsNameAndLosesWhatTheSourceLacks) {
    const auto target = makePtr<LifAppConfigDir>("mine");
    target->appConfigIs(app1)->reqCountIs(lif(9), 9);
    target->appConfigIs(app3);
    Link link(lifRequests(1), target);
    link.carry();

    EXPECT_EQ(link.replica.entity(), target);
    EXPECT_EQ(target->name(), "mine");
    EXPECT_EQ(target->appConfig().size(), 2U);
    EXPECT_FALSE(target->appConfig(app3));
    EXPECT_EQ(target->appConfig(app1)->reqCount().size(), 1U);
    EXPECT_EQ(target->appConfig(app1)->reqCount(lif(0)), 1U);
}

TEST(Replication, AnEntityOfAnotherTypeOrKeyTakesNothingFromTheLog) {
    const Ptr<Mox::Entity> targets[] = {makePtr<LifAppConfig>(app2), makePtr<LifAppStatus>(app1)};
    for (const Ptr<Mox::Entity>& target : targets) {
        SCOPED_TRACE(target->fwkType().name);
        const auto source = makePtr<LifAppConfig>(app1);
        source->reqCountIs(lif(1), 1);
        Link link(source, target);
        EXPECT_THROW(link.carry(), Mox::RangeException);
        EXPECT_EQ(target->version(), 0U);

        source->reqCountIs(lif(2), 2);
        EXPECT_THROW(link.carry(), Mox::RangeException) << "a later flush of the refused log";
        EXPECT_EQ(target->version(), 0U);
    }
}

TEST(Replication, CommonDataAndNullHaveNoAdapter) {
    EXPECT_THROW(Adapter(vorlTunnelCommonSmDataFactory("common")), Mox::RangeException);
    EXPECT_THROW(Adapter(nullptr), Mox::RangeException);
}

/// Fails each allocation of one change in turn, with two adapters attached.
template <class T>
void expectAllOrNothing(const char* what, Ptr<T> (*makeSource)(), std::type_identity_t<void (*)(T&)> change) {
    for (int nth = 0;; ++nth) {
        SCOPED_TRACE(testing::Message() << what << ", allocation " << nth);
        const Ptr<T> source = makeSource();
        Link links[] = {Link(source), Link(source)};
        for (Link& link : links) link.carry();
        const std::string before = stateOf(source);
        const U32 version = source->version();

        const bool failed = failsOnAllocation(nth, [&] { change(*source); });
        if (failed) {
            EXPECT_EQ(stateOf(source), before);
            EXPECT_EQ(source->version(), version);
            change(*source);
        }
        EXPECT_NE(stateOf(source), before);
        for (Link& link : links) {
            link.carry();
            EXPECT_EQ(link.state(), stateOf(source));
        }
        if (!failed) {
            EXPECT_GT(nth, 0) << "no allocation was made to fail";
            return;
        }
    }
}

TEST(Replication, AChangeThatCannotBeTrackedIsNotMade) {
    const auto lifs = +[] { return lifRequests(4); };
    expectAllOrNothing("insert", lifs, [](auto& dir) { dir.appConfig(app1)->reqCountIs(lif(9), 9); });
    expectAllOrNothing("replace", lifs, [](auto& dir) { dir.appConfig(app1)->reqCountIs(lif(0), 9); });
    expectAllOrNothing("increment", lifs, [](auto& dir) { dir.appConfig(app1)->reqCountInc(lif(0), 1); });
    expectAllOrNothing("delete", lifs, [](auto& dir) { dir.appConfig(app1)->reqCountDel(lif(0)); });
    expectAllOrNothing("create a child", lifs, [](auto& dir) { dir.appConfigIs(app3); });
    expectAllOrNothing("delete a child", lifs, [](auto& dir) { dir.appConfigDel(app1); });

    const auto properties = +[] { return makePtr<FapTypeProperties>(); };
    expectAllOrNothing("scalar", properties, [](auto& all) { all.properties(arad)->isemHwSizeIs(1); });
    expectAllOrNothing("object", properties,
                       [](auto& all) { all.propertiesIs(arad, all.properties(jericho)); });
}

/// Flushes with one allocation failing, lets the source move on, and flushes again into the same log. Returns
/// whether the first flush had that many allocations.
bool flushTwice(Link& link, int nth, const std::function<void()>& meanwhile) {
    const auto out = makePtr<Out>();
    const bool failed = failsOnAllocation(nth, [&] { link.adapter.flush(out); });
    meanwhile();
    link.adapter.flush(out);
    applyLog(link.replica, out->bytes());
    return failed;
}

TEST(Replication, AFlushThatFailedCanBeRepeated) {
    for (const bool isFirstFlush : {true, false}) {
        bool failed = true;
        for (int nth = 0; failed; ++nth) {
            const auto source = lifRequests(1);
            Link link(source);
            if (!isFirstFlush) link.carry();
            source->appConfig(app1)->reqCountInc(lif(0), 1);
            source->appConfigDel(app2);
            source->appConfigIs(app2)->reqCountIs(lif(5), 5);
            source->appConfigIs(app3)->reqCountIs(lif(6), 6);

            failed = flushTwice(link, nth, [&] { source->appConfig(app3)->reqCountDelAll(); });
            source->appConfig(app2)->reqCountInc(lif(5), 1);
            link.carry();
            ASSERT_EQ(link.state(), stateOf(source)) << "allocation " << nth;
        }
    }
}

TEST(Replication, AnObjectPutBackAfterAFailedFlushReachesTheReplica) {
    bool failed = true;
    for (int nth = 0; failed; ++nth) {
        const auto source = makePtr<FapTypeProperties>();
        Link link(source);
        link.carry();
        const auto original = source->properties(arad);
        source->propertiesIs(arad, FapTypeProperties::jerichoPropertiesFactory(arad));

        failed = flushTwice(link, nth, [&] { source->propertiesIs(arad, original); });
        ASSERT_EQ(link.state(), stateOf(source)) << "allocation " << nth;
    }
}

}  // namespace
