// A management request for the egress exact-match table. Chip type 10 has a pair of them, variants 0 and 1.
#pragma once

#include "VorlTunnel/tables/Table.h"

namespace Hardware {

class EsemMgmtReq : public Table<EsemMgmtReq> {
public:
    using Table::Table;

    // clang-format off
    static constexpr Geometry geometry = {.name = "EsemMgmtReq", .words = 3, .rows = {
      // chip types    variants   entries  arrays  address      block  instances
        {chips::arad,  {0},       1,       1,      0x7a0000,    3,     1},
        {{5, 7, 8, 9}, {0},       1,       1,      0x7a0000,    52,    1},
        {{10},         {0},       1,       1,      0x7a0000,    56,    1},
        {{10},         {1},       1,       1,      0x7c0000,    56,    1},
    }};

    //                                                         chip types          variants offset, width
    VORL_FIELD(U8,  esemType, EsemType,                       {{3, 4, 5, 7, 8, 9}, {0},      0,  3},
                                                              {{10},               {0, 1},   0,  3});
    VORL_FIELD(U8,  esemStamp, EsemStamp,                     {{3, 4, 5, 7, 8, 9}, {0},      3,  8});
    VORL_FIELD(U64, esemKey, EsemKey,                         {chips::arad,        {0},     11, 37},
                                                              {{5, 7, 8, 9},       {0},     11, 40},
                                                              {{10},               {0, 1},  11, 40});
    VORL_FIELD(U32, esemPayload, EsemPayload,                 {chips::arad,        {0},     48, 16},
                                                              {{5, 7, 8, 9},       {0},     51, 17},
                                                              {{10},               {0, 1},  51, 17});
    // The reserved-low area, then its three parts.
    VORL_FIELD(U8,  esemReservedLow, EsemReservedLow,         {chips::arad,        {0},     64,  4},
                                                              {{5, 7, 8, 9},       {0},     68,  5});
    VORL_FIELD(U8,  esemAgeStatus, EsemAgeStatus,             {chips::arad,        {0},     64,  2},
                                                              {{5, 7, 8, 9},       {0},     68,  3});
    VORL_FIELD(U8,  esemSelf, EsemSelf,                       {chips::arad,        {0},     66,  1},
                                                              {{5, 7, 8, 9},       {0},     71,  1});
    VORL_FIELD(U8,  esemRefreshedByDsp, EsemRefreshedByDsp,   {chips::arad,        {0},     67,  1},
                                                              {{5, 7, 8, 9},       {0},     72,  1});

    // Parts of the key.
    VORL_FIELD(U16, esemKeyCvid, EsemKeyCvid,                 {{3, 4, 5, 7, 8, 9}, {0},     11, 12},
                                                              {{10},               {0, 1},  11, 12});
    VORL_FIELD(U16, esemKeyVsi, EsemKeyVsi,                   {{3, 4, 5, 7, 8, 9}, {0},     23, 16},
                                                              {{10},               {0, 1},  23, 16});
    VORL_FIELD(U16, esemKeyVd, EsemKeyVd,                     {chips::arad,        {0},     39,  8},
                                                              {{5, 7, 8, 9},       {0},     39,  9},
                                                              {{10},               {0, 1},  39,  9});
    VORL_FIELD(U8,  esemKeyDbId, EsemKeyDbId,                 {chips::arad,        {0},     47,  1},
                                                              {{5, 7, 8, 9},       {0},     48,  1},
                                                              {{10},               {0, 1},  48,  1});

    // Each request of the pair under names of its own.
    VORL_FIELD(U8,  esem0Type, Esem0Type,                     {{10},               {0},      0,  3});
    VORL_FIELD(U8,  esem0Stamp, Esem0Stamp,                   {{10},               {0},      3,  8});
    VORL_FIELD(U64, esem0Key, Esem0Key,                       {{10},               {0},     11, 40});
    VORL_FIELD(U32, esem0Payload, Esem0Payload,               {{10},               {0},     51, 17});
    VORL_FIELD(U8,  esem0ReservedLow, Esem0ReservedLow,       {{10},               {0},     68,  5});
    VORL_FIELD(U8,  esem0AgeStatus, Esem0AgeStatus,           {{10},               {0},     68,  3});
    VORL_FIELD(U8,  esem0Self, Esem0Self,                     {{10},               {0},     71,  1});
    VORL_FIELD(U8,  esem0RefreshedByDsp, Esem0RefreshedByDsp, {{10},               {0},     72,  1});

    VORL_FIELD(U8,  esem1Type, Esem1Type,                     {{10},               {1},      0,  3});
    VORL_FIELD(U8,  esem1Stamp, Esem1Stamp,                   {{10},               {1},      3,  8});
    VORL_FIELD(U64, esem1Key, Esem1Key,                       {{10},               {1},     11, 40});
    VORL_FIELD(U32, esem1Payload, Esem1Payload,               {{10},               {1},     51, 17});
    VORL_FIELD(U8,  esem1ReservedLow, Esem1ReservedLow,       {{10},               {1},     68,  5});
    VORL_FIELD(U8,  esem1AgeStatus, Esem1AgeStatus,           {{10},               {1},     68,  3});
    VORL_FIELD(U8,  esem1Self, Esem1Self,                     {{10},               {1},     71,  1});
    VORL_FIELD(U8,  esem1RefreshedByDsp, Esem1RefreshedByDsp, {{10},               {1},     72,  1});
    // clang-format on
};

}  // namespace Hardware
