// An entry of the egress VLAN-edit command table: two commands, `entry0` and `entry1`. Chip types 3 to 7
// have narrow commands of 16 bits, the later ones wide commands of 19. Parity is the caller's to compute.
#pragma once

#include "VorlTunnel/tables/Table.h"

namespace Hardware {

class EvecTable : public Table<EvecTable> {
    static constexpr NumberSet narrow{3, 4, 5, 7};
    static constexpr NumberSet wide{8, 9, 10};

public:
    using Table::Table;

    // clang-format off
    static constexpr Geometry geometry = {.name = "EvecTable", .words = 2, .rows = {
      // chip types   variants    entries  arrays  address      block  instances
        {chips::arad, anyVariant, 256,     1,      0x280000,    3,     1},
        {{5, 7},      anyVariant, 512,     1,      0x260000,    48,    2},
        {{8, 9},      anyVariant, 512,     1,      0x250000,    48,    1},
        {{10},        anyVariant, 512,     1,      0x1c0000,    52,    2},
    }};

    //                                                                     chip types  variants  offset, width
    VORL_FIELD(U8,  entry0NTagsToRemove, Entry0NTagsToRemove,             {chips::all, anyVariant,   0,  2});
    VORL_FIELD(U8,  entry0InnerPcpDeiSrc, Entry0InnerPcpDeiSrc,           {chips::all, anyVariant,   2,  2});
    VORL_FIELD(U8,  entry0OuterPcpDeiSrc, Entry0OuterPcpDeiSrc,           {chips::all, anyVariant,   4,  2});
    VORL_FIELD(U8,  entry0InnerVidSrc, Entry0InnerVidSrc,                 {chips::all, anyVariant,   6,  3});
    VORL_FIELD(U8,  entry0OuterVidSrc, Entry0OuterVidSrc,                 {chips::all, anyVariant,   9,  3});
    VORL_FIELD(U8,  entry0InnerTpidIdx, Entry0InnerTpidIdx,               {narrow,     anyVariant,  12,  2},
                                                                          {wide,       anyVariant,  12,  3});
    VORL_FIELD(U8,  entry0OuterTpidIdx, Entry0OuterTpidIdx,               {narrow,     anyVariant,  14,  2},
                                                                          {wide,       anyVariant,  15,  3});
    VORL_FIELD(U8,  entry0MembershipCheckType, Entry0MembershipCheckType, {wide,       anyVariant,  18,  1});

    VORL_FIELD(U8,  entry1NTagsToRemove, Entry1NTagsToRemove,             {narrow,     anyVariant,  16,  2},
                                                                          {wide,       anyVariant,  19,  2});
    VORL_FIELD(U8,  entry1InnerPcpDeiSrc, Entry1InnerPcpDeiSrc,           {narrow,     anyVariant,  18,  2},
                                                                          {wide,       anyVariant,  21,  2});
    VORL_FIELD(U8,  entry1OuterPcpDeiSrc, Entry1OuterPcpDeiSrc,           {narrow,     anyVariant,  20,  2},
                                                                          {wide,       anyVariant,  23,  2});
    VORL_FIELD(U8,  entry1InnerVidSrc, Entry1InnerVidSrc,                 {narrow,     anyVariant,  22,  3},
                                                                          {wide,       anyVariant,  25,  3});
    VORL_FIELD(U8,  entry1OuterVidSrc, Entry1OuterVidSrc,                 {narrow,     anyVariant,  25,  3},
                                                                          {wide,       anyVariant,  28,  3});
    VORL_FIELD(U8,  entry1InnerTpidIdx, Entry1InnerTpidIdx,               {narrow,     anyVariant,  28,  2},
                                                                          {wide,       anyVariant,  31,  3});
    VORL_FIELD(U8,  entry1OuterTpidIdx, Entry1OuterTpidIdx,               {narrow,     anyVariant,  30,  2},
                                                                          {wide,       anyVariant,  34,  3});
    VORL_FIELD(U8,  entry1MembershipCheckType, Entry1MembershipCheckType, {wide,       anyVariant,  37,  1});

    // Both commands as one number.
    VORL_FIELD(U64, evecTableData, EvecTableData,                         {narrow,     anyVariant,   0, 32},
                                                                          {wide,       anyVariant,   0, 38});
    VORL_FIELD(U8,  parity, Parity,                                       {narrow,     anyVariant,  32,  1},
                                                                          {wide,       anyVariant,  38,  2});
    // clang-format on
};

}  // namespace Hardware
