// Values as keys: their order, their hash, and which of them name nothing.
#include <gtest/gtest.h>

#include "support/Allocations.h"

#include "VorlTunnel/VorlTunnel.h"

#include "Forms.h"

namespace {

using namespace Hardware::Vorl;
using namespace Hardware::VorlTunnel;
using Bridging::VlanIdOrNone;
using Pelno::IntfId;
using Pelno::IpAddr;
using Plovit::Fapmask;

constexpr U64 bit63 = U64{1} << 63;
const Fapmask mask(0x01020304, 0x05060708, 0x090a0b0c, 0xfd0e0f10);
const Fapmask lowMask(0, 0, 0, 1);
const Fapmask highMask(0, 0, 0, 0x80000000);

template <class T>
concept Ordered = requires(const T& a, const T& b) {
    a < b;
};
template <class T>
concept Hashed = requires(const T& value) {
    value.hash();
};

template <class... T>
constexpr bool equalityOnly = (... && (!Ordered<T> && !Hashed<T>));

static_assert(
    equalityOnly<EedbValue, OutAcValue, OutAcEntry, EedbAcConstants, EvecFormat, EvecValue, EvecEntry,
                 EvecOwner, AradIvecFormat, AradIvecEntry, TpidVtAppConfigEntry, VcableTpidVtConfigEntry,
                 TcamSharingVlanIdOrDomainResponse, VtepToNhIdMapStatusEntry>);
static_assert(!Hashed<AradLifIndex> && !Hashed<TcamSharingPolicyId> && !Hashed<TcamSharingResponse>);

template <class T>
std::array<bool, 6> comparisons(const T& a, const T& b) {
    return {a == b, a != b, (a < b), a <= b, (a > b), a >= b};
}

template <class T>
void expectAscending(const std::vector<T>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < values.size(); ++j) {
            EXPECT_EQ(comparisons(values[i], values[j]), comparisons(i, j)) << values[i] << " " << values[j];
        }
    }
}

TEST(Order, TheFirstAttributeThatDiffersDecides) {
    expectAscending<AradLifEntry>({{LifType{-1}, bit63, 0},
                                   {lifAcP2pToPwe, ~U64{0}, ~U64{0}},
                                   {lifAcMp, 0, 1},
                                   {lifAcMp, 0, bit63},
                                   {lifAcMp, 1, 0},
                                   {lifAcMp, bit63, 0}});
    expectAscending<AradLifAcMp>({{lifGeneral, 1, 1}, {lifAcMp, 0, 1}, {lifAcMp, 1, 0}});
    expectAscending<AradLifIndex>({{0, AradLifBank{-1}},
                                   {0, lifBankManaged},
                                   {0, lifBankMax},
                                   {1, lifBankManaged},
                                   streamed<AradLifIndex>(hex("80000000 00000001"))});
    expectAscending<OutAcFormat>({OutAcFormat(1), OutAcFormat(U64{1} << 37), OutAcFormat(bit63)});
    expectAscending<OutAcKey>(
        {{lowMask, OutAcFormat(1)}, {lowMask, OutAcFormat(bit63)}, {highMask, OutAcFormat(0)}});
    expectAscending<EvecKey>(
        {{lowMask, EvecIndex(1)}, {lowMask, EvecIndex(0x8000)}, {highMask, EvecIndex(0)}});
    expectAscending<AradIvecKey>(
        {{lowMask, {1, 1}}, {lowMask, {1, 200}}, {lowMask, {200, 0}}, {highMask, {0, 0}}});
    expectAscending<AradIhpIvectIndex>(
        {AradIhpIvectIndex(255), {}, streamed<AradIhpIvectIndex>(hex("8000"))});
    expectAscending<TunnelTerminationEntry>({{Fyr::TunnelType{-1}, IpAddr(9)},
                                             {Fyr::TunnelType{1}, IpAddr(1)},
                                             {Fyr::TunnelType{1}, IpAddr(0xff000000)},
                                             {Fyr::TunnelType{2}, IpAddr(0)}});
}

