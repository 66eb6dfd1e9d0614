// An entry of the TCAM action table. Parity is the caller's to compute.
#pragma once

#include "VorlTunnel/tables/Table.h"

namespace Hardware {

class TcamActionTable : public Table<TcamActionTable> {
public:
    using Table::Table;

    // clang-format off
    static constexpr Geometry geometry = {.name = "TcamActionTable", .words = 1, .rows = {
      // chip types   variants   entries  arrays  address      block  instances
        {chips::arad, {0},       1024,    24,     0x1810000,   53,    1},
        {{5, 7},      {0},       2048,    24,     0x1a100000,  63,    1},
        {{8, 9},      {0},       1024,    24,     0x1a100000,  63,    1},
        {{10},        {0},       2048,    24,     0x1a100000,  70,    1},
    }};

    //                               chip types      variants offset, width
    VORL_FIELD(U32, action, Action, {chips::arad,    {0},   0, 20},
                                    {chips::jericho, {0},   0, 24});
    VORL_FIELD(U8,  parity, Parity, {chips::arad,    {0},  20,  1});
    // clang-format on
};

}  // namespace Hardware
