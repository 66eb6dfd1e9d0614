// The agents' common state-machine data under this library's own type name. It is not replicated.
#pragma once

#include "Hardware/Vorl/CsdHelper/VorlCommonSmData.h"

namespace Hardware::VorlTunnel {

class VorlTunnelCommonSmData : public Vorl::CsdHelper::VorlCommonSmData {
    MOX_LOCAL_ENTITY(VorlTunnelCommonSmData, Vorl::CsdHelper::VorlCommonSmData);
    explicit VorlTunnelCommonSmData(const Mox::Name& name) : VorlCommonSmData(name) {}
};

inline Mox::Ptr<VorlTunnelCommonSmData> vorlTunnelCommonSmDataFactory(const Mox::Name& name) {
    return Mox::makePtr<VorlTunnelCommonSmData>(name);
}

}  // namespace Hardware::VorlTunnel
