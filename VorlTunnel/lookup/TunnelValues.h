// Where tunnels terminate, and the next hop that a VTEP (a tunnel's far end) was given.
#pragma once

#include "Fyr/Tunnel.h"
#include "FyrTypes/TableAddStatus.h"

#include "VorlTunnel/Basics.h"

namespace Hardware::VorlTunnel {

class TunnelTerminationEntry {
    MOX_VALUE(TunnelTerminationEntry);
    MOX_ORDERED;
    TunnelTerminationEntry(Fyr::TunnelType tunnelType, Pelno::IpAddr terminatingIpAddr)
        : tunnelType_(tunnelType), terminatingIpAddr_(terminatingIpAddr) {}

    U32 hash() const { return Mox::hashOf(tunnelType_, terminatingIpAddr_.hash()); }

    MOX_STORED(2, Fyr::TunnelType, tunnelType, {});
    MOX_STORED(3, Pelno::IpAddr, terminatingIpAddr, {});
    MOX_COMPUTED(4, hash);
};

class VtepToNhIdMapStatusEntry {
    MOX_VALUE(VtepToNhIdMapStatusEntry);
    VtepToNhIdMapStatusEntry(Fyr::FyrNextHopId nhId, FyrTypes::TableAddStatus addStatus)
        : nhId_(nhId), addStatus_(addStatus) {}

    MOX_STORED(2, Fyr::FyrNextHopId, nhId, {});
    MOX_STORED(3, FyrTypes::TableAddStatus, addStatus, {});
};

}  // namespace Hardware::VorlTunnel
