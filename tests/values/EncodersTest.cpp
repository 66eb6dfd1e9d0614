// The three encoders, against listings of their steps that share nothing with the library's tables.
#include <gtest/gtest.h>

#include "Hardware/Vorl/DestinationId.h"
#include "VorlLib/VorlLibCommonUtils.h"
#include "support/Stops.h"

#include "VorlTunnel/eedb/OutAcValue.h"
#include "VorlTunnel/lif/AradLifEntry.h"
#include "VorlTunnel/vlanedit/EvecValue.h"

#include "Encoding.h"
#include "Forms.h"

namespace {

using namespace Hardware::VorlTunnel;
using Hardware::ChipType;
using Hardware::Vorl::FapType;

/// What a field receives: bits of the value's image, or a constant.
struct Source {
    // Bit 0 is the lowest bit of the image's first byte. A width of 0 yields the number 0, which
    // is how a constant passes through the same extraction as a bit range.
    unsigned first = 0;
    unsigned width = 0;
    U32 constant = 0;
    // The image holds a destination in the form of FAP type 4. When set, follow() exchanges bits
    // 17 and 18 of the value for FAP type 3 and leaves it alone otherwise.
    bool reencoded = false;
};

Source bits(unsigned first, unsigned width) { return {first, width, 0, false}; }
Source reencoded(unsigned first, unsigned width) { return {first, width, 0, true}; }
Source constant(U32 value) { return {0, 0, value, false}; }

/// How the encoder asks whether a layout has the field, if it does.
enum When { always, ifValid, ifWide };

// Rows are followed from top to bottom, so their order is part of what is tested. Moving one
// changes the expected trace, and where two rows share target bits it also changes the expected
// buffer.
struct Step {
    std::string field;
    std::string type;
    Source source;
    When when;
    // Offset and width in the encoded entry. An empty place means that the layout lacks the field:
    // a validity or width question is still expected, but no setter call.
    std::vector<Place> places;  // one for each group of chip types
};
using Steps = std::vector<Step>;

// clang-format off
// The groups of the LIF table are chip types 3 and 4; 5, 7 and 10; 8 and 9.
const Steps acP2pToAcSteps = {
    {"type",             "U8",  constant(0),      always,  {{97, 2}, {96, 2}, {96, 2}}},
    {"destination",      "U32", reencoded(0, 19), always,  {{0, 19}, {0, 19}, {0, 19}}},
    {"destinationValid", "U8",  bits(19, 1),      ifValid, {{19, 1}, {}, {}}},
    {"vlanEditProfile",  "U8",  bits(64, 3),      always,  {{64, 3}, {64, 3}, {64, 3}}},
    {"outLif",           "U16", bits(20, 16),     ifValid, {{20, 16}, {}, {}}},
    {"outLifLsb",        "U32", bits(20, 26),     ifValid, {{}, {19, 17}, {19, 17}}},
    {"outLifValid",      "U8",  bits(78, 1),      always,  {{78, 1}, {78, 1}, {78, 1}}},
    {"useInLif",         "U8",  bits(96, 1),      ifValid, {{96, 1}, {}, {}}},
};

// ttLearnEnable is read from image bit 32 but lands at bit 35 on chip types above 4. The first
// group keeps useInLif at bit 96 with type above it; in the other groups type itself starts at bit
// 96, so useInLif is asked about and not written.
const Steps acMpSteps = {
    {"type",                  "U8",  constant(3),  always,  {{97, 2}, {96, 2}, {96, 2}}},
    {"vsi",                   "U16", bits(0, 16),  always,  {{0, 16}, {0, 16}, {0, 16}}},
    {"ttLearnEnable",         "U8",  bits(32, 1),  always,  {{32, 1}, {35, 1}, {35, 1}}},
    {"vlanEditVid1",          "U16", bits(48, 12), always,  {{48, 12}, {48, 12}, {48, 12}}},
    {"vlanEditVid2",          "U16", bits(36, 12), always,  {{36, 12}, {36, 12}, {36, 12}}},
    {"vlanEditPcpDeiProfile", "U8",  bits(60, 4),  always,  {{60, 4}, {60, 4}, {60, 4}}},
    {"vlanEditProfile",       "U8",  bits(64, 3),  always,  {{64, 3}, {64, 3}, {64, 3}}},
    {"orientationIsHub",      "U8",  bits(67, 1),  always,  {{67, 1}, {67, 1}, {67, 1}}},
    {"cosProfile",            "U8",  bits(68, 6),  always,  {{68, 6}, {68, 6}, {68, 6}}},
    {"inLifProfile",          "U8",  bits(74, 4),  always,  {{74, 4}, {74, 4}, {74, 4}}},
    {"vsiAssignmentMode",     "U8",  bits(78, 2),  always,  {{78, 2}, {78, 2}, {78, 2}}},
    {"useInLif",              "U8",  bits(96, 1),  ifValid, {{96, 1}, {}, {}}},
};

// The destination is copied as it stands on all chip types, without the exchange for FAP type 3
// that the other tables with a destination ask for. eeiIsLabel is a constant 1 on chip types 5, 7
// and 10; the rest get the validity question and no write.
const Steps acP2pToPweSteps = {
    {"destination",           "U32", bits(0, 19),  always,  {{0, 19}, {0, 19}, {0, 19}}},
    {"destinationValid",      "U8",  bits(19, 1),  always,  {{19, 1}, {19, 1}, {19, 1}}},
    {"mplsVcLabel",           "U32", bits(20, 20), always,  {{20, 20}, {20, 20}, {20, 20}}},
    {"mplsPushProfile",       "U8",  bits(40, 4),  always,  {{40, 4}, {40, 4}, {40, 4}}},
    {"eeiIsLabel",            "U8",  constant(1),  ifValid, {{}, {44, 1}, {}}},
    {"vlanEditVid1",          "U16", bits(48, 12), always,  {{48, 12}, {48, 12}, {48, 12}}},
    {"vlanEditPcpDeiProfile", "U8",  bits(60, 4),  always,  {{60, 4}, {60, 4}, {60, 4}}},
    {"vlanEditProfile",       "U8",  bits(64, 3),  always,  {{64, 3}, {64, 3}, {64, 3}}},
    {"orientationIsHub",      "U8",  bits(67, 1),  always,  {{67, 1}, {67, 1}, {67, 1}}},
    {"cosProfile",            "U8",  bits(68, 6),  always,  {{68, 6}, {68, 6}, {68, 6}}},
    {"inLifProfile",          "U8",  bits(74, 4),  always,  {{74, 4}, {74, 4}, {74, 4}}},
    {"vsiAssignmentMode",     "U8",  bits(78, 2),  always,  {{78, 2}, {78, 2}, {78, 2}}},
    {"oamLifSet",             "U8",  bits(80, 1),  always,  {{80, 1}, {80, 1}, {80, 1}}},
    {"protectionPath",        "U8",  bits(81, 1),  always,  {{81, 1}, {81, 1}, {81, 1}}},
    {"protectionPointer",     "U16", bits(82, 14), always,  {{82, 14}, {82, 14}, {82, 14}}},
    {"useInLif",              "U8",  bits(96, 1),  ifValid, {{96, 1}, {}, {}}},
    {"type",                  "U8",  constant(1),  always,  {{97, 2}, {96, 2}, {96, 2}}},
};

// sysInLif and outLifValue are read as 16 bits, but chip types above 4 give them 18, so the two
// upper target bits are expected to be cleared. Target bit 76 serves destinationValid on chip
// types 3 and 4 and terminationProfileMsb on the others.
const Steps pweP2pSteps = {
    {"orientationIsHub",      "U8",  bits(0, 1),        always,  {{0, 1}, {0, 1}, {0, 1}}},
    {"actionProfileIndex",    "U8",  bits(1, 3),        always,  {{1, 3}, {1, 3}, {1, 3}}},
    {"modelIsPipe",           "U8",  bits(4, 1),        always,  {{4, 1}, {4, 1}, {4, 1}}},
    {"terminationProfileLsb", "U8",  bits(5, 2),        always,  {{5, 2}, {5, 2}, {5, 2}}},
    {"terminationProfileMsb", "U8",  bits(96, 1),       always,  {{96, 1}, {76, 1}, {76, 1}}},
    {"inLifProfile",          "U8",  bits(7, 4),        always,  {{7, 4}, {7, 4}, {7, 4}}},
    {"tpidProfile",           "U8",  bits(11, 2),       always,  {{11, 2}, {11, 2}, {11, 2}}},
    {"cosProfile",            "U8",  bits(13, 4),       always,  {{13, 4}, {13, 4}, {13, 4}}},
    {"sysInLif",              "U32", bits(17, 16),      always,  {{17, 16}, {98, 18}, {98, 18}}},
    {"outLifValue",           "U32", bits(33, 16),      always,  {{33, 16}, {33, 18}, {33, 18}}},
    {"outLifValidBit",        "U8",  bits(49, 1),       always,  {{49, 1}, {51, 1}, {51, 1}}},
    {"destination",           "U32", reencoded(57, 19), always,  {{57, 19}, {57, 19}, {57, 19}}},
    {"destinationValid",      "U8",  bits(76, 1),       ifValid, {{76, 1}, {}, {}}},
    {"eeiOrOutLifType",       "U8",  bits(77, 1),       always,  {{77, 1}, {77, 1}, {77, 1}}},
    {"vsiAssignmentMode",     "U8",  bits(78, 2),       always,  {{78, 2}, {78, 2}, {78, 2}}},
    {"oamLifSet",             "U8",  bits(80, 1),       always,  {{80, 1}, {80, 1}, {80, 1}}},
    {"protectionPath",        "U8",  bits(81, 1),       always,  {{81, 1}, {81, 1}, {81, 1}}},
    {"protectionPointer",     "U16", bits(82, 14),      always,  {{82, 14}, {82, 14}, {82, 14}}},
    {"type",                  "U8",  constant(0),       always,  {{97, 2}, {96, 2}, {96, 2}}},
};

// Row order settles three overlaps. On chip types 3 and 4, daNotFoundProfile overwrites the two
// lowest bits of vsi. On 8 and 9, forwardingCode at bits 51 to 54 overwrites expectBos at 51.
// Above 4, vsiMsb rewrites bits 32 and 33 of vsi with the same image bits, which changes nothing.
const Steps lspSteps = {
    {"orientationIsHub",       "U8",  bits(0, 1),        always,  {{0, 1}, {0, 1}, {0, 1}}},
    {"actionProfileIndex",     "U8",  bits(1, 3),        always,  {{1, 3}, {1, 3}, {1, 3}}},
    {"modelIsPipe",            "U8",  bits(4, 1),        always,  {{4, 1}, {4, 1}, {4, 1}}},
    {"terminationTypeLsb",     "U8",  bits(5, 2),        always,  {{5, 2}, {5, 2}, {5, 2}}},
    {"destinationValidOrTerminationTypeMsb",
                               "U8",  bits(76, 1),       always,  {{76, 1}, {76, 1}, {76, 1}}},
    {"inLifProfile",           "U8",  bits(7, 4),        always,  {{7, 4}, {7, 4}, {7, 4}}},
    {"tpidProfile",            "U8",  bits(11, 2),       always,  {{11, 2}, {11, 2}, {11, 2}}},
    {"cosProfile",             "U8",  bits(13, 6),       always,  {{13, 6}, {13, 6}, {13, 6}}},
    {"vsi",                    "U16", bits(19, 15),      always,  {{19, 15}, {19, 15}, {19, 15}}},
    {"vsiMsb",                 "U8",  bits(32, 2),       ifValid, {{}, {32, 2}, {32, 2}}},
    {"serviceType",            "U8",  bits(34, 3),       always,  {{34, 3}, {34, 3}, {34, 3}}},
    {"inRifMsb",               "U16", bits(37, 12),      always,  {{37, 12}, {37, 13}, {37, 13}}},
    {"inRifValid",             "U8",  bits(49, 1),       always,  {{49, 1}, {50, 1}, {50, 1}}},
    {"expectBos",              "U8",  bits(54, 1),       ifValid, {{54, 1}, {}, {51, 1}}},
    {"inLifValid",             "U8",  bits(96, 1),       ifValid, {{96, 1}, {}, {}}},
    {"forwardingCode",         "U8",  bits(50, 4),       always,  {{50, 4}, {51, 4}, {51, 4}}},
    {"destination",            "U32", reencoded(57, 19), always,  {{57, 19}, {57, 19}, {57, 19}}},
    {"daNotFoundProfile",      "U8",  bits(55, 2),       always,  {{19, 2}, {55, 2}, {55, 2}}},
    {"ttLearnEnable",          "U8",  bits(77, 1),       always,  {{77, 1}, {77, 1}, {77, 1}}},
    {"oamLifSet",              "U8",  bits(80, 1),       always,  {{80, 1}, {80, 1}, {80, 1}}},
    {"vsiAssignmentMode",      "U8",  bits(78, 2),       always,  {{78, 2}, {78, 2}, {78, 2}}},
    {"protectionPath",         "U8",  bits(81, 1),       always,  {{81, 1}, {81, 1}, {81, 1}}},
    {"protectionPointer",      "U16", bits(82, 14),      always,  {{82, 14}, {82, 14}, {82, 14}}},
    {"type",                   "U8",  constant(2),       always,  {{97, 2}, {96, 2}, {96, 2}}},
};

// The groups of the out-AC bank are chip types 3; 4; 5 and 7; 8, 9 and 10.
const Steps pairSteps = {
    {"acEntryFormat",            "U8",  constant(0),  always,  {{74, 4}, {74, 4}, {84, 4}, {84, 4}}},
    {"ac0EntryFormat",           "U8",  bits(34, 3),  ifValid, {{34, 3}, {35, 2}, {39, 2}, {}}},
    {"ac0ActionUseAsDataBit",    "U8",  constant(0),  ifWide,  {{}, {34, 1}, {38, 1}, {}}},
    {"ac0ActionPcpDeiProfile",   "U8",  bits(0, 4),   always,  {{0, 4}, {0, 4}, {0, 4}, {0, 4}}},
    {"ac0ActionVid1",            "U16", bits(4, 12),  always,  {{4, 12}, {4, 12}, {4, 12}, {16, 12}}},
    {"ac0ActionVid2",            "U16", bits(16, 12), always,  {{16, 12}, {16, 12}, {16, 12}, {4, 12}}},
    {"ac0ActionOamLifSet",       "U8",  bits(32, 1),  always,  {{32, 1}, {32, 1}, {33, 1}, {33, 1}}},
    {"ac0ActionVlanEditProfile", "U8",  bits(28, 4),  always,  {{28, 4}, {28, 4}, {28, 5}, {28, 5}}},
    {"ac0ActionDrop",            "U8",  bits(33, 1),  always,  {{33, 1}, {33, 1}, {37, 1}, {40, 1}}},
    {"ac1EntryFormat",           "U8",  bits(71, 3),  ifValid, {{71, 3}, {72, 2}, {80, 4}, {}}},
    {"ac1ActionUseAsDataBit",    "U8",  constant(0),  ifWide,  {{}, {71, 1}, {79, 1}, {}}},
    {"ac1ActionPcpDeiProfile",   "U8",  bits(37, 4),  always,  {{37, 4}, {37, 4}, {41, 4}, {41, 4}}},
    {"ac1ActionVid1",            "U16", bits(41, 12), always,  {{41, 12}, {41, 12}, {45, 12}, {57, 12}}},
    {"ac1ActionVid2",            "U16", bits(53, 12), always,  {{53, 12}, {53, 12}, {57, 12}, {45, 12}}},
    {"ac1ActionOamLifSet",       "U8",  bits(69, 1),  always,  {{69, 1}, {69, 1}, {74, 1}, {74, 1}}},
    {"ac1ActionVlanEditProfile", "U8",  bits(65, 4),  always,  {{65, 4}, {65, 4}, {69, 5}, {69, 5}}},
    {"ac1ActionDrop",            "U8",  bits(70, 1),  always,  {{70, 1}, {70, 1}, {78, 1}, {81, 1}}},
};
// clang-format on

struct LifKind {
    // Handed to the entry's constructor, while variant is the number that the entry must report
    // and that each accessor line must show.
    LifType lifType;
    unsigned variant;
    const Steps& steps;
};

// acP2pToAc must stay first, because the test of large outLif values takes lifKinds[0] as its
// kind.
const LifKind lifKinds[] = {{lifAcP2pToAc, 0, acP2pToAcSteps},
                            {lifAcMp, 1, acMpSteps},
                            {lifAcP2pToPwe, 2, acP2pToPweSteps},
                            {lifLabelPweP2p, 3, pweP2pSteps},
                            {lifLabelProtocolOrLsp, 4, lspSteps}};

/// Enough for a misplaced bit to show, which each round does with a chance of one in two.
constexpr int rounds = 24;

// The engine is default-constructed, so the sequence repeats from run to run. It is shared by all
// tests in the process, so running a subset of them gives a test other values.
U64 any() {
    static std::mt19937_64 random;
    return random();
}

// Copies the range to bit 0 of four zeroed bytes, so the upper bits of the result are 0 and width
// may be at most 32. Reading the bytes as a U32 counts on a little-endian host.
U32 bitsOf(const Bytes& image, unsigned first, unsigned width) {
    U32 number = 0;
    std::memcpy(&number, withBits(Bytes(4), 0, image, first, width).data(), 4);
    return number;
}

// Exchanges bits 17 and 18. Equal bits need no change; if they differ, flipping both swaps them,
// so 0x20001 becomes 0x40001. Applying it twice gives the first value back.
U32 forFapType3(U32 destination) {
    const bool bit17 = (destination & 0x20000) != 0;
    const bool bit18 = (destination & 0x40000) != 0;
    return bit17 == bit18 ? destination : destination ^ 0x60000;
}

// Turns a step table into expectations for one layout group. The questions are recorded before the
// test for an absent field, since the encoder is expected to ask even where the answer is no.
void follow(Encoding& encoding, const Steps& steps, const Bytes& image, std::size_t group, bool isFapType3) {
    for (const auto& [field, type, source, when, places] : steps) {
        if (when == ifValid) encoding.asksValidity(field);
        if (when == ifWide) encoding.asksWidth(field);
        if (places[group].width == 0) continue;

        // One side of the OR is 0: a constant has no width, and a bit range has no constant.
        U32 value = source.constant | bitsOf(image, source.first, source.width);
        if (source.reencoded && isFapType3) value = forFapType3(value);
        // The field is 17 bits wide, so 0x10000 would fit, yet a stop is expected before its
        // setter is called. The sets() below then adds nothing, because Encoding ignores whatever
        // follows a stop.
        if (field == "outLifLsb" && value >= 65536) {
            encoding.stops("acP2pToAcLifEntry.outLif() < ( 1 << 16 )", "VorlTunnelTypes");
        }
        encoding.sets(field, type, places[group], value);
    }
}

template <class Value>
Encoding::Encoder encoderOf(const Value& value) {
    // The lambda holds a copy, so the encoder does not depend on the lifetime of a temporary
    // passed in.
    return [value](ChipType chipType, U8* buffer) { value.writeToChipFormat(chipType, buffer); };
}

template <class Value>
Bytes encoded(const Value& value, U32 chipType, Bytes buffer) {
    // The buffer is the caller's fill, taken by value. Bits that the encoder leaves alone keep
    // that fill, so a fill of 0xff makes them visible in the result.
    value.writeToChipFormat(ChipType{chipType}, buffer.data());
    return buffer;
}

std::string lifLine(U32 chipType, U32 fapType) {
    return "AradLifEntry::writeToChipFormat: chipType: " + std::to_string(chipType) +
           ", fapType: " + std::to_string(fapType);
}

// Chip type 10 shares a group with 5 and 7 here, but with 8 and 9 in the out-AC bank. The image is
// dword0 followed by dword1, so source bit 64 is the lowest bit of dword1. The trace line has to
// be recorded before the steps, as lines are compared in order.
Encoding encodingOf(const AradLifEntry& entry, const LifKind& kind, U32 chipType) {
    const bool isFapType3 = chipType <= 4;
    const std::size_t group = isFapType3 ? 0 : chipType == 8 || chipType == 9 ? 2 : 1;
    Encoding encoding("LifTable", chipType, kind.variant, 16);
    encoding.traces(lifLine(chipType, isFapType3 ? 3 : 4));
    follow(encoding, kind.steps, bytesOf(std::array{entry.dword0(), entry.dword1()}), group, isFapType3);
    return encoding;
}

class LifEncoder : public testing::TestWithParam<U32> {};
INSTANTIATE_TEST_SUITE_P(OnChipType, LifEncoder, testing::ValuesIn(chipTypesWithLayouts),
                         testing::PrintToStringParamName());

TEST_P(LifEncoder, WritesEachKindsFieldsInOrderAndNothingElse) {
    const U32 chipType = GetParam();
    for (const LifKind& kind : lifKinds) {
        // outLif occupies image bits 20 to 45. Clearing bits 36 to 45 keeps it below 65536, so
        // random entries reach the last step on chip types above 4. Chip types 3 and 4 read just
        // 16 bits and need no mask.
        const U64 outLifHighBits = kind.lifType == lifAcP2pToAc && chipType > 4 ? U64{0x3ff} << 36 : 0;
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            const AradLifEntry entry(kind.lifType, any() & ~outLifHighBits, any());
            SCOPED_TRACE(entry);
            EXPECT_EQ(entry.variant(), kind.variant);
            const Encoding encoding = encodingOf(entry, kind, chipType);
            encoding.expectOf(encoderOf(entry));
            // The expected lines name fields and not their values, so they are the same in each
            // round and one pass over the 32 settings is enough.
            if (round == 0) encoding.expectUnderEverySettingOf(encoderOf(entry));
        }
    }
}

