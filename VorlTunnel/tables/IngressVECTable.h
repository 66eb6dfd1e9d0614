// An entry of the ingress VEC selection table, which names the ingress VLAN-edit command for one VLAN-edit
// profile and tag format. Parity is the caller's to compute.
#pragma once

#include "VorlTunnel/tables/Table.h"

namespace Hardware {

class IngressVECTable : public Table<IngressVECTable> {
public:
    using Table::Table;

    // clang-format off
    static constexpr Geometry geometry = {.name = "IngressVECTable", .words = 1, .rows = {
      // chip types   variants    entries  arrays  address      block  instances
        {chips::arad, anyVariant, 256,     1,      0x1150000,   52,    1},
        {{5, 7},      anyVariant, 256,     1,      0x430000,    58,    2},
        {{8, 9},      anyVariant, 256,     1,      0x430000,    58,    1},
        {{10},        anyVariant, 256,     1,      0x430000,    62,    2},
    }};

    //                               chip types      variants  offset, width
    VORL_FIELD(U8,  ivec, Ivec,     {chips::all,     anyVariant,   0,  6});
    VORL_FIELD(U8,  parity, Parity, {chips::arad,    anyVariant,   8,  1},
                                    {chips::jericho, anyVariant,   6,  1});
    // clang-format on
};

}  // namespace Hardware
