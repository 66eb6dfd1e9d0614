// The family of a packet processor.
#pragma once

#include "Hardware/ChipType.h"
#include "Mox/Value.h"

namespace Hardware {

MOX_VALUE_FUNCTIONS;

namespace Vorl {

MOX_VALUE_FUNCTIONS;

/// Holds any number, and prints in decimal.
enum FapType : U32 { fapTypeArad = 3, fapTypeJericho = 4 };

inline std::ostream& operator<<(std::ostream& stream, FapType fapType) {
    return stream << Mox::format("%u", fapType);
}

}  // namespace Vorl
}  // namespace Hardware
