// An entry of the LIF table. The variant is the kind of LIF: 0 AC to AC, 1 multipoint AC, 2 AC to PWE,
// 3 PWE label, 4 protocol or LSP label. Some fields share bits, and then the later write stands.
#pragma once

#include "VorlTunnel/tables/Table.h"

namespace Hardware {

// Describes a 128-bit entry as compile-time rows, from which the base class derives its reads,
// writes and checks. For each call, Table looks up the chip type and variant: a geometry row gives
// sizes and address, a field row gives offset and width. Each field line also adds a tagged
// `field` overload, through which Table.cpp finds the field by number and proves its rows. Where a
// field has no row for the current chip type and variant, its length is 0 and reading or writing
// it stops. Setters of overlapping fields must run in an order that leaves the wanted bits last.
class LifTable : public Table<LifTable> {
public:
    using Table::Table;

    // clang-format off
    static constexpr Geometry geometry = {.name = "LifTable", .words = 4, .rows = {
      // chip types   variants         entries  arrays  address      block  instances
        {chips::arad, {0, 1, 2, 3, 4}, 16384,   4,      0x01070000,  52,    1},
        {{5, 7},      {0, 1, 2, 3, 4}, 16384,   8,      0x02000000,  64,    1},
        {{8, 9},      {0, 1, 2, 3, 4}, 32768,   2,      0x00680000,  58,    1},
        {{10},        {0, 1, 2, 3, 4}, 16384,   8,      0x02000000,  71,    1},
    }};

