// The type and the bits of every view, and what is computed from a value's bits.
#include <gtest/gtest.h>

#include "support/Stops.h"

#include "VorlTunnel/VorlTunnel.h"

#include "Forms.h"

namespace {

using namespace Hardware::Vorl;
using namespace Hardware::VorlTunnel;

// A value's image is its stored words run together, the lowest bit first.
Bytes imageOf(const AradLifEntry& entry) { return bytesOf(std::array{entry.dword0(), entry.dword1()}); }
// These overloads put each kind of value into the same form, so that expectView can name a bit by
// one number across word borders: bit 74 of an EedbValue is bit 10 of word2.
Bytes imageOf(const EedbValue& value) {
    return bytesOf(std::array{value.word0(), value.word1(), value.word2()});
}
Bytes imageOf(OutAcFormat action) { return bytesOf(action.value()); }
Bytes imageOf(EvecFormat command) { return bytesOf(command.value()); }
Bytes imageOf(EvecValue pair) { return bytesOf(pair.word0()); }
Bytes imageOf(AradIvecFormat command) { return bytesOf(command.word()); }
Bytes imageOf(AradIhpIvectIndex index) { return bytesOf(index.index()); }
Bytes imageOf(TcamSharingPolicyId policy) { return bytesOf(policy.value()); }

template <class Number>
Number any() {
    // The generator is not seeded, so each run tests the same values. Each Number type has a
    // generator of its own.
    static std::mt19937_64 random;
    // Converting the whole number to bool would give true nearly every time, so a bool takes just
    // the top bit, which is 0 or 1 equally often.
    return static_cast<Number>(random() >> (std::is_same_v<Number, bool> ? 63 : 0));
}

// Fills the stored words at random so that a setter which touches a foreign bit is noticed. The
// lif type is left alone. The reference to the base lets the views of AradLifEntry use this
// overload too.
void scramble(AradLifEntry& entry) {
    entry.dword0Is(any<U64>());
    entry.dword1Is(any<U64>());
}
void scramble(EedbValue& value) { value = {any<U32>(), any<U32>(), any<U32>()}; }
void scramble(OutAcFormat& action) { action.valueIs(any<U64>()); }
// The setter refuses numbers beyond 19 bits, so the random one is masked. The pair below is masked
// to 38 bits for the same reason.
void scramble(EvecFormat& command) { command.valueIs(any<U32>() & 0x7ffff); }
void scramble(EvecValue& pair) { pair.word0Is(any<U64>() & 0x3fffffffff); }
void scramble(AradIvecFormat& command) { command.wordIs(any<U32>()); }
// Eight bits keep the index at 255 or below. From there no change of the low seven bits can leave
// the range, whereas from 256 the setters would raise.
void scramble(AradIhpIvectIndex& index) { index.indexIs(any<U8>()); }
void scramble(TcamSharingPolicyId& policy) { policy.valueIs(any<U32>()); }

/// Enough for a misplaced bit to show, which each round does with a chance of one in two.
constexpr int rounds = 40;

// Checks that a getter and a setter work on exactly the given bits of the image. The expected
// result is built on bytes by withBits, independent of the shifts and masks in the view.
template <class Owner, class Type>
void expectView(const char* name, Type (Owner::*get)() const, void (Owner::*set)(Type), unsigned first,
                unsigned width) {
    for (int round = 0; round < rounds; ++round) {
        Owner owner;
        scramble(owner);
        const Bytes before = imageOf(owner);
        // The wanted bits are put into zero bytes of the size of Type, so a getter that lets
        // neighbouring bits through fails too.
        ASSERT_EQ(bytesOf((owner.*get)()), withBits(Bytes(sizeof(Type)), 0, before, first, width)) << name;

        // The value fills the whole Type, often more than the field holds. The setter has to drop
        // the excess and leave the bits around the field as they were.
        const auto value = any<Type>();
        (owner.*set)(value);
        ASSERT_EQ(imageOf(owner), withBits(before, first, bytesOf(value), 0, width)) << name;
    }
}

// Needs an alias Owner in the calling test. The setter's name is made by adding Is, and naming
// Type explicitly fixes the signatures that both member pointers must have.
#define EXPECT_VIEW(Type, name, first, width) \
    expectView<Owner, Type>(#name, &Owner::name, &Owner::name##Is, first, width)

TEST(Views, AradLifAcP2pToAc) {
    using Owner = AradLifAcP2pToAc;
    EXPECT_VIEW(U32, destination, 0, 19);
    EXPECT_VIEW(bool, destinationValid, 19, 1);
    EXPECT_VIEW(U32, outLif, 20, 26);
    // A position written as 64 + n is bit n of dword1; the smaller ones are in dword0.
    EXPECT_VIEW(U8, vlanEditProfile, 64 + 0, 3);
    EXPECT_VIEW(bool, outLifValid, 64 + 14, 1);
    EXPECT_VIEW(bool, useInLif, 64 + 32, 1);
    EXPECT_VIEW(U8, type, 64 + 33, 2);
}

TEST(Views, AradLifAcMp) {
    using Owner = AradLifAcMp;
    EXPECT_VIEW(U16, vsi, 0, 16);
    EXPECT_VIEW(bool, ttLearnEnable, 32, 1);
    EXPECT_VIEW(U16, vlanEditVid2, 36, 12);
    EXPECT_VIEW(U16, vlanEditVid1, 48, 12);
    EXPECT_VIEW(U8, vlanEditPcpDeiProfile, 60, 4);
    EXPECT_VIEW(U8, vlanEditProfile, 64 + 0, 3);
    EXPECT_VIEW(bool, orientationIsHub, 64 + 3, 1);
    EXPECT_VIEW(U8, cosProfile, 64 + 4, 6);
    EXPECT_VIEW(U8, inLifProfile, 64 + 10, 4);
    EXPECT_VIEW(U8, vsiAssignmentMode, 64 + 14, 2);
    EXPECT_VIEW(bool, useInLif, 64 + 32, 1);
    EXPECT_VIEW(U8, type, 64 + 33, 2);
}

TEST(Views, AradLifAcP2pToPwe) {
    using Owner = AradLifAcP2pToPwe;
    EXPECT_VIEW(U32, destination, 0, 19);
    EXPECT_VIEW(bool, destinationValid, 19, 1);
    EXPECT_VIEW(U32, mplsVcLabel, 20, 20);
    EXPECT_VIEW(U8, mplsPushProfile, 40, 4);
    EXPECT_VIEW(U16, vlanEditVid1, 48, 12);
    EXPECT_VIEW(U8, vlanEditPcpDeiProfile, 60, 4);
    EXPECT_VIEW(U8, vlanEditProfile, 64 + 0, 3);
    EXPECT_VIEW(bool, orientationIsHub, 64 + 3, 1);
    EXPECT_VIEW(U8, cosProfile, 64 + 4, 6);
    EXPECT_VIEW(U8, inLifProfile, 64 + 10, 4);
    EXPECT_VIEW(U8, vsiAssignmentMode, 64 + 14, 2);
    // A U8 stands for a single bit here, so the setter gets numbers such as 6 and may keep only
    // the lowest bit.
    EXPECT_VIEW(U8, oamLifSet, 64 + 16, 1);
    EXPECT_VIEW(U8, protectionPath, 64 + 17, 1);
    EXPECT_VIEW(U16, protectionPointer, 64 + 18, 14);
    EXPECT_VIEW(bool, useInLif, 64 + 32, 1);
    EXPECT_VIEW(U8, type, 64 + 33, 2);
}

TEST(Views, AradLifPweToP2p) {
    using Owner = AradLifPweToP2p;
    EXPECT_VIEW(bool, orientationIsHub, 0, 1);
    EXPECT_VIEW(U8, actionProfileIndex, 1, 3);
    EXPECT_VIEW(U8, modelIsPipe, 4, 1);
    EXPECT_VIEW(U8, terminationProfileLsb, 5, 2);
    EXPECT_VIEW(U8, inLifProfile, 7, 4);
    EXPECT_VIEW(U8, tpidProfile, 11, 2);
    EXPECT_VIEW(U8, cosProfile, 13, 4);
    EXPECT_VIEW(U32, sysInLif, 17, 16);
    // This field covers the two below: bits 33 to 48 are also outLifValue and bit 49 is
    // outLifValidBit. Setting one changes what the others read.
    EXPECT_VIEW(U32, eeiOrOutLif, 33, 24);
    EXPECT_VIEW(U32, outLifValue, 33, 16);
    EXPECT_VIEW(U8, outLifValidBit, 49, 1);
    EXPECT_VIEW(U32, destinationLo, 57, 7);
    EXPECT_VIEW(U16, destinationHi, 64 + 0, 12);
    EXPECT_VIEW(U8, destinationValid, 64 + 12, 1);
    EXPECT_VIEW(U8, eeiOrOutLifType, 64 + 13, 1);
    EXPECT_VIEW(U8, vsiAssignmentMode, 64 + 14, 2);
    EXPECT_VIEW(U8, oamLifSet, 64 + 16, 1);
    EXPECT_VIEW(U8, protectionPath, 64 + 17, 1);
    EXPECT_VIEW(U16, protectionPointer, 64 + 18, 14);
    EXPECT_VIEW(U8, terminationProfileMsb, 64 + 32, 1);
    EXPECT_VIEW(U8, type, 64 + 33, 2);
    // The destination crosses the border of the words: bits 57 to 63 of dword0 hold its low 7
    // bits, which are destinationLo, and dword1 begins with its upper 12, destinationHi.
    EXPECT_VIEW(U32, destination, 57, 19);
}

TEST(Views, AradLifLabelProtocolOrLsp) {
    using Owner = AradLifLabelProtocolOrLsp;
    EXPECT_VIEW(U8, orientationIsHub, 0, 1);
    EXPECT_VIEW(U8, actionProfileIndex, 1, 3);
    EXPECT_VIEW(U8, modelIsPipe, 4, 1);
    EXPECT_VIEW(U8, terminationTypeLsb, 5, 2);
    EXPECT_VIEW(U8, inLifProfile, 7, 4);
    EXPECT_VIEW(U8, tpidProfile, 11, 2);
    EXPECT_VIEW(U8, cosProfile, 13, 6);
    // The top two of these 15 bits are bits 32 and 33, the same that vsiMsb reads below.
    EXPECT_VIEW(U16, vsi, 19, 15);
    EXPECT_VIEW(U8, vsiMsb, 32, 2);
    EXPECT_VIEW(U8, serviceType, 34, 3);
    EXPECT_VIEW(U16, inRifMsb, 37, 12);
    EXPECT_VIEW(U8, inRifValid, 49, 1);
    EXPECT_VIEW(U8, expectBos, 54, 1);
    EXPECT_VIEW(U8, forwardingCode, 50, 4);
    EXPECT_VIEW(U8, daNotFoundProfile, 55, 2);
    EXPECT_VIEW(U32, destinationLo, 57, 7);
    EXPECT_VIEW(U16, destinationHi, 64 + 0, 12);
    EXPECT_VIEW(U8, destinationValidOrTerminationTypeMsb, 64 + 12, 1);
    EXPECT_VIEW(U8, ttLearnEnable, 64 + 13, 1);
    EXPECT_VIEW(U8, vsiAssignmentMode, 64 + 14, 2);
    EXPECT_VIEW(U8, oamLifSet, 64 + 16, 1);
    EXPECT_VIEW(U8, protectionPath, 64 + 17, 1);
    EXPECT_VIEW(U16, protectionPointer, 64 + 18, 14);
    EXPECT_VIEW(U8, inLifValid, 64 + 32, 1);
    EXPECT_VIEW(U8, type, 64 + 33, 2);
    EXPECT_VIEW(U32, destination, 57, 19);
}

// expectView handles only adjacent bits, so this profile needs a test of its own: its low two bits
// are bits 5 and 6 of dword0, its third is bit 32 of dword1.
TEST(Views, TheTerminationProfileLiesInBothWords) {
    // Each profile bit is tried alone, with the words it must produce. The last case has only bits
    // above the third, which must be dropped.
    const std::tuple<U8, U64, U64> cases[] = {{1, 0x20, 0}, {2, 0x40, 0}, {4, 0, U64{1} << 32}, {0xf8, 0, 0}};
    for (const auto& [profile, dword0, dword1] : cases) {
        AradLifPweToP2p lif(lifLabelPweP2p, 0, 0);
        lif.terminationProfileIs(profile);
        EXPECT_EQ(lif, AradLifEntry(lifLabelPweP2p, dword0, dword1));
        EXPECT_EQ(lif.terminationProfile(), profile & 7);

        // The same from the other side: with every bit set beforehand, the setter must clear just
        // the profile bits that are zero. For profile 1 only bit 5 of dword0 goes.
        lif = {lifLabelPweP2p, ~U64{0}, ~U64{0}};
        lif.terminationProfileIs(static_cast<U8>(~profile));
        EXPECT_EQ(lif, AradLifEntry(lifLabelPweP2p, ~dword0, ~dword1));
        EXPECT_EQ(lif.terminationProfile(), ~profile & 7);
    }
}

TEST(Views, OutAcFormat) {
    using Owner = OutAcFormat;
    EXPECT_VIEW(U8, pcpDeiProfile, 0, 4);
    EXPECT_VIEW(U16, vid1, 4, 12);
    EXPECT_VIEW(U16, vid2, 16, 12);
    EXPECT_VIEW(U8, vlanEditProfile, 28, 4);
    EXPECT_VIEW(bool, oamLifSet, 32, 1);
    EXPECT_VIEW(bool, drop, 33, 1);
    EXPECT_VIEW(U8, format, 34, 3);
    // The bits from 37 up have an accessor as well, though a pair stores only the 37 bits below
    // them.
    EXPECT_VIEW(U32, unused, 37, 27);
}

TEST(Views, OutAcValue) {
    using Owner = OutAcValue;
    EXPECT_VIEW(U32, word0, 0, 32);
    EXPECT_VIEW(U32, word1, 32, 32);
    EXPECT_VIEW(U32, word2, 64, 32);
    // The three formats lie in different places: bits 74 to 77 belong to the entry as a whole,
    // while 71 to 73 and 34 to 36 are the format bits of its two halves, 37 bits apart.
    EXPECT_VIEW(U8, acEntryFormat, 74, 4);
    EXPECT_VIEW(U8, ac1EntryFormat, 71, 3);
    EXPECT_VIEW(U8, ac0EntryFormat, 34, 3);
    // The last four fields are the halves cut at the word borders: 32 + 5 bits for the first, 27 +
    // 10 for the second.
    EXPECT_VIEW(U32, ac0_0_31, 0, 32);
    EXPECT_VIEW(U32, ac0_32_36, 32, 5);
    EXPECT_VIEW(U32, ac1_0_26, 37, 27);
    EXPECT_VIEW(U32, ac1_27_36, 64, 10);
}

TEST(Views, EachHalfOfAnOutAcPairHas37Bits) {
    for (int round = 0; round < rounds; ++round) {
        for (const auto& [isAc0, first] : {std::pair{true, 0U}, {false, 37U}}) {
            OutAcValue pair;
            scramble(pair);
            const Bytes before = imageOf(pair);
            ASSERT_EQ(imageOf(pair.acFormat(isAc0)), withBits(Bytes(8), 0, before, first, 37));

            // The action has 64 random bits, of which the pair may take the low 37. Without that
            // cut, the first half would spill into the second.
            const OutAcFormat action(any<U64>());
            pair.acFormatIs(isAc0, action);
            ASSERT_EQ(imageOf(pair), withBits(before, first, imageOf(action), 0, 37));
        }
    }
}

TEST(Views, EvecFormat) {
    using Owner = EvecFormat;
    EXPECT_VIEW(U8, nTagsToRemove, 0, 2);
    EXPECT_VIEW(U8, innerPcpDeiSrc, 2, 2);
    EXPECT_VIEW(U8, outerPcpDeiSrc, 4, 2);
    EXPECT_VIEW(U8, innerVidSrc, 6, 3);
    EXPECT_VIEW(U8, outerVidSrc, 9, 3);
    EXPECT_VIEW(U8, innerTpidIdx, 12, 3);
    EXPECT_VIEW(U8, outerTpidIdx, 15, 3);
    // This is bit 18, which is set when a command is made. Through this setter it can still be
    // cleared.
    EXPECT_VIEW(U8, membershipCheckType, 18, 1);
    // The same bits as innerVidSrc above, read as an enumeration. Random numbers are cast to it,
    // so the setter has to cut them to three bits as well.
    EXPECT_VIEW(EveVlanIdSource, innerVlanIdSrc, 6, 3);
    EXPECT_VIEW(EveVlanIdSource, outerVlanIdSrc, 9, 3);
}

TEST(Views, EvecValue) {
    using Owner = EvecValue;
    EXPECT_VIEW(U32, evec0, 0, 19);
    EXPECT_VIEW(U32, evec1, 19, 19);
}

// The fields follow each other without a gap from bit 0 to bit 20.
TEST(Views, AradIvecFormat) {
    using Owner = AradIvecFormat;
    EXPECT_VIEW(U8, tpidProfile, 0, 3);
    EXPECT_VIEW(U8, outerTpidIndex, 3, 2);
    EXPECT_VIEW(U8, outerVidSrc, 5, 3);
    EXPECT_VIEW(U8, outerPcpDeiSrc, 8, 3);
    EXPECT_VIEW(U8, innerTpidIndex, 11, 2);
    EXPECT_VIEW(U8, innerVidSrc, 13, 3);
    EXPECT_VIEW(U8, innerPcpDeiSrc, 16, 3);
    EXPECT_VIEW(U8, tagsToRemove, 19, 2);
}

TEST(Views, AradIhpIvectIndex) {
    using Owner = AradIhpIvectIndex;
    EXPECT_VIEW(IveProfile, iveProfile, 0, 3);
    EXPECT_VIEW(VlanTagFormat, vlanTagFormat, 3, 4);

    AradIhpIvectIndex index;
    index.setProfileAndFormat(0xff, 0xff);
    // Both arguments are cut to their fields, 7 and 15, and 15 << 3 | 7 is 127.
    EXPECT_EQ(index.index(), 127);
    index.indexIs(255);
    index.setProfileAndFormat(5, 2);
    // 2 << 3 | 5 is 0x15. Bit 7 was set by the 255 and is gone, since both fields replace the
    // index whole and not just their own bits.
    EXPECT_EQ(index.index(), 0x15);
}

TEST(Views, TcamSharingPolicyId) {
    using Owner = TcamSharingPolicyId;
    EXPECT_VIEW(U8, qosPolicy, 0, 5);
    EXPECT_VIEW(U8, pbrPolicy, 5, 5);
    EXPECT_VIEW(U8, ipv4Policy, 10, 5);
    EXPECT_VIEW(U8, ipv6Policy, 15, 1);
    EXPECT_VIEW(U8, ipv6PolicyValid, 16, 1);
    EXPECT_VIEW(U16, ipv6EgressPolicy, 17, 10);
    // Shares bits 17 to 23 with the low part of ipv6EgressPolicy, so setting one overwrites the
    // other.
    EXPECT_VIEW(U8, veskAclLabel, 17, 7);
}

TEST(Eedb, TheEntryFormatAloneDecidesUnlessItIsZero) {
    // Position n - 1 holds the kind for entry format n: 1 to 3 are invalid, 4 and 5 arp, 6 and 7
    // data, and 8 to 15 mpls.
    const EedbFormat kinds[] = {invalid, invalid, invalid, arp,  arp,  data, data, mpls,
                                mpls,    mpls,    mpls,    mpls, mpls, mpls, mpls};
    for (U32 entryFormat = 1; entryFormat < 16; ++entryFormat) {
        EXPECT_EQ(EedbValue(0, 0, entryFormat << 10).format(), kinds[entryFormat - 1]);
        // The mask 0xffffc3ff leaves bits 10 to 13 of word2 free for the entry format. With every
        // other bit set, the result must be the same as with none.
        EXPECT_EQ(EedbValue(~0U, ~0U, 0xffffc3ff | entryFormat << 10).format(), kinds[entryFormat - 1]);
    }
}

TEST(Eedb, AnAcEntryMayHaveTwoFormatBitsThatAValidPairMayNot) {
    // Sets one bit of the 96 at a time, so each bit's effect on valid() and format() shows alone.
    for (unsigned bit = 0; bit < 96; ++bit) {
        U32 words[3] = {};
        words[bit / 32] = 1U << bit % 32;
        const OutAcValue pair(words[0], words[1], words[2]);
        // The three bits of the first half's format, then the three of the second half's and the
        // four of the entry's, which are adjacent.
        const bool isFormatBit = (bit >= 34 && bit <= 36) || (bit >= 71 && bit <= 77);

        EXPECT_EQ(pair.valid(), !isFormatBit) << bit;
        // Bits 74 to 77 make the entry format nonzero, a case that the test above covers.
        if (bit < 74 || bit > 77) {
            // Bits 71 and 72 still give ac although valid() is false for them, so the two methods
            // do not agree on what an ac entry is.
            EXPECT_EQ(pair.format(), !isFormatBit || bit == 71 || bit == 72 ? ac : invalid) << bit;
        }
    }
}

TEST(Eedb, AcEntriesBeginAtAnIndexOfTheFapType) {
    static_assert(EedbAcConstants::aradAcStartIndex == 4096 && EedbAcConstants::jerichoAcStartIndex == 8192);
    EXPECT_EQ(EedbAcConstants::acBaseIndex(FapType{3}), 4096U);
    EXPECT_EQ(EedbAcConstants::acBaseIndex(FapType{4}), 8192U);
    // Only types 3 and 4 have a start index here. 0x103 has 3 as its low byte and must still be
    // refused, so the type may not be cut to a byte.
    for (const U32 fapType : {0U, 1U, 2U, 5U, 0x103U}) {
        const Stop stop = stopOf([&] { EedbAcConstants::acBaseIndex(FapType{fapType}); }).value();
        EXPECT_EQ(stop.expression, "0");
        EXPECT_EQ(stop.source, "VorlTunnelTypes");
    }
}

}  // namespace
