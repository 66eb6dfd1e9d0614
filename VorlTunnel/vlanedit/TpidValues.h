// The TPID (tag protocol identifier) settings of an interface.
#pragma once

#include "Pelno/IntfId.h"

#include "VorlTunnel/Basics.h"

namespace Hardware::VorlTunnel {

class TpidVtAppConfigEntry {
    MOX_VALUE(TpidVtAppConfigEntry);
    explicit TpidVtAppConfigEntry(Pelno::IntfId intf) : intf_(std::move(intf)) {}
    TpidVtAppConfigEntry(Pelno::IntfId intf, Vorl::IntfTpid intfTpid, Vorl::IntfTpidIndex intfTpidIndex = {})
        : intf_(std::move(intf)), intfTpid_(intfTpid), intfTpidIndex_(intfTpidIndex) {}

    MOX_STORED(2, Pelno::IntfId, intf, {});
    MOX_STORED(3, Vorl::IntfTpid, intfTpid, {});
    MOX_STORED(4, Vorl::IntfTpidIndex, intfTpidIndex, {});
};

class VcableTpidVtConfigEntry {
    MOX_VALUE(VcableTpidVtConfigEntry);
    explicit VcableTpidVtConfigEntry(Pelno::IntfId intf) : intf_(std::move(intf)) {}
    VcableTpidVtConfigEntry(Pelno::IntfId intf, Vorl::IntfTpidIndex intfTpidIndex)
        : intf_(std::move(intf)), intfTpidIndex_(intfTpidIndex) {}

    MOX_STORED(2, Pelno::IntfId, intf, {});
    MOX_STORED(3, Vorl::IntfTpidIndex, intfTpidIndex, {});
};

}  // namespace Hardware::VorlTunnel
