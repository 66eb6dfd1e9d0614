// An entry of the EEDB out-AC bank. The variant says how its bits are read: 0 as a whole, 1 as a pair of
// out-AC actions, 2 as an ARP link-layer action. Parity is the caller's to compute.
#pragma once

#include "VorlTunnel/tables/Table.h"

namespace Hardware {

// Lays three readings over the same 96-bit entry, chosen by the variant given to the constructor.
// Geometry rows are split by variant because the number of entries differs, and that number is
// also the step between array elements: on chip type 5, element 1 starts at 0x101000 for variant 0
// but at 0x100800 for variants 1 and 2. The accessors only see the borrowed buffer, so one buffer
// can be filled through a view of variant 1 or 2 and then read whole through a view of variant 0.
// A field exists only where one of its rows names the current chip type and variant.
class OutAcBank : public Table<OutAcBank> {
public:
    using Table::Table;

    // clang-format off
    static constexpr Geometry geometry = {.name = "OutAcBank", .words = 3, .rows = {
      // chip types   variants   entries  arrays  address      block  instances
        {chips::arad, {0, 1, 2}, 2048,    16,     0x140000,    3,     1},
        {{5, 7},      {0},       4096,    22,     0x100000,    52,    1},
        {{5},         {1, 2},    2048,    22,     0x100000,    52,    1},
        {{7},         {1, 2},    2048,    1,      0x100000,    52,    1},
        {{8, 9},      {0, 1, 2}, 4096,    18,     0x100000,    52,    1},
        {{10},        {0},       4096,    26,     0x100000,    56,    1},
        {{10},        {1, 2},    2048,    26,     0x100000,    56,    1},
    }};

    //                                                                         chip types      variants offset, width
    VORL_FIELD(Raw128, eedbBankData, EedbBankData,                            {chips::arad,    {0},   0, 78},
                                                                              {chips::jericho, {0},   0, 88});
    // Lies just above the 78 data bits and exists only in variant 0 on arad. Since getAllFields()
    // clears bits outside the current variant's fields, a view of variant 1 or 2 returns the entry
    // without its parity; use variant 0 to keep it.
    VORL_FIELD(U8,  parity, Parity,                                           {chips::arad,    {0},  78,  3});

    // The pair is laid out as two like halves. An ac1 field starts 37 bits after its ac0 twin on
    // arad and 41 bits after it on jericho, so a moved ac0 offset usually means moving the ac1 one
    // too.
    VORL_FIELD(U8,  ac0ActionPcpDeiProfile, Ac0ActionPcpDeiProfile,           {chips::all,     {1},   0,  4});
    // The two VIDs trade places on chip types 8, 9 and 10. Raw bits with VID 100 here on chip type
    // 7 read as `ac0ActionVid2` 100 on chip type 8, so entries must be rebuilt field by field
    // between those chips.
    VORL_FIELD(U16, ac0ActionVid1, Ac0ActionVid1,                             {{3, 4, 5, 7},   {1},   4, 12},
                                                                              {{8, 9, 10},     {1},  16, 12});
    VORL_FIELD(U16, ac0ActionVid2, Ac0ActionVid2,                             {{3, 4, 5, 7},   {1},  16, 12},
                                                                              {{8, 9, 10},     {1},   4, 12});
    // The fifth bit on jericho is bit 32, which moves `ac0ActionOamLifSet` up to 33. Values 16 to
    // 31 fit only there.
    VORL_FIELD(U8,  ac0ActionVlanEditProfile, Ac0ActionVlanEditProfile,       {chips::arad,    {1},  28,  4},
                                                                              {chips::jericho, {1},  28,  5});
    VORL_FIELD(U8,  ac0ActionOamLifSet, Ac0ActionOamLifSet,                   {chips::arad,    {1},  32,  1},
                                                                              {chips::jericho, {1},  33,  1});
    // Arad has no such field, so the setter stops there and the length is 0. The six bits on chip
    // types 8 to 10 push `ac0ActionDrop` from 37 to 40 and leave no room for the data bit and
    // entry format of chip types 5 and 7.
    VORL_FIELD(U8,  ac0ActionOutlifProfile, Ac0ActionOutlifProfile,           {{5, 7},         {1},  34,  3},
                                                                              {{8, 9, 10},     {1},  34,  6});
    VORL_FIELD(U8,  ac0ActionDrop, Ac0ActionDrop,                             {chips::arad,    {1},  33,  1},
                                                                              {{5, 7},         {1},  37,  1},
                                                                              {{8, 9, 10},     {1},  40,  1});
    VORL_FIELD(U8,  ac0ActionUseAsDataBit, Ac0ActionUseAsDataBit,             {{4},            {1},  34,  1},
                                                                              {{5, 7},         {1},  38,  1});
    // Chip type 3 reads bits 34 to 36 as one number, while chip type 4 gives bit 34 to
    // `ac0ActionUseAsDataBit`. A format of 5 on chip type 3 would read on chip type 4 as data bit
    // 1 and format 2.
    VORL_FIELD(U8,  ac0EntryFormat, Ac0EntryFormat,                           {{3},            {1},  34,  3},
                                                                              {{4},            {1},  35,  2},
                                                                              {{5, 7},         {1},  39,  2});
    VORL_FIELD(U8,  ac1ActionPcpDeiProfile, Ac1ActionPcpDeiProfile,           {chips::arad,    {1},  37,  4},
                                                                              {chips::jericho, {1},  41,  4});
    // Follows the same exchange as the ac0 VIDs: from chip type 8 on, the first VID is the upper
    // one.
    VORL_FIELD(U16, ac1ActionVid1, Ac1ActionVid1,                             {chips::arad,    {1},  41, 12},
                                                                              {{5, 7},         {1},  45, 12},
                                                                              {{8, 9, 10},     {1},  57, 12});
    VORL_FIELD(U16, ac1ActionVid2, Ac1ActionVid2,                             {chips::arad,    {1},  53, 12},
                                                                              {{5, 7},         {1},  57, 12},
                                                                              {{8, 9, 10},     {1},  45, 12});
    VORL_FIELD(U8,  ac1ActionVlanEditProfile, Ac1ActionVlanEditProfile,       {chips::arad,    {1},  65,  4},
                                                                              {chips::jericho, {1},  69,  5});
    VORL_FIELD(U8,  ac1ActionOamLifSet, Ac1ActionOamLifSet,                   {chips::arad,    {1},  69,  1},
                                                                              {chips::jericho, {1},  74,  1});
    VORL_FIELD(U8,  ac1ActionOutlifProfile, Ac1ActionOutlifProfile,           {{5, 7},         {1},  75,  3},
                                                                              {{8, 9, 10},     {1},  75,  6});
    VORL_FIELD(U8,  ac1ActionDrop, Ac1ActionDrop,                             {chips::arad,    {1},  70,  1},
                                                                              {{5, 7},         {1},  78,  1},
                                                                              {{8, 9, 10},     {1},  81,  1});
    VORL_FIELD(U8,  ac1ActionUseAsDataBit, Ac1ActionUseAsDataBit,             {{4},            {1},  71,  1},
                                                                              {{5, 7},         {1},  79,  1});
    VORL_FIELD(U8,  ac1EntryFormat, Ac1EntryFormat,                           {{3},            {1},  71,  3},
                                                                              {{4},            {1},  72,  2},
                                                                              {{5, 7},         {1},  80,  4});
    // Fills bits 82 and 83, between `ac1ActionDrop` and `acEntryFormat`. On chip types 5 and 7
    // those bits belong to `ac1EntryFormat`.
    VORL_FIELD(U8,  acPlusDataEntry, AcPlusDataEntry,                         {{8, 9, 10},     {1},  82,  2});
    // One format for the whole pair, in the top four data bits: it ends at bit 77 on arad and 87
    // on jericho, exactly where `eedbBankData` ends.
    VORL_FIELD(U8,  acEntryFormat, AcEntryFormat,                             {chips::arad,    {1},  74,  4},
                                                                              {chips::jericho, {1},  84,  4});

