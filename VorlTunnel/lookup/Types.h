// The types of lookup/, in the order of registration. Not installed.
#pragma once

#include "VorlTunnel/TypeList.h"
#include "VorlTunnel/lookup/TcamSharingEntities.h"
#include "VorlTunnel/lookup/TcamSharingValues.h"
#include "VorlTunnel/lookup/TunnelEntities.h"
#include "VorlTunnel/lookup/TunnelValues.h"

namespace Hardware::VorlTunnel {

// clang-format off
using LookupTypes = TypeList<
    TcamSharingResult, TcamSharingPolicyId, TcamSharingRequest, TcamSharingResponse, TcamSharingEntry,
    TcamSharingPendingRequest, TcamSharingVlanIdOrDomainResponse, TcamSharingConfig, TcamSharingStatus,
    TunnelTerminationEntry, TunnelTerminationConfig, TunnelTerminationStatus,
    VtepToNhIdMapStatusEntry, VtepToNhIdMapConfig, VtepToNhIdMapStatus>;
// clang-format on

}  // namespace Hardware::VorlTunnel
