// The types of vlanedit/, in the order of registration. Not installed.
#pragma once

#include "VorlTunnel/TypeList.h"
#include "VorlTunnel/vlanedit/EvecEntities.h"
#include "VorlTunnel/vlanedit/EvecValue.h"
#include "VorlTunnel/vlanedit/IvecEntities.h"
#include "VorlTunnel/vlanedit/IvecValues.h"
#include "VorlTunnel/vlanedit/TagEntities.h"
#include "VorlTunnel/vlanedit/TpidValues.h"

namespace Hardware::VorlTunnel {

// clang-format off
using VlanEditTypes = TypeList<
    EveVlanIdSource, EvePcpDeiSource, EvecFormat, EvecValue, EvecKey, EvecEntry, EvecOwner,
    EvecAppConfig, EvecAppConfigDir, EvecStatus,
    IveVlanIdSource, IveVlanPcpDeiSource, AradIvecFormat::TagsToRemoveOption,
    AradIvecFormat, AradIvecKey, AradIvecEntry, AradIhpIvectIndex,
    IvecAppConfig, IvecAppConfigDir, IvecAppStatus, IvecAppStatusDir,
    IvectAppConfig, IvectAppConfigDir, IvectAppStatus, IvectAppStatusDir, HwIvecs,
    TpidVtAppConfigEntry, VcableTpidVtConfigEntry, TpidVtAppConfig, TpidVtAppConfigDir,
    TagPopPushConfig, TagPopPushStatus, TpidRewriteStatus>;
// clang-format on

}  // namespace Hardware::VorlTunnel