    // The extra sixth bit on jericho shifts the fields up to and including the MAC by one bit
    // against arad.
    VORL_FIELD(U8,  arpLlActionNextOutLifLsb, ArpLlActionNextOutLifLsb,       {chips::arad,    {2},   0,  5},
                                                                              {chips::jericho, {2},   0,  6});
    VORL_FIELD(U8,  arpLlActionNextOutLifValid, ArpLlActionNextOutLifValid,   {chips::arad,    {2},   5,  1},
                                                                              {chips::jericho, {2},   6,  1});
    VORL_FIELD(U16, arpLlActionVsi, ArpLlActionVsi,                           {chips::arad,    {2},   6, 16},
                                                                              {chips::jericho, {2},   7, 16});
    VORL_FIELD(U8,  arpLlActionVsiValid, ArpLlActionVsiValid,                 {chips::arad,    {2},  22,  1},
                                                                              {chips::jericho, {2},  23,  1});
    // Its 48 bits touch all three words of the entry, for example bits 24 to 71 on jericho. A
    // value with bits above the 48th is too wide for the field although the type would hold it.
    VORL_FIELD(U64, arpLlActionMac, ArpLlActionMac,                           {chips::arad,    {2},  23, 48},
                                                                              {chips::jericho, {2},  24, 48});
    // The order after the MAC differs by chip: arad has OAM, drop, then this field, while jericho
    // puts this field first. The offsets here cannot be derived from one another by a fixed shift.
    VORL_FIELD(U8,  arpLlActionRemarkProfile, ArpLlActionRemarkProfile,       {chips::arad,    {2},  73,  2},
                                                                              {chips::jericho, {2},  72,  3});
    VORL_FIELD(U8,  arpLlActionOamLifSet, ArpLlActionOamLifSet,               {chips::arad,    {2},  71,  1},
                                                                              {chips::jericho, {2},  75,  1});
    VORL_FIELD(U8,  arpLlActionOutlifProfile, ArpLlActionOutlifProfile,       {chips::jericho, {2},  76,  5});
    VORL_FIELD(U8,  arpLlActionActionIdentifier, ArpLlActionActionIdentifier, {chips::jericho, {2},  81,  1});
    VORL_FIELD(U8,  arpLlActionDrop, ArpLlActionDrop,                         {chips::arad,    {2},  72,  1},
                                                                              {chips::jericho, {2},  82,  1});
    VORL_FIELD(U8,  arpLlActionNativeLl, ArpLlActionNativeLl,                 {{9, 10},        {2},  83,  1});
    // On chip types 9 and 10 the lower of the two bits became `arpLlActionNativeLl`. A value of 2
    // on chip type 8 sets bit 84 alone, which chip type 9 reads as 1 here and 0 there.
    VORL_FIELD(U8,  arpLlActionReserved, ArpLlActionReserved,                 {{5, 7, 8},      {2},  83,  2},
                                                                              {{9, 10},        {2},  84,  1});
    // Ends at the same bit as `acEntryFormat` but is one bit shorter, so it sees that field's
    // upper three bits. An entry with acEntryFormat 14 reads here as 7.
    VORL_FIELD(U8,  arpLlEntryFormat, ArpLlEntryFormat,                       {chips::arad,    {2},  75,  3},
                                                                              {chips::jericho, {2},  85,  3});
    // clang-format on
};

}  // namespace Hardware
