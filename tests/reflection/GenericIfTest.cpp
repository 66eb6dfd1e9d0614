// Attributes reached by number and by name.
#include <functional>

#include <gtest/gtest.h>

#include "VorlTunnel/eedb/OutAcEntities.h"
#include "VorlTunnel/lif/FapTypeProperties.h"
#include "VorlTunnel/lif/LifEntities.h"
#include "VorlTunnel/lif/VorlTunnelCommonSmData.h"
#include "VorlTunnel/vlanedit/TagEntities.h"

#include "Reflection.h"

namespace {

using namespace Hardware::VorlTunnel;
using Hardware::Vorl::FapType;
using Hardware::Vorl::VtAppId;
using Mox::GenericIf;
using Mox::makePtr;
using Mox::Ptr;
using Mox::RangeException;
using Properties = FapTypeProperties::Properties;

constexpr VtAppId app{2};
constexpr FapType arad{3};
constexpr FapType jericho{4};

// The mask is fixed, so two keys from this helper differ just in their format.
OutAcKey acKey(U64 format) { return {Plovit::Fapmask(1, 0, 0, 0), OutAcFormat(format)}; }

TEST(GenericIf, SetsAScalarThroughItsVirtualSetter) {
    // Makes the virtual call visible: if the generic setter wrote the field directly, 5 would be
    // stored and not 10.
    struct Doubling : FapTypeProperties::AradProperties {
        using AradProperties::AradProperties;
        void esemHwSizeIs(U32 size) override { AradProperties::esemHwSizeIs(2 * size); }
    };
    struct Observer : Properties::NotifieeConst {
        void onEsemHwSize() override { seen.push_back(notifier()->esemHwSize()); }
        std::vector<U32> seen;
    } observer;
    const auto properties = makePtr<Doubling>(arad);
    observer.notifierIs(properties);
    const GenericIf generic(properties);

    generic.attributeIs(260, U32{5});
    // Stores 10 over 10, which neither notifies the observer nor raises the version. With the 6
    // that follows, three calls give two notifications, 10 and 12, and version 2.
    generic.attributeIs("esemHwSize", U32{5});
    generic.attributeIs("esemHwSize", U32{6});

    EXPECT_EQ(observer.seen, (std::vector<U32>{10, 12}));
    EXPECT_EQ(properties->version(), 2U);
    EXPECT_EQ(generic.attribute(260).as<U32>(), 12U);
    EXPECT_EQ(generic.attribute("isemHwSize").as<U32>(), 0U);
}

TEST(GenericIf, SetsReadsAndDeletesMembers) {
    struct Observer : LifAppConfig::NotifieeConst {
        void onReqCount(const AradLifEntry& key) override { seen.push_back(key.dword0()); }
        std::vector<U64> seen;
    } observer;
    const auto config = makePtr<LifAppConfig>(app);
    observer.notifierIs(config);
    const GenericIf generic(config);
    const AradLifEntry first(lifAcMp, 1, 0);
    const AradLifEntry second(lifAcMp, 2, 0);

    generic.memberIs(259, first, U32{7});
    // The same value again has no effect. The steps that count are storing the first member,
    // storing the second, deleting the first and emptying the rest, which gives the keys 1, 2, 1,
    // 2 and version 4.
    generic.memberIs(259, first, U32{7});
    // A count of 0 is still a stored member: it is notified, raises the version and shows up in
    // keys(), although the typed getter also answers 0 for an absent key.
    generic.memberIs("reqCount", second, U32{0});
    EXPECT_EQ(config->reqCount(first), 7U);
    EXPECT_EQ(generic.member("reqCount", first).as<U32>(), 7U);
    EXPECT_EQ(generic.member(259, second).as<U32>(), 0U);

    generic.memberDel(259, first);
    // Deleting a key that is already gone is no error and changes nothing.
    generic.memberDel(259, first);
    // The generic read tells absence from zero: it gives an empty value here, where the typed
    // getter gives 0.
    EXPECT_TRUE(generic.member(259, first).empty());
    ASSERT_EQ(generic.keys(259).size(), 1U);
    EXPECT_EQ(generic.keys(259)[0].as<AradLifEntry>(), second);

    // Emptying notifies per member, so the observer hears key 2 once more.
    generic.memberDelAll("reqCount");
    EXPECT_EQ(config->reqCount().size(), 0U);
    EXPECT_EQ(observer.seen, (std::vector<U64>{1, 2, 1, 2}));
    EXPECT_EQ(config->version(), 4U);
}

TEST(GenericIf, ADirectoryCreatesAndDetachesItsChildren) {
    const auto config = makePtr<OutAcConfig>("config");
    const GenericIf generic(config);
    // Looking up a missing child gives an empty value and must not create the child.
    EXPECT_TRUE(generic.member("acRequest", acKey(1)).empty());
    EXPECT_EQ(config->acRequest().size(), 0U);

    // For a directory a key without a value is enough, because the collection makes the child
    // itself. The version is read after both calls, so the expected 2 is their joint effect.
    generic.memberIs("acRequest", acKey(1));
    generic.memberIs(258, acKey(1));
    const auto child = generic.member(258, acKey(1)).as<Ptr<OutAcRequest>>();
    EXPECT_EQ(child, config->acRequest(acKey(1)));
    EXPECT_EQ(child->parent(), config.get());
    EXPECT_EQ(config->version(), 2U);
    // A child's key is its attribute 0, which also answers to the name fwkKey.
    EXPECT_EQ(GenericIf(child).attribute(0).as<OutAcKey>(), acKey(1));
    EXPECT_EQ(GenericIf(child).attribute("fwkKey").as<OutAcKey>(), acKey(1));

    // `child` still owns a reference, so the object outlives its removal and can be asked for its
    // parent, which is now null.
    generic.memberDel(258, acKey(1));
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(GenericIf, StoresObjectsOfDerivedClassesAndRemovesWithNull) {
    const auto all = makePtr<FapTypeProperties>();
    const GenericIf generic(all);
    // A Jericho object made for the type `arad`: the class of a stored object does not depend on
    // its key.
    const auto replacement = FapTypeProperties::jerichoPropertiesFactory(arad);

    generic.memberIs("properties", arad, replacement);
    EXPECT_EQ(all->properties(arad), replacement);
    EXPECT_EQ(generic.member(258, arad).as<Ptr<FapTypeProperties::JerichoProperties>>(), replacement);
    // The cast goes by the class of the object, not by its key, so asking for AradProperties
    // raises although the key is `arad`.
    EXPECT_THROW(generic.member(258, arad).as<Ptr<FapTypeProperties::AradProperties>>(), RangeException);

    // A null pointer of the right type removes the member. Passing no value at all is misuse and
    // raises, as the table of misuse further down shows.
    generic.memberIs("properties", arad, Ptr<Properties>());
    EXPECT_FALSE(all->properties().contains(arad));
}

TEST(GenericIf, InvokesHandleInitialized) {
    struct Observer : FapTypeProperties::NotifieeConst {
        void onProperties(FapType fapType) override { seen.push_back(fapType); }
        std::vector<FapType> seen;
    } observer;
    const auto all = makePtr<FapTypeProperties>();
    // Sets up two departures from the defaults, a missing member and a changed size, before the
    // observer is attached, so that it hears just what the call does.
    all->propertiesDel(jericho);
    all->properties(arad)->isemHwSizeIs(1);
    observer.notifierIs(all);

    // A function without a result gives an empty value. The call puts back both members, Arad with
    // 32768 and Jericho with 65536, and notifies once for each, Arad first.
    EXPECT_TRUE(GenericIf(all).invoke(260).empty());

    EXPECT_EQ(observer.seen, (std::vector{arad, jericho}));
    EXPECT_EQ(all->properties(arad)->isemHwSize(), 32768U);
    EXPECT_EQ(all->properties(jericho)->isemHwSize(), 65536U);
}

// The lambda sees each object through a pointer to the base class, so differing answers show that
// the call reaches the object's own class. A plain base object answers 0 to all five.
TEST(GenericIf, InvokesTheLifFunctionsOfTheObjectsOwnClass) {
    const auto answers = [](const Ptr<Properties>& properties) {
        const GenericIf generic(properties);
        const AradLifIndex index(40001, lifBankManaged);
        // The bank comes back as U8 and the others as U32, and each must be taken out as such.
        return std::vector<U32>{generic.invoke(264, {index}).as<U8>(),
                                generic.invoke("lifOffsetFromIndex", {index}).as<U32>(),
                                generic.invoke(266, {U32{100}, U32{5}, U32{1000}, U32{16}}).as<U32>(),
                                generic.invoke(267, {U32{5}, U32{9000}}).as<U32>(),
                                generic.invoke(268, {U32{5}, U32{9000}}).as<U32>()};
    };
    const auto all = makePtr<FapTypeProperties>();
    // For Arad the numbers fit together as 4 × 8192 + 7233 = 40001 and 100 + 5 × 1000 × 16 =
    // 80100. Jericho splits the same index differently, into bank 7 and offset 3616.
    EXPECT_EQ(answers(all->properties(arad)), (std::vector<U32>{4, 7233, 80100, 4, 12232}));
    EXPECT_EQ(answers(all->properties(jericho)), (std::vector<U32>{7, 3616, 818532, 7, 1616}));
    EXPECT_EQ(answers(makePtr<Properties>(arad)), (std::vector<U32>{0, 0, 0, 0, 0}));
}

TEST(GenericIf, OnlyReplicatedTypesHaveTheAttributeLogInterface) {
    EXPECT_TRUE(GenericIf(makePtr<LifAppConfig>(app)).attribute(154).as<bool>());
    EXPECT_TRUE(GenericIf(makePtr<FapTypeProperties>()).attribute("moxHasAttrLogInterface").as<bool>());

    const auto common = vorlTunnelCommonSmDataFactory("common");
    // The typed method exists and answers false, while the generic attribute 154 is not there at
    // all and raises.
    EXPECT_FALSE(common->moxHasAttrLogInterface());
    EXPECT_THROW(GenericIf(common).attribute(154), RangeException);
    EXPECT_THROW(GenericIf(makePtr<TpidVtAppConfigDir>()).attribute(154), RangeException);
}

TEST(GenericIf, ReachesTheCountedTypes) {
    struct Observer : TpidVtAppConfig::NotifieeConst {
        void onEntry(Pelno::IntfId) override { ++calls; }
        int calls = 0;
    } observer;
    const auto directory = makePtr<TpidVtAppConfigDir>();
    GenericIf(directory).memberIs(130, app);
    // These types are no entities, so the child is taken out as a pointer to Mox::Notifier, which
    // GenericIf accepts as well.
    const GenericIf child(GenericIf(directory).member("appConfig", app).as<Ptr<Mox::Notifier>>());
    // The application is reachable twice, as the key under 0 and as the constructor argument under
    // 130.
    EXPECT_EQ(child.attribute(0).as<VtAppId>(), app);
    EXPECT_EQ(child.attribute(130).as<VtAppId>(), app);

    // The observer is attached through the typed interface and the entry stored through the
    // generic one, so the single call shows that generic changes notify too.
    observer.notifierIs(directory->appConfig(app));
    const Pelno::IntfId intf("Ethernet1");
    const TpidVtAppConfigEntry entry(intf, Hardware::Vorl::IntfTpid(0x88a8));
    child.memberIs(131, intf, entry);
    EXPECT_EQ(directory->appConfig(app)->entry(intf), entry);
    EXPECT_EQ(observer.calls, 1);

    GenericIf(directory).memberDel(130, app);
    EXPECT_EQ(directory->appConfig().size(), 0U);
}

TEST(GenericIf, MisuseRaisesAndChangesNothing) {
    const auto allProperties = makePtr<FapTypeProperties>();
    const auto directory = makePtr<OutAcAppStatusDir>("directory");
    const OutAcEntry entry(acKey(1), Hardware::Vorl::OutAcIndex(9));
    // Gives the directory a child with one entry, so that a wrongly accepted change has something
    // to alter.
    directory->appStatusIs(app)->acEntryIs(entry);
    const std::vector<Ptr<Mox::Entity>> entities = {allProperties, allProperties->properties(arad), directory,
                                                    directory->appStatus(app)};
    // The names follow the order of `entities`, which the snapshot also walks; a new entity
    // belongs in both.
    const GenericIf all(entities[0]), sizes(entities[1]), dir(entities[2]), status(entities[3]);

    // Every case must raise RangeException. Some are near misses: 2^32 + 259 would be the valid
    // number 259 if cut to 32 bits, and the plain 1 is an int where U32 is required, for values
    // are not converted. Others use a real attribute in the wrong way, such as a scalar as a
    // collection, or pair a key with an entry that carries a different one.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"null object", [] { GenericIf(nullptr).attribute(154); }},
        {"unknown number", [&] { all.attribute(261); }},
        {"number beyond 32 bits", [&] { all.attribute((U64{1} << 32) + 259); }},
        {"unknown name", [&] { all.attributeIs("initialised", false); }},
        {"empty name", [&] { status.attribute(""); }},
        {"key of a type without one", [&] { sizes.attribute(0); }},
        {"int for U32", [&] { sizes.attributeIs(259, 1); }},
        {"nothing for a scalar", [&] { all.attributeIs(259, {}); }},
        {"setting an argument", [&] { sizes.attributeIs("fapType", jericho); }},
        {"setting the key", [&] { status.attributeIs(0, VtAppId{1}); }},
        {"setting the log interface", [&] { status.attributeIs(154, false); }},
        {"reading a function", [&] { all.attribute(260); }},
        {"reading a collection as a scalar", [&] { all.attribute(258); }},
        {"setting a collection as a scalar", [&] { dir.attributeIs(258, app); }},
        {"member of a scalar", [&] { all.memberIs(259, arad, false); }},
        {"emptying a scalar", [&] { all.memberDelAll(259); }},
        {"looking up the wrong key", [&] { all.member(258, U32{3}); }},
        {"deleting the wrong key", [&] { dir.memberDel(258, arad); }},
        {"creating the wrong key", [&] { dir.memberIs(258, arad); }},
        {"child for a directory",
         [&] { dir.memberIs(258, VtAppId{1}, makePtr<OutAcAppStatus>(VtAppId{1})); }},
        {"wrong member", [&] { status.memberIs(259, acKey(2), acKey(2)); }},
        {"element under another key", [&] { status.memberIs(259, acKey(2), entry); }},
        {"object of another class", [&] { all.memberIs(258, arad, directory); }},
        {"nothing for an object", [&] { all.memberIs(258, arad); }},
        {"invoking a scalar", [&] { all.invoke(259); }},
        {"too many arguments", [&] { all.invoke(260, {true}); }},
        {"too few arguments", [&] { sizes.invoke(267, {U32{1}}); }},
        {"wrong last argument",
         [&] {
             // The first argument is right and the second has the wrong width, so checking must go
             // through the whole list before the call.
             sizes.invoke(267, {U32{1}, U64{1}});
         }},
    };

    // The versions are part of the text, so a value that was changed and put back would still be
    // noticed.
    const auto snapshot = [&] {
        std::string text;
        for (const auto& entity : entities) text += stateOf(entity) + std::to_string(entity->version());
        return text;
    };
    const std::string before = snapshot();
    for (const auto& [what, action] : cases) {
        EXPECT_THROW(action(), RangeException) << what;
        // Stops at the first change, because `before` would no longer describe the objects for the
        // cases that follow.
        ASSERT_EQ(snapshot(), before) << what;
    }
}

}  // namespace
