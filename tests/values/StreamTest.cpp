// The stream forms of numbers and strings, from which those of all types are made.
#include <gtest/gtest.h>

#include "Pelno/IntfId.h"
#include "support/Allocations.h"

#include "VorlTunnel/lif/AradLifEntry.h"
#include "VorlTunnel/lookup/TcamSharingValues.h"

#include "Forms.h"

namespace {

using namespace Hardware::VorlTunnel;

TEST(Stream, ItemsFollowEachOtherInNetworkByteOrder) {
    // Numbers take their own width, a bool one byte and an enumeration four, here 0000000b. A
    // string is a 32-bit length and then its bytes, so the empty one is four zero bytes.
    const Bytes bytes =
        hex("f1 f102 f1020304 f102030405060708 fffffffe 01 00 0000000b 00000003 6100ff 00000000");
    // The length is given because the string has a zero byte inside.
    const Mox::String8 string(std::string("a\0\xff", 3));

    const auto out = Mox::makePtr<Mox::NboAttrLog::Out>();
    out << U8{0xf1} << U16{0xf102} << U32{0xf1020304} << U64{0xf102030405060708} << -2 << true << false
        << lifLabelProtocolOrLsp << string << Mox::String8();
    EXPECT_EQ(Bytes(out->bytes().begin(), out->bytes().end()), bytes);

    Mox::NboAttrLog::In in(bytes);
    EXPECT_EQ(in.next<U8>(), 0xf1);
    EXPECT_EQ(in.nextU16(), 0xf102);
    EXPECT_EQ(in.nextU32(), 0xf1020304);
    EXPECT_EQ(in.nextU64(), 0xf102030405060708);
    // 15 of the 36 bytes are read by now.
    EXPECT_EQ(in.remaining(), 21U);
    EXPECT_EQ(in.next<S32>(), -2);
    EXPECT_TRUE(in.nextbool());
    EXPECT_FALSE(in.nextbool());
    EXPECT_EQ(in.next<LifType>(), lifLabelProtocolOrLsp);
    EXPECT_EQ(in.next<Mox::String8>(), string);
    EXPECT_EQ(in.next<Mox::String8>(), Mox::String8());
    EXPECT_EQ(in.remaining(), 0U);
    EXPECT_EQ(errorOf([&] { in.nextbool(); }), "premature end of stream");
}

// The byte 0x82 has to be turned into true on reading; kept as it is, it could spoil the
// comparison and be written out again.
TEST(Stream, AnyByteButZeroIsTheSameTrue) {
    const auto response = streamed<TcamSharingVlanIdOrDomainResponse>(hex("0000 82"));
    EXPECT_EQ(response, TcamSharingVlanIdOrDomainResponse(0, true));
    EXPECT_EQ(streamOf(response), hex("0000 01"));
}

TEST(Stream, AStringLongerThanTheStreamRaisesBeforeItIsAllocated) {
    // A stream without even a length sets the baseline: the error costs some allocations itself,
    // and a longer claimed length must not add to them.
    const auto allocationsToReject = [](const Bytes& bytes) {
        return allocationsOf(
            [&] { EXPECT_EQ(streamError<Pelno::IntfId>(bytes), "premature end of stream"); });
    };
    streamOf(Pelno::IntfId());  // the first use of a type may allocate its type object
    const int forTheErrorAlone = allocationsToReject({});
    // Two bytes follow each length, so 3 is the smallest that is too long. The last two lengths
    // would be negative as signed 32-bit numbers.
    for (const std::string length : {"00000003", "00001000", "7fffffff", "80000000", "ffffffff"}) {
        EXPECT_EQ(allocationsToReject(hex(length + "6162")), forTheErrorAlone) << length;
    }
}

}  // namespace