TEST_P(LifEncoder, AnOutLifAbove16BitsIsCutOnFapType3AndStopsHalfwayOnFapType4) {
    const U32 chipType = GetParam();
    // 0xffff is the largest value that passes on all chip types. On 3 and 4, 0x10005 is cut to 5.
    // 0x2000000 sets bit 25, the highest of the 26 bits that are read, which shows that the check
    // covers the whole range.
    for (const U64 outLif : {0xffffU, 0x10000U, 0x10005U, 0x2000000U}) {
        // 0x2abcd has bit 17 set and bit 18 clear, so the destination is exchanged as well: chip
        // types 3 and 4 expect 0x4abcd.
        const AradLifEntry entry(lifAcP2pToAc, outLif << 20 | 0x2abcd, any());
        encodingOf(entry, lifKinds[0], chipType).expectOf(encoderOf(entry));

        U8 buffer[16] = {};
        // States the condition once more without the step table, so that an error in follow()
        // cannot hide a lost stop.
        EXPECT_EQ(stopText([&] { entry.writeToChipFormat(ChipType{chipType}, buffer); }),
                  chipType > 4 && outLif > 0xffff ? "acP2pToAcLifEntry.outLif() < ( 1 << 16 )" : "no stop");
    }
}

TEST_P(LifEncoder, AKindWithoutAVariantStopsAfterTheTraceLine) {
    for (const LifType lifType : {lifGeneral, lifAcP2pToPbb, lifIsidP2p, lifIsidMp, lifLpTt, lifTrill,
                                  lifLabelPweMp, LifType{12}, LifType{-1}}) {
        // The variant 0 has no effect on the outcome, since it would show in accessor lines and
        // none are expected. With no sets() recorded, the buffer must come back unchanged.
        Encoding encoding("LifTable", GetParam(), 0, 16);
        encoding.traces(lifLine(GetParam(), GetParam() <= 4 ? 3 : 4));
        encoding.stops("0", "VorlTunnelTypes");
        encoding.expectOf(encoderOf(AradLifEntry(lifType, any(), any())));
    }
}

