// An entry of the EPNI I-SID table. Parity is the caller's to compute.
#pragma once

#include "VorlTunnel/tables/Table.h"

namespace Hardware {

class EpniIsidTable : public Table<EpniIsidTable> {
public:
    using Table::Table;

    // clang-format off
    static constexpr Geometry geometry = {.name = "EpniIsidTable", .words = 1, .rows = {
      // chip types   variants    entries  arrays  address      block  instances
        {chips::arad, anyVariant, 4096,    1,      0x130000,    3,     1},
        {{5, 7},      anyVariant, 32768,   1,      0x150000,    48,    2},
        {{8, 9},      anyVariant, 32768,   1,      0x200000,    48,    1},
        {{10},        anyVariant, 32768,   1,      0x170000,    52,    2},
    }};

    //                               chip types  variants  offset, width
    VORL_FIELD(U32, isid, Isid,     {chips::all, anyVariant,   0, 24});
    VORL_FIELD(U8,  parity, Parity, {chips::all, anyVariant,  24,  1});
    // clang-format on
};

}  // namespace Hardware
