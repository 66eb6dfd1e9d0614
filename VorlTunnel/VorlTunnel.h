// Everything that the library offers. Each header below can also be included alone.
#pragma once

#include "Hardware/Vorl/DestinationId.h"
#include "Mox/GenericIf.h"
#include "Mox/Registry.h"
#include "Mox/Replication.h"
#include "VorlLib/VorlLibCommonUtils.h"

#include "VorlTunnel/eedb/EedbValue.h"
#include "VorlTunnel/eedb/OutAcEntities.h"
#include "VorlTunnel/eedb/OutAcValue.h"
#include "VorlTunnel/lif/AradLifEntry.h"
#include "VorlTunnel/lif/AradLifIndex.h"
#include "VorlTunnel/lif/AradLifViews.h"
#include "VorlTunnel/lif/FapTypeProperties.h"
#include "VorlTunnel/lif/LifEntities.h"
#include "VorlTunnel/lif/TapAggNormalFapMask.h"
#include "VorlTunnel/lif/VorlTunnelCommonSmData.h"
#include "VorlTunnel/lookup/TcamSharingEntities.h"
#include "VorlTunnel/lookup/TcamSharingValues.h"
#include "VorlTunnel/lookup/TunnelEntities.h"
#include "VorlTunnel/lookup/TunnelValues.h"
#include "VorlTunnel/tables/AllTables.h"
#include "VorlTunnel/vlanedit/EvecEntities.h"
#include "VorlTunnel/vlanedit/EvecValue.h"
#include "VorlTunnel/vlanedit/IvecEntities.h"
#include "VorlTunnel/vlanedit/IvecValues.h"
#include "VorlTunnel/vlanedit/TagEntities.h"
#include "VorlTunnel/vlanedit/TpidValues.h"

namespace Hardware::VorlTunnel::detail {

/// A program that finds the library's types only by name would use none of its symbols, and a linker that
/// drops unneeded libraries would then leave the registry empty.
[[gnu::used]] inline constexpr Mox::TypeRef keepsLibraryLinked = &Mox::typeOf<LifType>;

}  // namespace Hardware::VorlTunnel::detail
