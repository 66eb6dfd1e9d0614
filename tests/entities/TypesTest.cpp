// Each type for what is its own: its names, attribute numbers, handlers and defaults.
#include <gtest/gtest.h>

#include "VorlTunnel/eedb/OutAcEntities.h"
#include "VorlTunnel/lif/FapTypeProperties.h"
#include "VorlTunnel/lif/TapAggNormalFapMask.h"
#include "VorlTunnel/lif/VorlTunnelCommonSmData.h"
#include "VorlTunnel/lookup/TcamSharingEntities.h"
#include "VorlTunnel/lookup/TunnelEntities.h"
#include "VorlTunnel/vlanedit/EvecEntities.h"
#include "VorlTunnel/vlanedit/IvecEntities.h"
#include "VorlTunnel/vlanedit/TagEntities.h"

#include "Watchers.h"

namespace {

using namespace Hardware::VorlTunnel;
namespace Vorl = Hardware::Vorl;
using Mox::AttributeId;
using Mox::Ptr;

/// Every handler under test throws, so that its attribute's number comes back as an exception.
template <class T>
struct Thrower : T::NotifieeConst {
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
[[gnu::noinline]] void expect(bool holds, const char* what, AttributeId id, const Mox::Notifier& object) {
    EXPECT_TRUE(holds) << what << " fails for attribute " << id << " of " << object.fwkType().name;
}
#define CHECK(...) expect(__VA_ARGS__, #__VA_ARGS__, id, object)

template <class Names, class T, class Value>
void checkScalar(const Ptr<T>& pointer, AttributeId id, const Value& initial, const Value& other) {
    T& object = *pointer;
    static_assert(std::is_same_v<decltype(Names::get(object)), Value>);
    typename Names::template Observer<T> observer;
    observer.notifierIs(pointer);
    CHECK(Names::get(object) == initial);
    Names::set(object, other);
    CHECK(Names::get(object) == other);
    CHECK(observer.exceptions == Ids{id});
}

/// `arguments` are those of the setter, and `isStored` knows what they make it store.
template <class Names, class KeyParameter, class T, class Value>
void checkCollection(T& object, AttributeId id, KeyParameter key, const Value& absent, auto isStored,
                     const auto&... arguments) {
    static_assert(std::is_same_v<decltype(Names::del(object, key)), Value>);
    typename Names::template Observer<T, KeyParameter> observer;
    observer.expected = key;
    observer.notifierIs(&object);
    const auto& map = Names::map(object);

    CHECK(map.size() == 0);
    CHECK(Names::get(object, key) == absent);
    CHECK(Names::del(object, key) == absent);
    CHECK(Names::del(object, map.end()) == absent);

    Names::set(object, arguments...);
    CHECK(isStored(Names::get(object, key)));
    CHECK(isStored(Names::del(object, key)));
    Names::insert(object, arguments...);
    CHECK(isStored(Names::del(object, map.begin())));
    Names::insert(object, arguments...);
    Names::delAll(object);
    CHECK(map.size() == 0);
    Names::notify(object, key);
    CHECK(observer.exceptions == Ids(5, id));
}

template <class Names, class KeyParameter, class T, class Value>
void checkMap(const Ptr<T>& object, AttributeId id, KeyParameter key, const Value& value,
              const Value& absent) {
    static_assert(
        std::is_same_v<decltype(Names::insert(*object, key, value)), Ptr<typename Names::template Node<T>>>);
    const auto isStored = [&](const Value& found) { return found == value; };
    checkCollection<Names, KeyParameter>(*object, id, key, absent, isStored, key, value);
}

template <class Names, class KeyParameter, class T, class Value>
void checkElements(const Ptr<T>& object, AttributeId id, KeyParameter key, const Value& value,
                   const Value& absent) {
    static_assert(
        std::is_same_v<decltype(Names::insert(*object, value)), Ptr<typename Names::template Node<T>>>);
    const auto isStored = [&](const Value& found) { return found == value; };
    checkCollection<Names, KeyParameter>(*object, id, key, absent, isStored, value);
}

template <class Names, class Child, class KeyParameter = VtAppId, class T>
void checkDirectory(const Ptr<T>& pointer, AttributeId id, std::type_identity_t<KeyParameter> key = app(2)) {
    T& object = *pointer;
    const auto isStored = [&](const Ptr<Child>& child) { return child && child->fwkKey() == key; };
    checkCollection<Names, KeyParameter>(object, id, key, Ptr<Child>(), isStored, key);

    const Ptr<Child> child = Names::set(object, key);
    if constexpr (std::is_base_of_v<Mox::Entity, Child>) {
        CHECK(child->parent() == &object && child->parentAttrId() == id);
    }
}

using Texts = std::initializer_list<const char*>;

void checkEntity(const Mox::Entity& entity, const char* name, Texts attributes) {
    SCOPED_TRACE(std::string(entity.fwkType().name));
    EXPECT_STREQ(entity.name().c_str(), name);
    EXPECT_EQ(entity.parent(), nullptr);
    EXPECT_TRUE(entity.moxHasAttrLogInterface());
    AttributeId id = 258;
    for (const char* attribute : attributes) EXPECT_STREQ(entity.attributeString(id++).c_str(), attribute);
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
    static_assert(!requires(T entity) { entity.appIs(app(3)); });
    const auto entity = Mox::makePtr<T>(app(3));
    expect(entity->app() == app(3), "app()", 258, *entity);
    return checked(entity, {"app", collection});
}

template <class T, class Key>
constexpr bool increments = requires(T entity, Key key) {
    entity.reqCountInc(key, 1U);
};
template <class T, class Key>
constexpr bool decrements = requires(T entity, Key key) {
    entity.reqCountDec(key, 1U);
};

const Plovit::Fapmask noFaps(0, 0, 0, 0);
const Plovit::Fapmask someFaps(1, 2, 3, 4);

TEST(Types, Lif) {
    using Key = const AradLifEntry&;
    checkMap<is::ReqCount, Key>(perApp<LifAppConfig>("reqCount"), 259, lif(1), 7U, 0U);
    checkMap<is::LifEntry, Key>(perApp<LifAppStatus>("lifEntry"), 259, lif(1),
                                AradLifIndex(7, lifBankManaged), AradLifIndex(0x20000, lifBankMax));
    checkDirectory<is::AppConfig, LifAppConfig>(named<LifAppConfigDir>({"appConfig"}), 258);
    checkDirectory<is::AppStatus, LifAppStatus>(named<LifAppStatusDir>({"appStatus"}), 258);
}

template <class T>
void checkProperties(const Ptr<T>& properties) {
    checked(properties, {"fapType", "isemHwSize", "esemHwSize", "evecProfileSize", "lifEntriesPerBank",
                         "tcamEntriesPerBank", "lifBankFromIndex", "lifOffsetFromIndex",
                         "lifDnldIndexToDmaAddr", "lifDnldIndexToLifBank", "lifDnldIndexToLifOffset"});
    EXPECT_EQ(properties->fapType(), Vorl::FapType{9});
    checkScalar<is::IsemHwSize>(properties, 259, 0U, 1U);
    checkScalar<is::EsemHwSize>(properties, 260, 0U, 2U);
    checkScalar<is::EvecProfileSize>(properties, 261, 0U, 3U);
    checkScalar<is::LifEntriesPerBank>(properties, 262, 0U, 4U);
    checkScalar<is::TcamEntriesPerBank>(properties, 263, 0U, 5U);
}

TEST(Types, FapTypeProperties) {
    using Properties = FapTypeProperties::Properties;
    struct WithOwnSetters : Properties {
        void isemHwSizeIs(U32) override {}
        void esemHwSizeIs(U32) override {}
        void evecProfileSizeIs(U32) override {}
        void lifEntriesPerBankIs(U32) override {}
        void tcamEntriesPerBankIs(U32) override {}
    };

    const Vorl::FapType nine{9};
    checkProperties(Mox::makePtr<Properties>(nine));
    checkProperties<FapTypeProperties::AradProperties>(FapTypeProperties::aradPropertiesFactory(nine));
    checkProperties<FapTypeProperties::JerichoProperties>(FapTypeProperties::jerichoPropertiesFactory(nine));

    const auto all =
        checked(Mox::makePtr<FapTypeProperties>(), {"properties", "initialized", "handleInitialized"});
    // An observer of the base type follows an object of a derived one.
    checkScalar<is::IsemHwSize>(all->properties(Vorl::FapType{3}), 259, 32768U, 1U);
    all->propertiesDelAll();
    checkMap<is::Properties, Vorl::FapType>(all, 258, nine, Mox::makePtr<Properties>(nine),
                                            Ptr<Properties>());
    checkScalar<is::Initialized>(all, 259, true, false);
}

TEST(Types, TapAggregationMasks) {
    using Nested = Hardware::VorlTunnel::TapAggNormalFapMask;
    using Global = ::TapAggNormalFapMask;
    static_assert(!std::is_same_v<Nested, Global>);
    checkScalar<is::FapMask>(checked<Nested>(Hardware::VorlTunnel::tapAggNormalFapMaskFactory(), {"fapMask"}),
                             258, noFaps, someFaps);
    checkScalar<is::FapMask>(checked<Global>(::tapAggNormalFapMaskFactory(), {"fapMask"}), 258, noFaps,
                             someFaps);
}

TEST(Types, CommonDataAddsNothingToItsBase) {
    using Base = Vorl::CsdHelper::VorlCommonSmData;
    static_assert(std::is_base_of_v<Fyr::FyrCommonSmData, Base>);
    static_assert(std::is_base_of_v<Base::NotifieeConst, VorlTunnelCommonSmData::Notifiee>);

    const Ptr<VorlTunnelCommonSmData> data = vorlTunnelCommonSmDataFactory("data");
    EXPECT_STREQ(data->name().c_str(), "data");
    EXPECT_FALSE(data->moxHasAttrLogInterface());
    std::string names;
    for (AttributeId id = 0; id < 300; ++id) {
        EXPECT_EQ(data->attributeString(id), data->Base::attributeString(id));
        names += std::string(data->attributeString(id)) + ' ';
    }
    EXPECT_PRED_FORMAT2(testing::IsSubstring,
                        "portState intfIdToSppid intfIdToFapPort sppidToIntfId sppiddToFapPort lagToDestId "
                        "lagIdToIntf fapPortToIntfId fapPortTosystemPhyPortId ",
                        names);
}

TEST(Types, OutAc) {
    using Key = const OutAcKey&;
    const OutAcKey key(someFaps, OutAcFormat(5));
    const OutAcEntry entry(key, Vorl::OutAcIndex(7));
    const OutAcEntry absent(OutAcKey(noFaps, OutAcFormat(0)), Vorl::OutAcIndex(0xffff));
    const auto config = perApp<OutAcAppConfig>("reqCount");
    const auto request = checked(Mox::makePtr<OutAcRequest>(key), {"acKey", "reqCount"});
    EXPECT_EQ(request->acKey(), key);

    checkMap<is::ReqCount, Key>(config, 259, key, 7U, 0U);
    checkMap<is::ReqCount, VtAppId>(request, 259, app(2), 7U, 0U);
    checkElements<is::AcEntry, Key>(named<OutAcStatus>({"acEntry"}), 258, key, entry, absent);
    checkElements<is::AcEntry, Key>(perApp<OutAcAppStatus>("acEntry"), 259, key, entry, absent);
    checkDirectory<is::AppConfig, OutAcAppConfig>(named<OutAcAppConfigDir>({"appConfig"}), 258);
    checkDirectory<is::AppStatus, OutAcAppStatus>(named<OutAcAppStatusDir>({"appStatus"}), 258);
    checkDirectory<is::AcRequest, OutAcRequest, Key>(named<OutAcConfig>({"acRequest"}), 258, key);

    static_assert(increments<LifAppConfig, AradLifEntry> && decrements<LifAppConfig, AradLifEntry>);
    static_assert(!decrements<OutAcAppConfig, OutAcKey>);
    static_assert(!increments<OutAcRequest, VtAppId> && !decrements<OutAcRequest, VtAppId>);
    const U32 version = config->version();
    EXPECT_EQ(config->reqCountInc(key, 5), 5U);
    EXPECT_EQ(config->reqCountInc(key, 0U - 2), 3U);
    EXPECT_EQ(config->version(), version);
}

TEST(Types, EgressVlanEdit) {
    using Key = const EvecKey&;
    const EvecKey key(someFaps, Vorl::EvecIndex(5));
    const EvecKey noKey(noFaps, Vorl::EvecIndex(1024));
    const EvecEntry entry(key, EvecFormat(7));
    const EvecEntry absent(noKey, EvecFormat(0x40000));
    const auto status = named<EvecStatus>({"entry", "owner"});

    checkElements<is::Entry, Key>(perApp<EvecAppConfig>("entry"), 259, key, entry, absent);
    checkDirectory<is::AppConfig, EvecAppConfig>(named<EvecAppConfigDir>({"appConfig"}), 258);
    checkElements<is::Entry, Key>(status, 258, key, entry, absent);
    status->entryIs(entry);
    checkElements<is::Owner, Key>(status, 259, key, EvecOwner(key, app(2)), EvecOwner(noKey, app(0)));
    EXPECT_EQ(status->entry(key), entry);
}

TEST(Types, IngressVlanEdit) {
    using Key = const AradIvecKey&;
    const Vorl::AradIvecIndex index(5, 1);
    const Vorl::AradIvecIndex noIndex(64, 0);
    const AradIvecKey key(someFaps, index);
    const AradIvecEntry entry(key, AradIvecFormat(7));
    const AradIvecEntry absent(AradIvecKey(noFaps, noIndex), AradIvecFormat(0));
    checkElements<is::Entry, Key>(perApp<IvecAppConfig>("entry"), 259, key, entry, absent);
    checkElements<is::Status, Key>(perApp<IvecAppStatus>("status"), 259, key, entry, absent);
    // Neither a key other than the entry's own nor the null selection is refused.
    checkMap<is::HwIvec, Key>(named<HwIvecs>({"hwIvec"}), 258, AradIvecKey(someFaps), entry, absent);
    checkMap<is::Config>(perApp<IvectAppConfig>("config"), 259, AradIhpIvectIndex(256), index, noIndex);
    checkMap<is::Status>(perApp<IvectAppStatus>("status"), 259, AradIhpIvectIndex(9), index, noIndex);

    checkDirectory<is::AppConfig, IvecAppConfig>(named<IvecAppConfigDir>({"appConfig"}), 258);
    checkDirectory<is::AppStatus, IvecAppStatus>(named<IvecAppStatusDir>({"appStatus"}), 258);
    checkDirectory<is::AppConfig, IvectAppConfig>(named<IvectAppConfigDir>({"appConfig"}), 258);
    checkDirectory<is::AppStatus, IvectAppStatus>(named<IvectAppStatusDir>({"appStatus"}), 258);
}

TEST(Types, TagHandling) {
    checkMap<is::App, VtAppId>(named<TagPopPushConfig>({"app"}), 258, app(2), true, false);
    checkScalar<is::Enabled>(named<TagPopPushStatus>({"enabled"}), 258, false, true);
    checkScalar<is::Enabled>(named<TpidRewriteStatus>({"enabled"}), 258, false, true);
}

template <class T>
concept LikeAnEntity = std::is_base_of_v<Mox::Entity, T> || requires(T t) {
    t.version();
} || requires(T t) {
    t.name();
} || requires(T t) {
    t.parent();
} || requires(T t) {
    t.attributeString(130);
} || requires {
    typename T::Notifiee;
};

TEST(Types, TpidsAreCountedButNoEntities) {
    static_assert(!LikeAnEntity<TpidVtAppConfig> && !LikeAnEntity<TpidVtAppConfigDir>);
    const Pelno::IntfId intf("Ethernet1");
    const TpidVtAppConfigEntry entry(intf, Vorl::IntfTpid(0x88a8), Vorl::IntfTpidIndex(1));
    const TpidVtAppConfigEntry absent(Pelno::IntfId(""), Vorl::IntfTpid(0x8100), Vorl::IntfTpidIndex(4));
    const auto config = Mox::makePtr<TpidVtAppConfig>(app(3));
    EXPECT_EQ(config->app(), app(3));
    checkElements<is::Entry, Pelno::IntfId>(config, 131, intf, entry, absent);
    checkDirectory<is::AppConfig, TpidVtAppConfig>(Mox::makePtr<TpidVtAppConfigDir>(), 130);
}

TEST(Types, TcamSharing) {
    using Key = const TcamSharingRequest&;
    const TcamSharingRequest key(Pelno::IntfId("Ethernet1"), Vorl::FapId(1), Bridging::VlanIdOrNone(2));
    const TcamSharingPolicyId policy(7);
    const TcamSharingPolicyId noPolicy(0);
    checkMap<is::Request, Key>(named<TcamSharingConfig>({"request"}), 258, key, policy, noPolicy);
    checkMap<is::Response, Key>(named<TcamSharingStatus>({"response"}), 258, key,
                                TcamSharingResponse(tcamSharingInsertSuccess, policy),
                                TcamSharingResponse(tcamSharingInsertDefault, noPolicy));
}

TEST(Types, Tunnels) {
    using Termination = const TunnelTerminationEntry&;
    using Vtep = const Fyr::TunnelKey&;
    const TunnelTerminationEntry termination(Fyr::TunnelType{1}, Pelno::IpAddr(0x0a000001));
    const Fyr::TunnelKey vtep(Pelno::IpAddr(1), Pelno::IpAddr(2), 3, 4, 5);
    const FyrTypes::TableAddStatus status{2};
    const FyrTypes::TableAddStatus noStatus{0};
    const Fyr::FyrNextHopId hop(7);
    const Fyr::FyrNextHopId noHop(0xffffffff);
    checkMap<is::Config, Termination>(named<TunnelTerminationConfig>({"config"}), 258, termination, true,
                                      false);
    checkMap<is::Status, Termination>(named<TunnelTerminationStatus>({"status"}), 258, termination, status,
                                      noStatus);
    checkMap<is::Config, Vtep>(named<VtepToNhIdMapConfig>({"config"}), 258, vtep, hop, noHop);
    checkMap<is::Status, Vtep>(named<VtepToNhIdMapStatus>({"status"}), 258, vtep,
                               VtepToNhIdMapStatusEntry(hop, status),
                               VtepToNhIdMapStatusEntry(noHop, noStatus));
}

}  // namespace
