// The types of eedb/, in the order of registration. Not installed.
#pragma once

#include "VorlTunnel/TypeList.h"
#include "VorlTunnel/eedb/EedbValue.h"
#include "VorlTunnel/eedb/OutAcEntities.h"
#include "VorlTunnel/eedb/OutAcValue.h"

namespace Hardware::VorlTunnel {

// clang-format off
using EedbTypes = TypeList<
    EedbFormat, EedbValue, EedbAcConstants, OutAcFormat, OutAcValue, OutAcKey, OutAcEntry,
    OutAcAppConfig, OutAcAppConfigDir, OutAcRequest, OutAcConfig, OutAcStatus, OutAcAppStatus, OutAcAppStatusDir>;
// clang-format on

}  // namespace Hardware::VorlTunnel
