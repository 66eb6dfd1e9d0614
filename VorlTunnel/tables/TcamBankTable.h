// A CPU command for a TCAM bank.
#pragma once

#include "VorlTunnel/tables/Table.h"

namespace Hardware {

class TcamBankTable : public Table<TcamBankTable> {
public:
    using Table::Table;

    // clang-format off
    static constexpr Geometry geometry = {.name = "TcamBankTable", .words = 6, .rows = {
      // chip types   variants   entries  arrays  address      block  instances
        {chips::arad, {0},       26880,   1,      0x1800000,   53,    1},
        {{5, 7},      {0},       65536,   1,      0x1a000000,  63,    1},
        {{8, 9},      {0},       32768,   1,      0x1a000000,  63,    1},
        {{10},        {0},       65536,   1,      0x1a000000,  70,    1},
    }};

    //                                                       chip types      variants offset, width
    VORL_FIELD(U8,  tcamCpuCmdWr, TcamCpuCmdWr,             {chips::arad,    {0},   0,  1},
                                                            {chips::jericho, {0},   0,  2});
    VORL_FIELD(U8,  tcamCpuCmdRd, TcamCpuCmdRd,             {chips::arad,    {0},   1,  1},
                                                            {chips::jericho, {0},   2,  1});
    VORL_FIELD(U8,  tcamCpuCmdCmp, TcamCpuCmdCmp,           {chips::arad,    {0},   2,  1},
                                                            {chips::jericho, {0},   3,  1});
    VORL_FIELD(Raw256, tcamCpuCmdDi, TcamCpuCmdDi,          {chips::arad,    {0},   3, 164},
                                                            {chips::jericho, {0},   4, 164});
    VORL_FIELD(U8,  tcamCpuCmdValid, TcamCpuCmdValid,       {chips::arad,    {0}, 167,  2},
                                                            {chips::jericho, {0}, 168,  2});
    VORL_FIELD(U16, tcamCpuCmdReserved, TcamCpuCmdReserved, {chips::arad,    {0}, 169,  9},
                                                            {chips::jericho, {0}, 170, 10});
    // clang-format on
};

}  // namespace Hardware
