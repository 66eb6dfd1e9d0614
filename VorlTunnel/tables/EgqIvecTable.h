// An entry of the EGQ copy of the ingress VLAN-edit command table.
#pragma once

#include "VorlTunnel/tables/IvecTable.h"

namespace Hardware {

class EgqIvecTable : public IvecTable<EgqIvecTable> {
public:
    using IvecTable::IvecTable;

    // clang-format off
    static constexpr Geometry geometry = {.name = "EgqIvecTable", .words = 1, .rows = {
      // chip types   variants    entries  arrays  address      block  instances
        {chips::arad, anyVariant, 64,      1,      0x600000,    2,     1},
        {{5, 7},      anyVariant, 64,      1,      0x6b0000,    46,    2},
        {{8, 9},      anyVariant, 64,      1,      0x760000,    46,    1},
        {{10},        anyVariant, 64,      1,      0x6c0000,    50,    2},
    }};
    // clang-format on
};

}  // namespace Hardware