TEST(LifEncoding, AChipTypeWithoutALayoutStopsAfterTheTraceLineWhateverTheKind) {
    // Each pair is a chip type and its FAP type. The conversion for the trace line succeeds for
    // these three, and the stop comes later, from the layout lookup in VorlTunnelMetaInfo.
    for (const auto& [chipType, fapType] : {std::pair{1U, 1U}, {2U, 3U}, {6U, 4U}}) {
        Encoding encoding("LifTable", chipType, 0, 16);
        encoding.traces(lifLine(chipType, fapType));
        encoding.stops("0", "VorlTunnelMetaInfo");
        encoding.expectOf(encoderOf(AradLifEntry(lifAcMp, any(), any())));
        encoding.expectOf(encoderOf(AradLifEntry()));
    }
}

TEST(LifEncoding, AChipTypeThatDoesNotExistStopsBeforeAnything) {
    // The low byte of 0x108 is 8, so cutting the number to a byte would turn it into a chip type
    // that has a layout. No trace line is expected, since that line needs a FAP type.
    for (const U32 chipType : {0U, 11U, 0x108U, ~0U}) {
        Encoding encoding("LifTable", chipType, 0, 16);
        encoding.stops("0 && \"Invalid chipType\"", "VorlLibCommonUtils");
        encoding.expectOf(encoderOf(AradLifEntry(lifAcMp, any(), any())));
    }
}

