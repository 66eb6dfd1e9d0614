// A management request for the ingress exact-match table.
#pragma once

#include "VorlTunnel/tables/Table.h"

namespace Hardware {

class IsemMgmtReq : public Table<IsemMgmtReq> {
public:
    using Table::Table;

    // clang-format off
    static constexpr Geometry geometry = {.name = "IsemMgmtReq", .words = 3, .rows = {
      // chip types   variants   entries  arrays  address      block  instances
        {chips::arad, {0},       1,       1,      0x480000,    52,    1},
        {{5, 7},      {0},       1,       1,      0x1000000,   60,    2},
        {{8, 9},      {0},       1,       1,      0x1000000,   64,    1},
        {{10},        {0},       1,       1,      0x1000000,   64,    2},
    }};

    //                                                                 chip types      variants offset, width
    VORL_FIELD(U8,  isemType, IsemType,                               {chips::all,     {0},   0,  3});
    VORL_FIELD(U8,  isemStamp, IsemStamp,                             {chips::jericho, {0},   3,  8});
    VORL_FIELD(U64, isemKey, IsemKey,                                 {chips::arad,    {0},  11, 41},
                                                                      {chips::jericho, {0},  11, 50});
    VORL_FIELD(U32, isemPayload, IsemPayload,                         {chips::arad,    {0},  52, 16},
                                                                      {{5, 7, 10},     {0},  61, 17},
                                                                      {{8, 9},         {0},  61, 16});
    // The reserved-low area, then its three parts.
    VORL_FIELD(U8,  isemReservedLow, IsemReservedLow,                 {{5, 7, 10},     {0},  78,  5},
                                                                      {{8, 9},         {0},  77,  5});
    VORL_FIELD(U8,  isemAgeStatus, IsemAgeStatus,                     {{5, 7, 10},     {0},  78,  3},
                                                                      {{8, 9},         {0},  77,  3});
    VORL_FIELD(U8,  isemSelf, IsemSelf,                               {{5, 7, 10},     {0},  81,  1},
                                                                      {{8, 9},         {0},  80,  1});
    VORL_FIELD(U8,  isemRefreshedByDsp, IsemRefreshedByDsp,           {{5, 7, 10},     {0},  82,  1},
                                                                      {{8, 9},         {0},  81,  1});

    // Parts of the key: as an in-AC key, as a TCAM-sharing key, and its tunnel type.
    VORL_FIELD(U16, isemKeyInAcVd, IsemKeyInAcVd,                     {chips::arad,    {0},  11,  8},
                                                                      {chips::jericho, {0},  11,  9});
    VORL_FIELD(U8,  isemKeyInAcInnerOrOuter, IsemKeyInAcInnerOrOuter, {chips::arad,    {0},  19,  2},
                                                                      {chips::jericho, {0},  20,  2});
    VORL_FIELD(U16, isemKeyInAcVid, IsemKeyInAcVid,                   {chips::arad,    {0},  21, 12},
                                                                      {chips::jericho, {0},  22, 12});
    VORL_FIELD(U16, isemKeyInAcInnerVid, IsemKeyInAcInnerVid,         {chips::arad,    {0},  33, 12},
                                                                      {chips::jericho, {0},  34, 12});
    VORL_FIELD(U16, isemKeyTcamSharingVd, IsemKeyTcamSharingVd,       {chips::arad,    {0},  11,  8},
                                                                      {chips::jericho, {0},  11,  9});
    VORL_FIELD(U16, isemKeyTcamSharingVid, IsemKeyTcamSharingVid,     {chips::arad,    {0},  19, 12},
                                                                      {chips::jericho, {0},  20, 12});
    VORL_FIELD(U8,  isemKeyTunnelType, IsemKeyTunnelType,             {chips::arad,    {0},  48,  4},
                                                                      {chips::jericho, {0},  55,  6});

    // The whole request again, as Arad names it.
    VORL_FIELD(U8,  isaType, IsaType,                                 {chips::arad,    {0},   0,  3});
    VORL_FIELD(U8,  isaStamp, IsaStamp,                               {chips::arad,    {0},   3,  8});
    VORL_FIELD(U64, isaKey, IsaKey,                                   {chips::arad,    {0},  11, 41});
    VORL_FIELD(U16, isaPayload, IsaPayload,                           {chips::arad,    {0},  52, 16});
    VORL_FIELD(U8,  isaReservedLow, IsaReservedLow,                   {chips::arad,    {0},  68,  4});
    VORL_FIELD(U8,  isaAgeStatus, IsaAgeStatus,                       {chips::arad,    {0},  68,  2});
    VORL_FIELD(U8,  isaSelf, IsaSelf,                                 {chips::arad,    {0},  70,  1});
    VORL_FIELD(U8,  isaRefreshedByDsp, IsaRefreshedByDsp,             {chips::arad,    {0},  71,  1});
    // clang-format on
};

}  // namespace Hardware
