// Which family a chip type belongs to.
#pragma once

#include "Hardware/Vorl/FapType.h"
#include "Mox/Stop.h"

namespace Hardware::Vorl {

/// Stops for a chip type that does not exist.
inline FapType chipTypeToFapType(ChipType chipType) {
    if (chipType >= 5 && chipType <= 10) return fapTypeJericho;
    if (chipType >= 2 && chipType <= 4) return fapTypeArad;
    if (chipType == 1) return FapType{1};
    Mox::stop("0 && \"Invalid chipType\"", "VorlLibCommonUtils",
              "Hardware::Vorl::FapType Hardware::Vorl::chipTypeToFapType(Hardware::ChipType)");
}

}  // namespace Hardware::Vorl
