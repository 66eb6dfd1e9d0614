// The generation number of a packet processor, which selects the layouts of its tables.
#pragma once

#include "Mox/Basics.h"
#include "Mox/String8.h"

namespace Hardware {

/// Holds any number, as in `ChipType{8}`, and prints in decimal.
enum ChipType : U32 {};

inline std::ostream& operator<<(std::ostream& stream, ChipType chipType) {
    return stream << Mox::format("%u", chipType);
}

}  // namespace Hardware
