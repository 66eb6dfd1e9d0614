// A VLAN id, or 0 for none.
#pragma once

#include "Mox/Value.h"

namespace Bridging {

MOX_VALUE_FUNCTIONS;

class VlanIdOrNone {
    MOX_NUMBER(VlanIdOrNone, U16, 0);

    static constexpr Mox::Range range{4094, "VlanIdOrNone::value > 4094 not allowed"};
};

}  // namespace Bridging