    //                                                             chip types      variants       offset, width
    VORL_FIELD(U8,  actionProfileIndex, ActionProfileIndex,       {chips::all,     {3, 4},            1,  3});
    // The width depends on the variant: variant 3 has four bits and takes values up to 15, while
    // the others have six and take values up to 63.
    VORL_FIELD(U8,  cosProfile, CosProfile,                       {chips::all,     {0, 1, 2},        68,  6},
                                                                  {chips::all,     {3},              13,  4},
                                                                  {chips::all,     {4},              13,  6});
    // In variant 4 on arad these are bits 19 and 20, also the two lowest bits of `vsi`, so setting
    // either field changes the other. With vsi 5 written last, this reads back as 1. On jericho it
    // lies at bits 55 and 56, clear of `vsi`.
    VORL_FIELD(U8,  daNotFoundProfile, DaNotFoundProfile,         {chips::all,     {1},              33,  2},
                                                                  {chips::arad,    {4},              19,  2},
                                                                  {chips::jericho, {4},              55,  2});
    // Variant 1 has no row because its low 16 bits hold `vsi`.
    VORL_FIELD(U32, destination, Destination,                     {chips::all,     {0, 2},            0, 19},
                                                                  {chips::all,     {3, 4},           57, 19});
    // On jericho only variant 2 keeps this field. In variant 0 bit 19 there is the lowest bit of
    // `outLifLsb`, and in variants 3 and 4 bit 76 goes by other names.
    VORL_FIELD(U8,  destinationValid, DestinationValid,           {chips::arad,    {0},              19,  1},
                                                                  {chips::all,     {2},              19,  1},
                                                                  {chips::arad,    {3, 4},           76,  1});
    VORL_FIELD(U8,  destinationValidOrTerminationTypeMsb, DestinationValidOrTerminationTypeMsb,
                                                                  {chips::all,     {4},              76,  1});
    // Sits directly above `sysInLif`, which on jericho ends at bit 115 (98 + 18 - 1). Widening
    // that field would run into this one.
    VORL_FIELD(U8,  doubleDataEntry, DoubleDataEntry,             {chips::jericho, {0, 1, 2, 3, 4}, 116,  1});
    // The same bit as `eeiOrOutLifType` in variant 2. Chip types 8 and 9 know it only under that
    // other name.
    VORL_FIELD(U8,  eeiIsLabel, EeiIsLabel,                       {{5, 7, 10},     {2},              44,  1});
    // In variant 3 this spans bits 33 to 56 and so covers `outLifValue` and `outLifValidBit`. On
    // arad, value 7 with the valid bit set reads here as 0x10007 if the other bits are zero, since
    // bit 49 is bit 16 of this field; on jericho it is 0x40007.
    VORL_FIELD(U32, eeiOrOutLif, EeiOrOutLif,                     {chips::arad,    {2},              20, 20},
                                                                  {chips::all,     {3},              33, 24});
    VORL_FIELD(U8,  eeiOrOutLifIdentifier, EeiOrOutLifIdentifier, {chips::arad,    {2},              40,  4});
    VORL_FIELD(U8,  eeiOrOutLifType, EeiOrOutLifType,             {chips::jericho, {2},              44,  1},
                                                                  {chips::all,     {3},              77,  1});
    // On chip types 8 and 9 this is bit 51, the lowest bit of `forwardingCode`, so a later write
    // of an even code clears it. Chip types 5, 7 and 10 have no row, so check isExpectBosValid()
    // before setting it.
    VORL_FIELD(U8,  expectBos, ExpectBos,                         {chips::arad,    {4},              54,  1},
                                                                  {{8, 9},         {4},              51,  1});
    VORL_FIELD(U8,  forwardingCode, ForwardingCode,               {chips::arad,    {4},              50,  4},
                                                                  {chips::jericho, {4},              51,  4});
    // The same 16 bits as the arad row of `sysInLif`; either name reads what the other wrote.
    VORL_FIELD(U16, inLif, InLif,                                 {chips::arad,    {3},              17, 16});
    VORL_FIELD(U8,  inLifProfile, InLifProfile,                   {chips::all,     {0, 1, 2},        74,  4},
                                                                  {chips::all,     {3, 4},            7,  4});
    VORL_FIELD(U8,  inLifValid, InLifValid,                       {chips::arad,    {4},              96,  1});
    VORL_FIELD(U16, inRif, InRif,                                 {chips::arad,    {4},              37, 12});
    // On arad this equals `inRif`. Jericho adds a thirteenth bit at 49, which is why `inRifValid`
    // and `forwardingCode` each start one bit higher there.
    VORL_FIELD(U16, inRifMsb, InRifMsb,                           {chips::arad,    {4},              37, 12},
                                                                  {chips::jericho, {4},              37, 13});
    VORL_FIELD(U8,  inRifValid, InRifValid,                       {chips::arad,    {4},              49,  1},
                                                                  {chips::jericho, {4},              50,  1});
    // The seventeenth bit on jericho is bit 32, where arad keeps `ttLearnEnable`; that flag
    // therefore moves to bit 35.
    VORL_FIELD(U32, learnInfo, LearnInfo,                         {chips::arad,    {1},              16, 16},
                                                                  {chips::jericho, {1},              16, 17});
    VORL_FIELD(U8,  modelIsPipe, ModelIsPipe,                     {chips::all,     {3, 4},            4,  1});
    VORL_FIELD(U8,  mplsPushProfile, MplsPushProfile,             {chips::all,     {2},              40,  4});
    // On arad these bits are also `eeiOrOutLif`. On jericho this field and `mplsPushProfile`
    // together fill `outLifOrLabel`: label 100 with push profile 2 reads there as 0x200064.
    VORL_FIELD(U32, mplsVcLabel, MplsVcLabel,                     {chips::all,     {2},              20, 20});
    VORL_FIELD(U8,  oamLifSet, OamLifSet,                         {chips::all,     {0, 1, 2, 3, 4},  80,  1});
    VORL_FIELD(U8,  orientationIsHub, OrientationIsHub,           {chips::all,     {0, 1, 2},        67,  1},
                                                                  {chips::all,     {3, 4},            0,  1});
    VORL_FIELD(U16, outLif, OutLif,                               {chips::arad,    {0},              20, 16});
    // Jericho splits an 18-bit value: the low 17 bits go here and the top bit goes to `outLifMsb`
    // at bit 79. The caller does the split, so 0x20005 is written as 5 here and 1 there.
    VORL_FIELD(U32, outLifLsb, OutLifLsb,                         {chips::jericho, {0},              19, 17});
    VORL_FIELD(U8,  outLifMsb, OutLifMsb,                         {chips::jericho, {0},              79,  1});
    VORL_FIELD(U32, outLifOrLabel, OutLifOrLabel,                 {chips::jericho, {2},              20, 24});
    VORL_FIELD(U8,  outLifValid, OutLifValid,                     {chips::all,     {0},              78,  1});
    VORL_FIELD(U8,  outLifValidBit, OutLifValidBit,               {chips::arad,    {3},              49,  1},
                                                                  {chips::jericho, {3},              51,  1});
    VORL_FIELD(U32, outLifValue, OutLifValue,                     {chips::arad,    {3},              33, 16},
                                                                  {chips::jericho, {3},              33, 18});
    VORL_FIELD(U8,  protectionPath, ProtectionPath,               {chips::all,     {0, 1, 2, 3, 4},  81,  1});
    VORL_FIELD(U16, protectionPointer, ProtectionPointer,         {chips::all,     {0, 1, 2, 3, 4},  82, 14});
    VORL_FIELD(U8,  serviceType, ServiceType,                     {chips::all,     {4},              34,  3});
    VORL_FIELD(U32, sysInLif, SysInLif,                           {chips::jericho, {0, 1, 2, 3, 4},  98, 18},
                                                                  {chips::arad,    {3},              17, 16});
    VORL_FIELD(U8,  terminationProfile, TerminationProfile,       {chips::arad,    {3, 4},            5,  2});
    // In variant 3 these bits also carry `terminationTypeLsb`, and the top bit of both pairs lies
    // apart, at 96 on arad and 76 on jericho. A three-bit 5 is thus low part 1 and high part 1.
    VORL_FIELD(U8,  terminationProfileLsb, TerminationProfileLsb, {chips::all,     {3},               5,  2});
    VORL_FIELD(U8,  terminationProfileMsb, TerminationProfileMsb, {chips::arad,    {3},              96,  1},
                                                                  {chips::jericho, {3},              76,  1});
    VORL_FIELD(U8,  terminationTypeLsb, TerminationTypeLsb,       {chips::all,     {3, 4},            5,  2});
    VORL_FIELD(U8,  terminationTypeMsb, TerminationTypeMsb,       {chips::arad,    {3},              96,  1},
                                                                  {chips::jericho, {3},              76,  1});
    VORL_FIELD(U8,  tpidProfile, TpidProfile,                     {chips::all,     {3, 4},           11,  2});
    VORL_FIELD(U8,  ttLearnEnable, TtLearnEnable,                 {chips::arad,    {1},              32,  1},
                                                                  {chips::jericho, {1},              35,  1},
                                                                  {chips::all,     {4},              77,  1});
    // Arad starts one bit higher because bit 96 holds a separate flag there, such as `useInLif` in
    // variants 0 to 2. Jericho must end at bit 97, since `sysInLif` begins at 98.
    VORL_FIELD(U8,  type, Type,                                   {chips::arad,    {0, 1, 2, 3, 4},  97,  2},
                                                                  {chips::jericho, {0, 1, 2, 3, 4},  96,  2});
    VORL_FIELD(U8,  useInLif, UseInLif,                           {chips::arad,    {0, 1, 2},        96,  1});
    VORL_FIELD(U8,  vlanEditPcpDeiProfile, VlanEditPcpDeiProfile, {chips::all,     {0, 1, 2},        60,  4});
    VORL_FIELD(U8,  vlanEditProfile, VlanEditProfile,             {chips::all,     {0, 1, 2},        64,  3});
    VORL_FIELD(U16, vlanEditVid1, VlanEditVid1,                   {chips::all,     {0, 1, 2},        48, 12});
    // Variant 2 has no second VID, as label bits and the flag at bit 44 reach into this range.
    VORL_FIELD(U16, vlanEditVid2, VlanEditVid2,                   {chips::all,     {0, 1},           36, 12});
    VORL_FIELD(U16, vsi, Vsi,                                     {chips::all,     {1},               0, 16},
                                                                  {chips::all,     {4},              19, 15});
    // Variant 0 lacks this field because bit 78 is `outLifValid` there, and on jericho bit 79 is
    // `outLifMsb`.
    VORL_FIELD(U8,  vsiAssignmentMode, VsiAssignmentMode,         {chips::all,     {1, 2, 3, 4},     78,  2});
    // The top two of the fifteen `vsi` bits in variant 4, not an extension of them. Writing vsi
    // 0x6000 makes this read 3, and writing this afterwards alters `vsi`.
    VORL_FIELD(U8,  vsiMsb, VsiMsb,                               {chips::jericho, {4},              32,  2});
    // clang-format on
};

}  // namespace Hardware