TEST(LifEncoding, TheLaterOfTwoFieldsThatShareBitsStands) {
    // Image bit 54 feeds expectBos. Chip type 3 keeps it at bit 54, hence the 40 in byte 6. Chip
    // type 8 puts it at bit 51, where forwardingCode, read as 0 from bits 50 to 53, clears it
    // again. The last word holds type 2, one bit lower on chip type 8.
    const AradLifEntry expectsBos(lifLabelProtocolOrLsp, U64{1} << 54, 0);
    EXPECT_EQ(encoded(expectsBos, 3, Bytes(16)), hex("00000000 00004000 00000000 04000000"));
    EXPECT_EQ(encoded(expectsBos, 8, Bytes(16)), hex("00000000 00000000 00000000 02000000"));

    // vsi 7 sets bits 19 to 21. On chip type 3 daNotFoundProfile then writes 0 to bits 19 and 20,
    // leaving 20 in byte 2; on chip type 8 that field lives at bit 55 and all three bits stay,
    // giving 38.
    const AradLifEntry vsi7(lifLabelProtocolOrLsp, 7 << 19, 0);
    EXPECT_EQ(encoded(vsi7, 3, Bytes(16)), hex("00002000 00000000 00000000 04000000"));
    EXPECT_EQ(encoded(vsi7, 8, Bytes(16)), hex("00003800 00000000 00000000 02000000"));
}

