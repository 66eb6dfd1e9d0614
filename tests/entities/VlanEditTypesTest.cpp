// Each type of vlanedit/ for what is its own: its names, attribute numbers, handlers and defaults.
#include <gtest/gtest.h>

#include "VorlTunnel/vlanedit/EvecEntities.h"
#include "VorlTunnel/vlanedit/IvecEntities.h"
#include "VorlTunnel/vlanedit/TagEntities.h"

#include "TypeChecks.h"

namespace {

// The status object has two collections with the same key type, entries under 258 and owners under
// 259, so it is shared by several checks instead of being made anew.
TEST(Types, EgressVlanEdit) {
    using Key = const EvecKey&;
    const EvecKey key(someFaps, Vorl::EvecIndex(5));
    // The key inside an absent entry or owner has no faps and index 1024.
    const EvecKey noKey(noFaps, Vorl::EvecIndex(1024));
    const EvecEntry entry(key, EvecFormat(7));
    const EvecEntry absent(noKey, EvecFormat(0x40000));
    const auto status = named<EvecStatus>({"entry", "owner"});

    checkElements<is::Entry, Key>(perApp<EvecAppConfig>("entry"), 259, key, entry, absent);
    checkDirectory<is::AppConfig, EvecAppConfig>(named<EvecAppConfigDir>({"appConfig"}), 258);
    checkElements<is::Entry, Key>(status, 258, key, entry, absent);
    // Puts an entry under the key that the owner check is about to use. The last line then shows
    // that storing and removing owners leaves the entry of the same key alone.
    status->entryIs(entry);
    checkElements<is::Owner, Key>(status, 259, key, EvecOwner(key, app(2)), EvecOwner(noKey, app(0)));
    EXPECT_EQ(status->entry(key), entry);
}

// Four kinds of application objects are covered, each with its directory, and HwIvecs, which is
// held by name and not by application.
TEST(Types, IngressVlanEdit) {
    using Key = const AradIvecKey&;
    const Vorl::AradIvecIndex index(5, 1);
    // The index expected where nothing is stored is (64, 0), both inside an absent entry and as
    // the value of an absent member of the two Ivect maps.
    const Vorl::AradIvecIndex noIndex(64, 0);
    const AradIvecKey key(someFaps, index);
    const AradIvecEntry entry(key, AradIvecFormat(7));
    const AradIvecEntry absent(AradIvecKey(noFaps, noIndex), AradIvecFormat(0));
    checkElements<is::Entry, Key>(perApp<IvecAppConfig>("entry"), 259, key, entry, absent);
    checkElements<is::Status, Key>(perApp<IvecAppStatus>("status"), 259, key, entry, absent);
    // Neither a key other than the entry's own nor the null selection is refused.
    checkMap<is::HwIvec, Key>(named<HwIvecs>({"hwIvec"}), 258, AradIvecKey(someFaps), entry, absent);
    // The key 256 needs nine bits, so an index narrowed to one byte would turn into 0.
    checkMap<is::Config>(perApp<IvectAppConfig>("config"), 259, AradIhpIvectIndex(256), index, noIndex);
    checkMap<is::Status>(perApp<IvectAppStatus>("status"), 259, AradIhpIvectIndex(9), index, noIndex);

    checkDirectory<is::AppConfig, IvecAppConfig>(named<IvecAppConfigDir>({"appConfig"}), 258);
    checkDirectory<is::AppStatus, IvecAppStatus>(named<IvecAppStatusDir>({"appStatus"}), 258);
    checkDirectory<is::AppConfig, IvectAppConfig>(named<IvectAppConfigDir>({"appConfig"}), 258);
    checkDirectory<is::AppStatus, IvectAppStatus>(named<IvectAppStatusDir>({"appStatus"}), 258);
}

TEST(Types, TagHandling) {
    // Membership is a map to bool: a stored application reads true and an absent one false.
    checkMap<is::App, VtAppId>(named<TagPopPushConfig>({"app"}), 258, app(2), true, false);
    // Both flags start false and are then set to true, unlike the `initialized` flag of
    // FapTypeProperties, which starts true.
    checkScalar<is::Enabled>(named<TagPopPushStatus>({"enabled"}), 258, false, true);
    checkScalar<is::Enabled>(named<TpidRewriteStatus>({"enabled"}), 258, false, true);
}

// Each property stands in a requires-expression of its own, joined by ||, so a single one makes a
// type count as an entity. Were they all in one requires-expression, a type lacking just one of
// them would pass as no entity, and the negated assertion in the test below would prove much less.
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
    // Negating the concept means that neither type derives from Mox::Entity, has a version, name,
    // parent or attributeString, or declares a Notifiee.
    static_assert(!LikeAnEntity<TpidVtAppConfig> && !LikeAnEntity<TpidVtAppConfigDir>);
    const Pelno::IntfId intf("Ethernet1");
    const TpidVtAppConfigEntry entry(intf, Vorl::IntfTpid(0x88a8), Vorl::IntfTpidIndex(1));
    const TpidVtAppConfigEntry absent(Pelno::IntfId(""), Vorl::IntfTpid(0x8100), Vorl::IntfTpidIndex(4));
    const auto config = Mox::makePtr<TpidVtAppConfig>(app(3));
    // The application passed to the constructor can be read back. It is no element of the
    // collection checked next.
    EXPECT_EQ(config->app(), app(3));
    // These types number their attributes from 130, not from 258 as the entities above do: the
    // entries are 131 and the children of the directory 130.
    checkElements<is::Entry, Pelno::IntfId>(config, 131, intf, entry, absent);
    checkDirectory<is::AppConfig, TpidVtAppConfig>(Mox::makePtr<TpidVtAppConfigDir>(), 130);
}

}  // namespace
