// An entry of the EPNI copy of the ingress VLAN-edit command table.
#pragma once

#include "VorlTunnel/tables/IvecTable.h"

namespace Hardware {

class EpniIvecTable : public IvecTable<EpniIvecTable> {
public:
    using IvecTable::IvecTable;

    // clang-format off
    static constexpr Geometry geometry = {.name = "EpniIvecTable", .words = 1, .rows = {
      // chip types   variants    entries  arrays  address      block  instances
        {chips::arad, anyVariant, 64,      1,      0x2d0000,    3,     1},
        {{5, 7},      anyVariant, 64,      1,      0x2b0000,    48,    2},
        {{8, 9},      anyVariant, 64,      1,      0x2e0000,    48,    1},
        {{10},        anyVariant, 64,      1,      0x250000,    52,    2},
    }};
    // clang-format on
};

}  // namespace Hardware