TEST(Order, OfTcamSharingValues) {
    const TcamSharingPolicyId low(1);
    const TcamSharingPolicyId high(0x80000000);
    const TcamSharingRequest a(IntfId("a"), FapId(2), VlanIdOrNone(0));
    const TcamSharingRequest b(IntfId("b"), FapId(0), VlanIdOrNone(0));

    expectAscending<TcamSharingPolicyId>({{}, low, high});
    expectAscending<TcamSharingRequest>(
        {{}, {IntfId("a"), FapId(1), VlanIdOrNone(1)}, {IntfId("a"), FapId(1), VlanIdOrNone(2)}, a, b});
    expectAscending<TcamSharingResponse>({{TcamSharingResult{-1}, high},
                                          {tcamSharingInsertSuccess, low},
                                          {tcamSharingInsertSuccess, high},
                                          {tcamSharingInsertFailure, low}});
    expectAscending<TcamSharingEntry>({{a, low}, {a, high}, {b, low}});
    expectAscending<TcamSharingPendingRequest>({{{a, low}, false}, {{a, low}, true}, {{a, high}, false}});
}

TEST(Order, OfPlatformTypes) {
    expectAscending<Fapmask>(
        {{}, {0, 0, 0, 9}, {0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0x80000000, 0, 0, 0}});
    expectAscending<IntfId>({{}, IntfId("a"), IntfId(std::string("a\0", 2)), IntfId("b"), IntfId("\xff")});
    EXPECT_EQ(IntfId(Mox::String8("")), IntfId());
}

TEST(Hash, OfKeysThatAreNumbersThroughout) {
    EXPECT_EQ(AradLifEntry().hash(), 0U);
    EXPECT_EQ(AradLifEntry(lifAcMp, 0, 0).hash(), 0xc4558eb1);
    EXPECT_EQ(AradLifEntry(lifLabelProtocolOrLsp, 0x8877665544332211, 0x0102030405060708).hash(),
              0x5693715bU);
    EXPECT_EQ(AradLifPweToP2p(lifAcMp, 0, 0).hash(), 0xc4558eb1);

    const OutAcFormat action(0x8877665544332211);
    EXPECT_EQ(action.hash(), 0x5a22bda8U);
    EXPECT_EQ(OutAcKey(mask, action).hash(), 0x93b9b551);

    EXPECT_EQ(EvecIndex(0xabcd).hash(), 0xabcdU);
    EXPECT_EQ(EvecKey({}, EvecIndex(0x1234)).hash(), 0x1bf2fd22U);
    EXPECT_EQ(EvecKey({1, 0, 0, 0}, EvecIndex(5)).hash(), 0x5278216fU);
    EXPECT_EQ(EvecKey(mask, EvecIndex(0xabcd)).hash(), 0xd3468cde);

    EXPECT_EQ(AradIvecKey().hash(), 0x93bfa76d);
    EXPECT_EQ(AradIvecKey(mask, {133, 0}).hash(), 0xc21207fb);
    EXPECT_EQ(AradIvecKey(mask, {133, 7}).hash(), 0xc21207fb);
    EXPECT_EQ(AradIhpIvectIndex(200).hash(), 200);
}

struct Number {
    U32 value;
    unsigned bytes;
};

U32 oneAtATime(std::initializer_list<Number> numbers) {
    U32 hash = 0;
    for (const Number& number : numbers) {
        for (unsigned i = 0; i < number.bytes; ++i) {
            hash += number.value >> 8 * i & 0xff;
            hash += hash << 10;
            hash ^= hash >> 6;
        }
    }
    hash += hash << 3;
    hash ^= hash >> 11;
    return hash + (hash << 15);
}