TEST(DestinationId, ConvertsBothWaysAndOnlyBetweenFapTypes3And4) {
    // Pairs of the FAP type 4 and FAP type 3 forms. The first and last have equal bits 17 and 18
    // and stay the same; the middle two have one of them set and change.
    const std::pair<U32, U32> cases[] = {
        {0x1ffff, 0x1ffff}, {0x20001, 0x40001}, {0x40002, 0x20002}, {0x7ffff, 0x7ffff}};
    // One object serves all cases, so each decode must fully replace the destination left by the
    // one before.
    Hardware::Vorl::DestinationId id;
    for (const auto& [ofType4, ofType3] : cases) {
        id.decodeDestId(FapType{4}, ofType4);
        EXPECT_EQ(id.encodedDestId(FapType{3}), ofType3);
        id.decodeDestId(FapType{3}, ofType3);
        EXPECT_EQ(id.encodedDestId(FapType{4}), ofType4);
    }
    EXPECT_NE(stopText([&] { id.decodeDestId(FapType{1}, 0); }), "no stop");
    EXPECT_NE(stopText([&] { id.encodedDestId(FapType{5}); }), "no stop");
}

TEST(ChipTypes, AndFapTypesPrintInDecimal) {
    // 300 does not fit in a byte, so a number narrowed to eight bits or printed as a character
    // would show here.
    EXPECT_EQ(printed(ChipType{300}), "300");
    EXPECT_EQ(printed(Hardware::Vorl::chipTypeToFapType(ChipType{10})), "4");
}

