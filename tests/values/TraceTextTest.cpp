// How the encoders write the parts of a trace line.
#include <sstream>

#include <gtest/gtest.h>

#include "VorlTunnel/Encoder.h"

namespace {

TEST(EncoderTraceText, WritesChipAndFapTypesThroughTheirOwnOperators) {
    // On a stream set to hexadecimal, a chip type promoted to a number would follow the stream as plain
    // numbers do; the platform's operators write decimal on any stream.
    std::ostringstream text;
    text << std::hex;
    Hardware::VorlTunnel::writeTraceText(text, "chipType: ", Hardware::ChipType{10},
                                         ", fapType: ", Hardware::Vorl::FapType{12}, ", n: ", U8{10}, "/",
                                         U64{255});
    EXPECT_EQ(text.str(), "chipType: 10, fapType: 12, n: a/ff");
}

}  // namespace