// The hashes of a name and of an address are the platform's to choose, so these cannot be literals.
TEST(Hash, OfKeysThatHoldANameOrAnAddress) {
    ASSERT_EQ(oneAtATime({{4, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}}), 0xc4558eb1);

    const IntfId intf("Ethernet1");
    EXPECT_EQ(intf.hash(), IntfId("Ethernet1").hash());
    EXPECT_NE(intf.hash(), IntfId("Ethernet2").hash());

    const TcamSharingRequest request(intf, FapId(0x102), VlanIdOrNone(7));
    const TcamSharingEntry entry(request, TcamSharingPolicyId(0xf1f2f3f4));
    EXPECT_EQ(request.hash(), oneAtATime({{intf.hash(), 4}, {0x102, 2}}));
    EXPECT_EQ(entry.hash(), oneAtATime({{request.hash(), 4}, {0xf1f2f3f4, 4}}));
    EXPECT_EQ(TcamSharingPendingRequest(entry, false).hash(), oneAtATime({{entry.hash(), 4}, {0, 1}}));
    EXPECT_EQ(TcamSharingPendingRequest(entry, true).hash(), oneAtATime({{entry.hash(), 4}, {1, 1}}));

    const IpAddr near(0x0a000001);
    const IpAddr far(0xc0a8ff02);
    EXPECT_NE(near.hash(), far.hash());
    EXPECT_EQ(TunnelTerminationEntry(Fyr::TunnelType{2}, near).hash(),
              oneAtATime({{2, 4}, {near.hash(), 4}}));
    EXPECT_EQ(Fyr::TunnelKey(near, far, 3, 4, 5).hash(),
              oneAtATime({{3, 4}, {near.hash(), 4}, {far.hash(), 4}, {4, 4}, {5, 4}}));
}

template <class T>
int allocationsAsKey(const T& key) {
    const T same = parsed<T>(textOf(key));
    return allocationsOf([&] { EXPECT_TRUE(key.hash() == same.hash() && key == same && !(key < same)); });
}

TEST(Keys, HashingAndComparingAllocateNothing) {
    const TcamSharingRequest request(IntfId(std::string(100, 'e')), FapId(1), VlanIdOrNone(2));
    EXPECT_EQ(allocationsAsKey(TcamSharingPendingRequest({request, {}}, true)), 0);
    EXPECT_EQ(allocationsAsKey(AradLifEntry(lifAcMp, 1, 2)), 0);
    EXPECT_EQ(allocationsAsKey(OutAcKey(mask, OutAcFormat(1))), 0);
    EXPECT_EQ(allocationsAsKey(EvecKey(mask, EvecIndex(1))), 0);
    EXPECT_EQ(allocationsAsKey(AradIvecKey(mask, {1, 2})), 0);
    EXPECT_EQ(allocationsAsKey(TunnelTerminationEntry(Fyr::TunnelType{1}, IpAddr(2))), 0);
}

TEST(Keys, WithoutAFapOrAnIndexNameNoCommand) {
    EXPECT_TRUE(!EvecKey({}, EvecIndex(1)));
    EXPECT_TRUE(!EvecKey(lowMask, EvecIndex(1024)));
    EXPECT_FALSE(!EvecKey(lowMask, EvecIndex(0)));
    EXPECT_FALSE(!EvecKey(lowMask, EvecIndex(1025)));
    EXPECT_TRUE(!EvecEntry({lowMask, EvecIndex(1024)}, EvecFormat(1)));
    EXPECT_FALSE(!EvecEntry({lowMask, EvecIndex(1)}, {}));

    EXPECT_TRUE(!AradIvecKey({}, {1, 0}));
    EXPECT_TRUE(!AradIvecKey(lowMask, {64, 0}));
    EXPECT_FALSE(!AradIvecKey(lowMask, {64, 1}));
    EXPECT_FALSE(!AradIvecKey(lowMask, {0, 0}));
}

}  // namespace