// Chip types 3 and 4 have separate groups here, unlike in the LIF table. Passing false for FAP
// type 3 is right for both, because no row of pairSteps is reencoded.
Encoding encodingOf(const OutAcValue& pair, U32 chipType) {
    const std::size_t group = chipType == 3 ? 0 : chipType == 4 ? 1 : chipType <= 7 ? 2 : 3;
    Encoding encoding("OutAcBank", chipType, 1, 12);
    follow(encoding, pairSteps, bytesOf(std::array{pair.word0(), pair.word1(), pair.word2()}), group, false);
    return encoding;
}

// The formats sit at image bits 34 to 36 and 71 to 73, which are bits 2 to 4 of word1 and bits 7
// to 9 of word2. The masks clear those places first. A format must be at most 7, or it would spill
// into the neighbouring bits.
OutAcValue anyPairWithFormats(U32 ac0Format, U32 ac1Format) {
    const auto word = [] { return static_cast<U32>(any()); };
    return {word(), (word() & ~0x1cU) | ac0Format << 2, (word() & ~0x380U) | ac1Format << 7};
}

class OutAcEncoder : public testing::TestWithParam<U32> {};
INSTANTIATE_TEST_SUITE_P(OnChipType, OutAcEncoder, testing::ValuesIn(chipTypesWithLayouts),
                         testing::PrintToStringParamName());

