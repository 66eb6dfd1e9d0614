// Tunnels and their next hops.
#pragma once

#include "Pelno/IpAddr.h"

namespace Fyr {

MOX_VALUE_FUNCTIONS;

MOX_ENUM(TunnelType, tunnelTypeNone = 0, tunnelTypeVxlan = 1, tunnelTypeGre = 2, tunnelTypeIpInIp = 3);

/// The default names no next hop.
class FyrNextHopId {
    // 0 remains an ordinary id.
    MOX_NUMBER(FyrNextHopId, U32, 0xffffffff);
};

// The type is a plain number here, not a TunnelType.
class TunnelKey {
    MOX_VALUE(TunnelKey);
    MOX_ORDERED;
    TunnelKey(Pelno::IpAddr source, Pelno::IpAddr destination, U32 type, U32 vrf, U32 id)
        : source_(source), destination_(destination), type_(type), vrf_(vrf), id_(id) {}

    MOX_STORED(2, Pelno::IpAddr, source, {});
    MOX_STORED(3, Pelno::IpAddr, destination, {});
    MOX_STORED(4, U32, type, 0);
    MOX_STORED(5, U32, vrf, 0);
    MOX_STORED(6, U32, id, 0);

    // Covers all five stored fields, the addresses through their own hashes. Equal keys must hash
    // alike, so nothing but stored fields may enter.
    U32 hash() const { return Mox::hashOf(type_, source_.hash(), destination_.hash(), vrf_, id_); }
};

}  // namespace Fyr
