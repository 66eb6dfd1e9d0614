// The generation number of a packet processor, which selects the layouts of its tables.
#pragma once

#include "Mox/Basics.h"

namespace Hardware {

/// Holds any number, as in `ChipType{8}`, and prints in decimal.
enum ChipType : U32 {};

}  // namespace Hardware
