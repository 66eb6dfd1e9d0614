// Each type of lookup/ for what is its own: its names, attribute numbers, handlers and defaults.
#include <gtest/gtest.h>

#include "VorlTunnel/lookup/TcamSharingEntities.h"
#include "VorlTunnel/lookup/TunnelEntities.h"

#include "TypeChecks.h"

namespace {

// Each collection is checked with a value to store and with the one that an absent key yields. The
// two must differ, or the checks could not tell a stored value from a missing one.
TEST(Types, TcamSharing) {
    using Key = const TcamSharingRequest&;
    const TcamSharingRequest key(Pelno::IntfId("Ethernet1"), Vorl::FapId(1), Bridging::VlanIdOrNone(2));
    const TcamSharingPolicyId policy(7);
    const TcamSharingPolicyId noPolicy(0);
    checkMap<is::Request, Key>(named<TcamSharingConfig>({"request"}), 258, key, policy, noPolicy);
    // A missing response reads as the default insert state together with policy 0, not as a
    // success.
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
    // A missing hop reads as the largest 32-bit number, since 0 is not its default.
    const Fyr::FyrNextHopId noHop(0xffffffff);
    checkMap<is::Config, Termination>(named<TunnelTerminationConfig>({"config"}), 258, termination, true,
                                      false);
    // Each of these types names a single attribute, which therefore gets number 258, the first one
    // that checkEntity() counts.
    checkMap<is::Status, Termination>(named<TunnelTerminationStatus>({"status"}), 258, termination, status,
                                      noStatus);
    checkMap<is::Config, Vtep>(named<VtepToNhIdMapConfig>({"config"}), 258, vtep, hop, noHop);
    // An entry joins hop and status, so its default combines the defaults of both.
    checkMap<is::Status, Vtep>(named<VtepToNhIdMapStatus>({"status"}), 258, vtep,
                               VtepToNhIdMapStatusEntry(hop, status),
                               VtepToNhIdMapStatusEntry(noHop, noStatus));
}

}  // namespace
