// The types of lif/, in the order of registration. Not installed.
#pragma once

#include "VorlTunnel/TypeList.h"
#include "VorlTunnel/lif/AradLifEntry.h"
#include "VorlTunnel/lif/AradLifIndex.h"
#include "VorlTunnel/lif/AradLifViews.h"
#include "VorlTunnel/lif/FapTypeProperties.h"
#include "VorlTunnel/lif/LifEntities.h"
#include "VorlTunnel/lif/TapAggNormalFapMask.h"
#include "VorlTunnel/lif/VorlTunnelCommonSmData.h"

namespace Hardware::VorlTunnel {

// clang-format off
using LifTypes = TypeList<
    LifType, acType, labelLifType, AradLifBank, AradLifIndex, AradLifEntry,
    AradLifAcP2pToAc, AradLifAcMp, AradLifAcP2pToPwe, AradLifPweToP2p, AradLifLabelProtocolOrLsp,
    LifAppConfig, LifAppConfigDir, LifAppStatus, LifAppStatusDir,
    FapTypeProperties::Properties, FapTypeProperties::AradProperties, FapTypeProperties::JerichoProperties,
    FapTypeProperties, VorlTunnelCommonSmData>;

/// Registered last of all: tools expect them at the very end.
using FapMaskTypes = TypeList<TapAggNormalFapMask, ::TapAggNormalFapMask>;
// clang-format on

}  // namespace Hardware::VorlTunnel
