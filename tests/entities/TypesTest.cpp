// Each type of lif/ and eedb/ for what is its own: its names, attribute numbers, handlers and defaults.
#include <gtest/gtest.h>

#include "VorlTunnel/eedb/OutAcEntities.h"
#include "VorlTunnel/lif/FapTypeProperties.h"
#include "VorlTunnel/lif/TapAggNormalFapMask.h"
#include "VorlTunnel/lif/VorlTunnelCommonSmData.h"

#include "TypeChecks.h"

namespace {

// LifAppConfig and LifAppStatus hold maps with the same key type under the same attribute number,
// 259, while both directories hold their children under 258.
TEST(Types, Lif) {
    using Key = const AradLifEntry&;
    // The last two arguments are a value to store and the value expected for a key that is not
    // there: a count of 7 against 0.
    checkMap<is::ReqCount, Key>(perApp<LifAppConfig>("reqCount"), 259, lif(1), 7U, 0U);
    // An absent entry does not read as index 0 here: the expected value is index 0x20000 in bank
    // lifBankMax.
    checkMap<is::LifEntry, Key>(perApp<LifAppStatus>("lifEntry"), 259, lif(1),
                                AradLifIndex(7, lifBankManaged), AradLifIndex(0x20000, lifBankMax));
    checkDirectory<is::AppConfig, LifAppConfig>(named<LifAppConfigDir>({"appConfig"}), 258);
    checkDirectory<is::AppStatus, LifAppStatus>(named<LifAppStatusDir>({"appStatus"}), 258);
}

// Run for the base class and both derived ones, so whatever it expects must hold for all three:
// the same eleven names, numbers 259 to 263 for the sizes, and a start at 0.
template <class T>
void checkProperties(const Ptr<T>& properties) {
    checked(properties, {"fapType", "isemHwSize", "esemHwSize", "evecProfileSize", "lifEntriesPerBank",
                         "tcamEntriesPerBank", "lifBankFromIndex", "lifOffsetFromIndex",
                         "lifDnldIndexToDmaAddr", "lifDnldIndexToLifBank", "lifDnldIndexToLifOffset"});
    EXPECT_EQ(properties->fapType(), Vorl::FapType{9});
    // For a scalar the default comes first and then a different value to set. The new values 1 to
    // 5 differ from one another, so two attributes that share storage or a number can be told
    // apart.
    checkScalar<is::IsemHwSize>(properties, 259, 0U, 1U);
    checkScalar<is::EsemHwSize>(properties, 260, 0U, 2U);
    checkScalar<is::EvecProfileSize>(properties, 261, 0U, 3U);
    checkScalar<is::LifEntriesPerBank>(properties, 262, 0U, 4U);
    checkScalar<is::TcamEntriesPerBank>(properties, 263, 0U, 5U);
}

TEST(Types, FapTypeProperties) {
    using Properties = FapTypeProperties::Properties;
    // A compile-time check, since no object of it is made: `override` is an error unless the base
    // declares each of the five setters virtual with exactly this parameter.
    struct WithOwnSetters : Properties {
        void isemHwSizeIs(U32) override {}
        void esemHwSizeIs(U32) override {}
        void evecProfileSizeIs(U32) override {}
        void lifEntriesPerBankIs(U32) override {}
        void tcamEntriesPerBankIs(U32) override {}
    };

    // The factories are called with a type other than 3 and 4, which a new FapTypeProperties fills
    // itself. Their objects start with sizes of 0, while the stored object for type 3 below starts
    // with an isemHwSize of 32768.
    const Vorl::FapType nine{9};
    checkProperties(Mox::makePtr<Properties>(nine));
    checkProperties<FapTypeProperties::AradProperties>(FapTypeProperties::aradPropertiesFactory(nine));
    checkProperties<FapTypeProperties::JerichoProperties>(FapTypeProperties::jerichoPropertiesFactory(nine));

    const auto all =
        checked(Mox::makePtr<FapTypeProperties>(), {"properties", "initialized", "handleInitialized"});
    // An observer of the base type follows an object of a derived one.
    checkScalar<is::IsemHwSize>(all->properties(Vorl::FapType{3}), 259, 32768U, 1U);
    // A new object already holds members, as the read of type 3 above relies on. They are removed
    // before the map check, which uses type 9 and expects a null pointer for an absent member.
    all->propertiesDelAll();
    checkMap<is::Properties, Vorl::FapType>(all, 258, nine, Mox::makePtr<Properties>(nine),
                                            Ptr<Properties>());
    // This flag starts true, so the value to change it to is false.
    checkScalar<is::Initialized>(all, 259, true, false);
}

// Two classes share one unqualified name, one in Hardware::VorlTunnel and one in the global
// namespace. The leading :: selects the global one, and both must pass the same check of attribute
// 258.
TEST(Types, TapAggregationMasks) {
    using Nested = Hardware::VorlTunnel::TapAggNormalFapMask;
    using Global = ::TapAggNormalFapMask;
    // Without this, one class reached under two names would pass both checks below.
    static_assert(!std::is_same_v<Nested, Global>);
    checkScalar<is::FapMask>(checked<Nested>(Hardware::VorlTunnel::tapAggNormalFapMaskFactory(), {"fapMask"}),
                             258, noFaps, someFaps);
    checkScalar<is::FapMask>(checked<Global>(::tapAggNormalFapMaskFactory(), {"fapMask"}), 258, noFaps,
                             someFaps);
}

TEST(Types, CommonDataAddsNothingToItsBase) {
    using Base = Vorl::CsdHelper::VorlCommonSmData;
    static_assert(std::is_base_of_v<Fyr::FyrCommonSmData, Base>);
    // The observer class is built on the read-only observer of the base, so handlers declared
    // there can be overridden in an observer of the derived type.
    static_assert(std::is_base_of_v<Base::NotifieeConst, VorlTunnelCommonSmData::Notifiee>);

    const Ptr<VorlTunnelCommonSmData> data = vorlTunnelCommonSmDataFactory("data");
    EXPECT_STREQ(data->name().c_str(), "data");
    EXPECT_FALSE(data->moxHasAttrLogInterface());
    std::string names;
    // The qualified call Base::attributeString bypasses any override, so the loop compares the
    // object's own answer with the base's for ids 0 to 299. Each id adds its name and a blank to
    // the text, even where the name is empty.
    for (AttributeId id = 0; id < 300; ++id) {
        EXPECT_EQ(data->attributeString(id), data->Base::attributeString(id));
        names += std::string(data->attributeString(id)) + ' ';
    }
    // The nine names must stand next to each other in this order. A number without a name between
    // them would add a further blank and break the match, so the check also pins consecutive
    // numbers. The names are compared letter by letter, so sppiddToFapPort and
    // fapPortTosystemPhyPortId must keep this spelling.
    EXPECT_PRED_FORMAT2(testing::IsSubstring,
                        "portState intfIdToSppid intfIdToFapPort sppidToIntfId sppiddToFapPort lagToDestId "
                        "lagIdToIntf fapPortToIntfId fapPortTosystemPhyPortId ",
                        names);
}

TEST(Types, OutAc) {
    using Key = const OutAcKey&;
    const OutAcKey key(someFaps, OutAcFormat(5));
    const OutAcEntry entry(key, Vorl::OutAcIndex(7));
    // The entry expected for an absent key carries a key of its own, with no faps and format 0,
    // and not the key that was asked for.
    const OutAcEntry absent(OutAcKey(noFaps, OutAcFormat(0)), Vorl::OutAcIndex(0xffff));
    const auto config = perApp<OutAcAppConfig>("reqCount");
    const auto request = checked(Mox::makePtr<OutAcRequest>(key), {"acKey", "reqCount"});
    EXPECT_EQ(request->acKey(), key);

    // The same attribute name has two shapes: the application's config counts per OutAcKey, and a
    // request for one key counts per application.
    checkMap<is::ReqCount, Key>(config, 259, key, 7U, 0U);
    checkMap<is::ReqCount, VtAppId>(request, 259, app(2), 7U, 0U);
    checkElements<is::AcEntry, Key>(named<OutAcStatus>({"acEntry"}), 258, key, entry, absent);
    checkElements<is::AcEntry, Key>(perApp<OutAcAppStatus>("acEntry"), 259, key, entry, absent);
    checkDirectory<is::AppConfig, OutAcAppConfig>(named<OutAcAppConfigDir>({"appConfig"}), 258);
    checkDirectory<is::AppStatus, OutAcAppStatus>(named<OutAcAppStatusDir>({"appStatus"}), 258);
    checkDirectory<is::AcRequest, OutAcRequest, Key>(named<OutAcConfig>({"acRequest"}), 258, key);

    // The counting methods differ by type and are checked at compile time: LifAppConfig can count
    // up and down, OutAcAppConfig has no decrement, and OutAcRequest has neither.
    static_assert(increments<LifAppConfig, AradLifEntry> && decrements<LifAppConfig, AradLifEntry>);
    static_assert(!decrements<OutAcAppConfig, OutAcKey>);
    static_assert(!increments<OutAcRequest, VtAppId> && !decrements<OutAcRequest, VtAppId>);
    const U32 version = config->version();
    // The result of 5 needs a count that starts at 0, so the map check above has to leave no count
    // for this key.
    EXPECT_EQ(config->reqCountInc(key, 5), 5U);
    // With no decrement, a count is lowered by adding a number that wraps: 0U - 2 is 4294967294,
    // and 5 + 4294967294 is 3 modulo 2^32.
    EXPECT_EQ(config->reqCountInc(key, 0U - 2), 3U);
    // The two increments change the count from 0 to 5 and then to 3, yet the version must stay as
    // it was.
    EXPECT_EQ(config->version(), version);
}

}  // namespace