TEST_P(OutAcEncoder, WritesBothActionsInOrderUpToAFormatThatDoesNotFit) {
    // Runs through all pairs of 3-bit formats: 43, for example, gives ac0 format 5 and ac1 format
    // 3.
    for (U32 formats = 0; formats < 64 && !HasFailure(); ++formats) {
        const OutAcValue pair = anyPairWithFormats(formats / 8, formats % 8);
        SCOPED_TRACE(pair);
        const Encoding encoding = encodingOf(pair, GetParam());
        encoding.expectOf(encoderOf(pair));
        // With both formats 0 no layout stops, so the trace counters are compared too; after a
        // stop they are not.
        if (formats == 0) encoding.expectUnderEverySettingOf(encoderOf(pair));
    }
}

TEST_P(OutAcEncoder, OnlySomeLayoutsStopOnAFormatAbove3) {
    const U32 chipType = GetParam();
    const auto stopOn = [&](const OutAcValue& pair) {
        U8 buffer[12] = {};
        return stopText([&] { pair.writeToChipFormat(ChipType{chipType}, buffer); });
    };
    // Format 5 needs three bits. The ac0 field has two on chip types 4, 5 and 7, but the ac1 field
    // has two on chip type 4 alone and four on 5 and 7. Chip type 3 has three bits for both, and 8
    // to 10 have neither field.
    EXPECT_EQ(stopOn(anyPairWithFormats(5, 5)),
              chipType >= 4 && chipType <= 7 ? "ac0EntryFormat <= 0x3" : "no stop");
    EXPECT_EQ(stopOn(anyPairWithFormats(3, 5)), chipType == 4 ? "ac1EntryFormat <= 0x3" : "no stop");
}

TEST(OutAcEncoding, OfOnePairOnBothFapTypes) {
    OutAcValue pair;
    // From the right, the digit groups are the PCP/DEI profile 5, VID 1 0x123, VID 2 0x456 and the
    // edit profile 0xa. The leading 0xd is 1101 in binary: OAM bit 1, drop 0, entry format 3.
    pair.acFormatIs(true, OutAcFormat(0xd'a'456'123'5));
    pair.acFormatIs(false, OutAcFormat(0xa'3'abc'789'9));
    EXPECT_EQ(encoded(pair, 3, Bytes(12)), hex("351256a4 2d138f57 47010000"));
    // Chip type 8 swaps the places of the two VIDs: the first word is 0xa1234565 here and
    // 0xa4561235 on chip type 3.
    EXPECT_EQ(encoded(pair, 8, Bytes(12)), hex("654523a1 02925713 6f000200"));
    // A zero pair over a fill of 0xff shows which bits are written. The fc in byte 4, for
    // instance, means that bits 34 to 39 belong to no field of this layout.
    EXPECT_EQ(encoded(OutAcValue(), 8, Bytes(12, 0xff)), hex("00000000 fc000000 00f80dff"));
}

// Numbers that are no chip type at all, such as 0 and 11, are listed with the real ones lacking a
// layout. The out-AC and EVEC encoders stop on both in the same layout lookup, while the LIF
// encoder stops earlier on the former.
constexpr U32 chipTypesWithoutLayouts[] = {0, 1, 2, 6, 11, 0x108, ~0U};

TEST(OutAcEncoding, AChipTypeWithoutALayoutStopsBeforeAnything) {
    for (const U32 chipType : chipTypesWithoutLayouts) {
        Encoding encoding("OutAcBank", chipType, 1, 12);
        encoding.stops("0", "VorlTunnelMetaInfo");
        encoding.expectOf(encoderOf(anyPairWithFormats(0, 0)));
    }
}

struct CommandField {
    std::string label;
    std::string name;
    // Offsets count from the start of a command. A narrow command takes 16 bits and a wide one 19;
    // the difference is one bit more for each TPID index and the membership check.
    Place narrow;
    Place wide;  // also its place in an EvecFormat
};

