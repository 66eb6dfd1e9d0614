// What every header of values and entities starts from.
#pragma once

#include "Hardware/Vorl/FapType.h"
#include "Hardware/Vorl/Identifiers.h"
#include "Mox/Value.h"

namespace Hardware::VorlTunnel {

MOX_VALUE_FUNCTIONS;

/// Both the source that the stops of values and entities name, and the encoders' trace facility.
inline constexpr char sourceName[] = "VorlTunnelTypes";

}  // namespace Hardware::VorlTunnel
