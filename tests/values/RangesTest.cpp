// Which constructors, readers and setters keep to a range, and which set bit 18 of an egress command.
#include <gtest/gtest.h>

#include "VorlTunnel/VorlTunnel.h"

#include "Forms.h"

namespace {

using namespace Hardware::Vorl;
using namespace Hardware::VorlTunnel;

const std::string emptyMask(32, '0');
// An EvecEntry or EvecOwner stream starts with these 18 bytes, 16 of zeros and then 0001, so the
// digits that a test appends are read as the field behind the key.
const std::string evecKey = emptyMask + "0001";

const std::string evecFormatRange = "EvecFormat::value < 0 or > 0x7ffff not allowed";
const std::string evecValueRange = "EvecValue::word0 < 0 or > 0x3fffffffffL not allowed";
// The upper bound is null and not max: 256 passes the check although it does not count as a valid
// index.
const std::string ivectIndexRange =
    "AradIhpIvectIndex::index < AradIhpIvectIndex::min or > AradIhpIvectIndex::null not allowed";

// The tests below write these limits as plain numbers, so a changed constant has to fail here
// first.
static_assert(AradLifIndex::min == 0 && AradLifIndex::null == 0x20000);
static_assert(AradIhpIvectIndex::min == 0 && AradIhpIvectIndex::max == 255 && AradIhpIvectIndex::null == 256);
static_assert(TcamSharingPolicyId::null == 0);

// The constructor and the text reader check the range, with null itself still inside it. The
// stream reader takes the number as it comes.
TEST(Ranges, OfALifIndex) {
    const std::string range = "AradLifIndex::index < 0 or > AradLifIndex::null not allowed";
    const auto text = [](const std::string& attributes) { return record("AradLifIndex", attributes); };

    EXPECT_EQ(AradLifIndex(0x20000, lifBankManaged).index(), 0x20000U);
    EXPECT_EQ(errorOf([] { AradLifIndex(0x20001, lifBankManaged); }), range);
    EXPECT_EQ(textError<AradLifIndex>(text("'index': 131073")), range);
    // The text is cut to 32 bits first, so -1 arrives as 0xffffffff and fails at the upper bound.
    EXPECT_EQ(textError<AradLifIndex>(text("'index': -1")), range);
    // Only the number that remains at the end is checked: 131073 is out of range, but the later
    // 131072 replaces it and equals null.
    EXPECT_EQ(parsed<AradLifIndex>(text("'index': 131073, 'index': 131072")).index(), 0x20000U);
    EXPECT_EQ(streamed<AradLifIndex>(hex("00020001 00000001")).index(), 0x20001U);
}

TEST(Ranges, OfAnEgressCommand) {
    EXPECT_EQ(EvecFormat(0x7ffff).value(), 0x7ffffU);
    EXPECT_EQ(errorOf([] { EvecFormat(0x80000); }), evecFormatRange);
    EXPECT_EQ(textError<EvecFormat>("524288"), evecFormatRange);
    // Read alone from a stream, a command keeps its 32 bits unchecked. The setter tests rely on
    // this to get a value that is out of range.
    EXPECT_EQ(streamed<EvecFormat>(hex("ffffffff")).value(), 0xffffffff);

    // The text reader of the entry adds the attribute's name to the error; the stream reader below
    // passes on the bare message.
    EXPECT_EQ(textError<EvecEntry>(record("EvecEntry", "'format': 524288")),
              evecFormatRange + " (in attribute format)");
    // Inside an entry the same number is checked even when it comes from a stream, unlike in the
    // stream form of EvecFormat itself.
    EXPECT_EQ(streamError<EvecEntry>(hex(evecKey + "00080000")), evecFormatRange);
}

TEST(Ranges, OfAnEgressCommandPair) {
    // The limit is 38 bits set, room for two commands of 19 bits each.
    EXPECT_EQ(EvecValue(0x3fffffffff).word0(), 0x3fffffffffU);
    EXPECT_EQ(errorOf([] { EvecValue(0x4000000000); }), evecValueRange);
    // 274877906944 is 2 to the power of 38, or 0x4000000000, the first number beyond the range.
    // The -1 below becomes 64 set bits and fails at the same bound.
    EXPECT_EQ(textError<EvecValue>("274877906944"), evecValueRange);
    EXPECT_EQ(textError<EvecValue>("-1"), evecValueRange);
    EXPECT_EQ(streamed<EvecValue>(hex("0000004000000000")).word0(), 0x4000000000U);
}

TEST(Ranges, OfASelectionIndex) {
    EXPECT_TRUE(AradIhpIvectIndex(255).valid());
    // 256 is null: it can be stored, but valid() is false for it.
    EXPECT_FALSE(AradIhpIvectIndex(256).valid());
    EXPECT_EQ(parsed<AradIhpIvectIndex>("256").index(), 256);
    EXPECT_EQ(errorOf([] { AradIhpIvectIndex(257); }), ivectIndexRange);
    EXPECT_EQ(textError<AradIhpIvectIndex>("257"), ivectIndexRange);

    // The stream form has two bytes and no check, so index() and hash() must both give back 0xffff
    // unchanged, and valid() has to tell that it is no index.
    const auto wild = streamed<AradIhpIvectIndex>(hex("ffff"));
    EXPECT_EQ(wild.index(), 0xffff);
    EXPECT_EQ(wild.hash(), 0xffff);
    EXPECT_FALSE(wild.valid());
}

TEST(Ranges, OfAFapAndAVlanHoldInEveryReader) {
    const std::string fapRange = "FapId::value < FapId::min or > FapId::null not allowed";
    const std::string vlanRange = "VlanIdOrNone::value > 4094 not allowed";

    EXPECT_EQ(errorOf([] { FapId(2049); }), fapRange);
    EXPECT_EQ(errorOf([] { Bridging::VlanIdOrNone(4095); }), vlanRange);
    EXPECT_EQ(textError<TcamSharingRequest>(record("TcamSharingRequest", "'fapId': 2049")),
              fapRange + " (in attribute fapId)");
    EXPECT_EQ(textError<TcamSharingRequest>(record("TcamSharingRequest", "'l3FloodPortVlanId': 4095")),
              vlanRange + " (in attribute l3FloodPortVlanId)");

    // 0x0800 is 2048 and 0x0ffe is 4094, the largest numbers that pass. The four zero bytes before
    // them are the length of an empty interface name.
    EXPECT_EQ(streamError<TcamSharingRequest>(hex("00000000 0800 0ffe")), "no error");
    // These streams end right behind the bad number, which is checked before anything more is read.
    EXPECT_EQ(streamError<TcamSharingRequest>(hex("00000000 0801")), fapRange);
    EXPECT_EQ(streamError<TcamSharingPendingRequest>(hex("00000000 0800 0fff")), vlanRange);
}

// The stream form of an enumeration is a 32-bit number, and one without an enumerator raises an
// error that is just the name of the enumeration.
TEST(Ranges, StreamReadersRejectANumberWithoutAnEnumerator) {
    EXPECT_EQ(streamError<AradLifEntry>(hex("0000000c")), "LifType");
    EXPECT_EQ(streamError<AradLifAcMp>(hex("ffffffff")), "LifType");
    EXPECT_EQ(streamError<AradLifIndex>(hex("00000000 00000003")), "AradLifBank");
    // 0x100 has a zero low byte, so a reader that cut the number to a byte before the check would
    // see 0 here instead of 256.
    EXPECT_EQ(streamError<EvecOwner>(hex(evecKey + "00000100")), "VtAppId");
    EXPECT_EQ(streamError<TcamSharingResponse>(hex("00000003")), "TcamSharingResult");
    EXPECT_EQ(streamError<TunnelTerminationEntry>(hex("00000100")), "TunnelType");
    EXPECT_EQ(streamError<VtepToNhIdMapStatusEntry>(hex("00000000 00000100")), "TableAddStatus");
}

// Each number is a power of two plus a small rest, and only the rest survives: 4294967301 is 2^32
// + 5 and gives 5 in a 32-bit field, 65541 is 2^16 + 5 and gives 5 in a 16-bit one.
TEST(Ranges, TextReadersCutANumberToItsWidthBeforeAnyCheck) {
    EXPECT_EQ(parsed<AradLifIndex>(record("AradLifIndex", "'index': 4294967301")).index(), 5U);
    // The cut leaves 5, which is in range, and making the command then sets bit 18, hence 0x40005.
    EXPECT_EQ(parsed<EvecFormat>("4294967301").value(), 0x40005U);
    EXPECT_EQ(parsed<AradIhpIvectIndex>("65541").index(), 5);
    EXPECT_EQ(parsed<TcamSharingPolicyId>("4294967296").value(), 0U);
    const std::string response = record("TcamSharingVlanIdOrDomainResponse", "'value': 65537");
    EXPECT_EQ(parsed<TcamSharingVlanIdOrDomainResponse>(response).value(), 1);
}

// The text of these types is a number without a Value(...) frame, yet an error still names the
// attribute that the number would have filled.
TEST(Ranges, TheReaderOfABareNumberNamesItsAttribute) {
    EXPECT_EQ(textError<OutAcFormat>("x"), "expected a number (in attribute value)");
    EXPECT_EQ(textError<EvecFormat>("x"), "expected a number (in attribute value)");
    EXPECT_EQ(textError<EvecValue>("x"), "expected a number (in attribute word0)");
    EXPECT_EQ(textError<AradIvecFormat>("x"), "expected a number (in attribute word)");
    EXPECT_EQ(textError<AradIhpIvectIndex>("x"), "expected a number (in attribute index)");
    EXPECT_EQ(textError<TcamSharingPolicyId>("x"), "expected a number (in attribute value)");
}

TEST(Ranges, AnAddressIsFourDecimalBytes) {
    // The first byte of the text becomes the highest byte of the number.
    EXPECT_EQ(parsed<Pelno::IpAddr>("'255.0.128.255'").value(), 0xff0080ff);
    // The error quotes the address as it was written; "%s" shows that the text is not used as a
    // format.
    for (const std::string address : {"", "1.2.3", "1.2.3.", "1.2.3.4.", "1.2.3.4.5", "1..3.4", "256.2.3.4",
                                      "1.2.3.-4", "1,2,3,4", "%s"}) {
        EXPECT_EQ(textError<Pelno::IpAddr>("'" + address + "'"), "not an IPv4 address: " + address);
    }
}

/// Twice, because a setter that had stored the value would find nothing to change the second time.
template <class T, class Setter>
void expectRefused(T value, const std::string& error, Setter set) {
    const T before = value;
    EXPECT_EQ(errorOf([&] { set(value); }), error);
    EXPECT_EQ(errorOf([&] { set(value); }), error);
    EXPECT_EQ(value, before);
}

TEST(Setters, RefuseANumberOutOfRangeAndKeepTheValue) {
    // Each value starts inside its range and each argument is the first number beyond it, so a
    // check that is off by one shows.
    expectRefused(EvecFormat(5), evecFormatRange, [](auto& command) { command.valueIs(0x80000); });
    expectRefused(EvecValue(5), evecValueRange, [](auto& pair) { pair.word0Is(0x4000000000); });
    expectRefused(AradIhpIvectIndex(10), ivectIndexRange, [](auto& index) { index.indexIs(257); });
    expectRefused(AradIhpIvectIndex(10), ivectIndexRange, [](auto& index) { index.hashIs(257); });
    // A default index is null, 256. Setting the lowest bit would give 257, and the tag format,
    // which starts at bit 3, would give 264; the check covers the whole result and not just the
    // field.
    expectRefused(AradIhpIvectIndex(), ivectIndexRange, [](auto& index) { index.iveProfileIs(1); });
    expectRefused(AradIhpIvectIndex(), ivectIndexRange, [](auto& index) { index.vlanTagFormatIs(1); });

    AradIhpIvectIndex index(10);
    // 256 is accepted here as in the constructor, so a set index can be turned back into null.
    index.hashIs(256);
    EXPECT_EQ(index.index(), 256);
}

// The check runs only when a setter would change the stored number. A value beyond the range may
// thus be set to itself or to one within the range, but not to another beyond it.
TEST(Setters, OfAValueThatAStreamLetInMayOnlyLeaveOrMendIt) {
    auto command = streamed<EvecFormat>(hex("00080000"));
    expectRefused(command, evecFormatRange, [](auto& value) { value.innerVlanIdSrcIs(eveVidSrcOuterTag); });
    expectRefused(command, evecFormatRange, [](auto& value) { value.nTagsToRemoveIs(1); });
    command.valueIs(0x80000);
    // The field is already zero in 0x80000, so nothing changes and nothing is raised.
    command.outerVlanIdSrcIs(eveVidSrcEmpty);
    EXPECT_EQ(command.value(), 0x80000U);
    command.valueIs(0x7ffff);
    EXPECT_EQ(command.value(), 0x7ffffU);

    // Bit 38 is beyond the range, and the lower command is 1. Setting evec0 to 1 again is
    // therefore no change, while the two setters before it would change the number and leave bit
    // 38 set.
    auto pair = streamed<EvecValue>(hex("0000004000000001"));
    expectRefused(pair, evecValueRange, [](auto& value) { value.evec1Is(1); });
    expectRefused(pair, evecValueRange, [](auto& value) { value.evecFormatIs(true, EvecFormat()); });
    pair.evec0Is(1);
    EXPECT_EQ(pair.word0(), 0x4000000001U);

    auto index = streamed<AradIhpIvectIndex>(hex("012c"));
    index.indexIs(300);
    // 9 is cut to 3 bits and 17 to 4 bits, so both become 1, and 1 << 3 | 1 is 9. The old 300 is
    // replaced whole, which brings the index back into range.
    index.setProfileAndFormat(9, 17);
    EXPECT_EQ(index.index(), 9);
}

TEST(Bit18, IsSetWhereverACommandIsMade) {
    EXPECT_EQ(EvecFormat(5).value(), 0x40005U);
    EXPECT_EQ(parsed<EvecFormat>("5").value(), 0x40005U);
    EXPECT_EQ(parsed<EvecEntry>(record("EvecEntry", "'format': 5")).format().value(), 0x40005U);
    // The entry makes its command from the number in the stream, so bit 18 gets set, although the
    // stream reader of EvecFormat leaves it clear.
    EXPECT_EQ(streamed<EvecEntry>(hex(evecKey + "00000005")).format().value(), 0x40005U);

    // Neither half has its bit 18 set. The lower 0x20001 comes out as 0x60001, the upper 0x3fffe
    // as 0x7fffe.
    const EvecValue pair(U64{0x3fffe} << 19 | 0x20001);
    EXPECT_EQ(pair.evecFormat(true).value(), 0x60001U);
    EXPECT_EQ(pair.evecFormat(false).value(), 0x7fffeU);
    // Bits 37 to 63 are set. Bit 37 is bit 18 of the upper half, and the bits above it must not
    // show in the command.
    EXPECT_EQ(streamed<EvecValue>(hex("ffffffe000000000")).evecFormat(false).value(), 0x40000U);
}

// A command read from a stream can have bit 18 clear; writing it out, putting it into an entry or
// storing it in a pair must not add the bit.
TEST(Bit18, StaysClearWhereACommandIsOnlyPassedOn) {
    const auto command = streamed<EvecFormat>(hex("00000005"));
    EXPECT_EQ(textOf(command), "5");
    EXPECT_EQ(EvecEntry({}, command).format().value(), 5U);

    EvecValue pair(0x3fffffffff);
    // True selects the lower 19 bits, false the upper 19. The upper half stays 0x7ffff here, which
    // gives 0x3ffff80005.
    pair.evecFormatIs(true, command);
    EXPECT_EQ(pair.word0(), 0x3ffff80005U);
    pair.evecFormatIs(false, command);
    EXPECT_EQ(pair.word0(), 0x280005U);
    // Only the low 19 bits of the command are stored, so the bits above them cannot push the pair
    // out of its range.
    pair.evecFormatIs(false, streamed<EvecFormat>(hex("ffffffff")));
    EXPECT_EQ(pair.word0(), 0x3ffff80005U);
}

}  // namespace