const CommandField commandFields[] = {
    {"tag", "NTagsToRemove", {0, 2}, {0, 2}},        {"innerpcp", "InnerPcpDeiSrc", {2, 2}, {2, 2}},
    {"outerpcp", "OuterPcpDeiSrc", {4, 2}, {4, 2}},  {"innervid", "InnerVidSrc", {6, 3}, {6, 3}},
    {"outervid", "OuterVidSrc", {9, 3}, {9, 3}},     {"innertpid", "InnerTpidIdx", {12, 2}, {12, 3}},
    {"outertpid", "OuterTpidIdx", {14, 2}, {15, 3}}, {"membershipcheck", "MembershipCheckType", {}, {18, 1}},
};

// Records one command, reading it by its wide offsets on both layouts, since those are its offsets
// in the value. A narrow layout changes only where a field is written and how many of its bits
// survive.
void followCommand(Encoding& encoding, unsigned number, U32 command, bool isWide) {
    encoding.traces("writeToChipFormat: evec" + std::to_string(number) + " : " + std::to_string(command));
    for (const auto& [label, name, narrow, wide] : commandFields) {
        const std::string field = "entry" + std::to_string(number) + name;
        const Place place = isWide ? wide : narrow;
        if (label == "membershipcheck") encoding.asksValidity(field);
        if (place.width == 0) continue;

        // On a narrow layout a TPID index loses its highest bit: 5 is traced in full as 5, then as
        // "trunc:1", and 1 is written. The truncated line is expected on wide layouts too, where
        // both numbers agree.
        const U32 written = bitsOf(bytesOf(command), wide.offset, place.width);
        encoding.traces(label + ":" + std::to_string(bitsOf(bytesOf(command), wide.offset, wide.width)));
        if (label.ends_with("tpid")) encoding.traces(label + " trunc:" + std::to_string(written));
        // The second command begins at bit 16 on a narrow layout and at 19 on a wide one, so its
        // OuterTpidIdx lands at bit 30 or 34.
        encoding.sets(field, "U8", {number * (isWide ? 19 : 16) + place.offset, place.width}, written);
    }
}

Encoding encodingOf(EvecValue pair, U32 chipType) {
    Encoding encoding("EvecTable", chipType, 0, 8);
    encoding.traces("writeToChipFormat: chipType: " + std::to_string(chipType));
    // The width question falls between the two trace lines and must be recorded there, even though
    // nothing is written yet.
    encoding.asksWidth("entry0InnerTpidIdx");
    encoding.traces("writeToChipFormat: data : " + std::to_string(pair.word0()));
    for (const unsigned number : {0U, 1U}) {
        // Reads 18 of a command's 19 bits and sets bit 18, the membership check, whatever the
        // value holds there. Bits 38 and up of the value show in the data line but in neither
        // command.
        followCommand(encoding, number, bitsOf(bytesOf(pair.word0()), 19 * number, 18) | 0x40000,
                      chipType >= 8);
    }
    return encoding;
}

class EvecEncoder : public testing::TestWithParam<U32> {};
INSTANTIATE_TEST_SUITE_P(OnChipType, EvecEncoder, testing::ValuesIn(chipTypesWithLayouts),
                         testing::PrintToStringParamName());

TEST_P(EvecEncoder, WritesAndTracesBothCommandsInOrder) {
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        // A stream lets in all 64 bits, and the encoder must take them.
        const auto pair = streamed<EvecValue>(noise(8));
        SCOPED_TRACE(pair);
        const Encoding encoding = encodingOf(pair, GetParam());
        encoding.expectOf(encoderOf(pair));
        if (round == 0) encoding.expectUnderEverySettingOf(encoderOf(pair));
    }
}

TEST(EvecEncoding, OfNoBitsAndAllBitsOnBothLayouts) {
    // Two narrow commands fill 32 bits, so the second half keeps its fill. Two wide ones fill 38:
    // the 04 in byte 2 is the membership check at bit 18, and e0 in byte 4 is the other one at bit
    // 37 plus the untouched bits 38 and 39.
    EXPECT_EQ(encoded(EvecValue(0), 3, Bytes(8, 0xff)), hex("00000000 ffffffff"));
    EXPECT_EQ(encoded(EvecValue(0), 8, Bytes(8, 0xff)), hex("00000400 e0ffffff"));
    EXPECT_EQ(encoded(EvecValue(0x3fffffffff), 5, Bytes(8)), hex("ffffffff 00000000"));
    EXPECT_EQ(encoded(EvecValue(0x3fffffffff), 10, Bytes(8)), hex("ffffffff 3f000000"));
}

TEST(EvecEncoding, AChipTypeWithoutALayoutStopsAfterTheFirstTraceLine) {
    for (const U32 chipType : chipTypesWithoutLayouts) {
        // The trace line has to be recorded before the stop, as Encoding drops lines added after
        // one.
        Encoding encoding("EvecTable", chipType, 0, 8);
        encoding.traces("writeToChipFormat: chipType: " + std::to_string(chipType));
        encoding.stops("0", "VorlTunnelMetaInfo");
        encoding.expectOf(encoderOf(EvecValue(0x3fffffffff)));
    }
}

}  // namespace
