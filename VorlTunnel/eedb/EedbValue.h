// The image of one EEDB (egress encapsulation database) entry, and where its AC entries begin.
#pragma once

#include "VorlTunnel/Basics.h"

namespace Hardware::VorlTunnel {

MOX_ENUM(EedbFormat, invalid = 0, mpls = 1, arp = 2, data = 3, ac = 4, trill = 5, rif = 6);

/// Bit n of the image is bit n % 32 of word n / 32, as in an OutAcBank entry.
class EedbValue {
    MOX_VALUE(EedbValue);
    EedbValue(U32 word0, U32 word1, U32 word2) : word0_(word0), word1_(word1), word2_(word2) {}

    /// The kind of entry, by the format bits of chip types 3 and 4. It is never `trill` or `rif`.
    EedbFormat format() const;

    MOX_SETTABLE(2, U32, word0, 0);
    MOX_SETTABLE(3, U32, word1, 0);
    MOX_SETTABLE(4, U32, word2, 0);
    MOX_COMPUTED(5, format);
};

/// It stores nothing, so its text is empty; and its text reader does not accept that text.
class EedbAcConstants {
    MOX_VALUE(EedbAcConstants);

    /// Stops for a FAP type other than 3 and 4.
    static U32 acBaseIndex(Vorl::FapType fapType);

    MOX_CONSTANT(2, U32, aradAcStartIndex, 4096);
    MOX_CONSTANT(3, U32, jerichoAcStartIndex, 8192);
    MOX_FUNCTION(4, acBaseIndex);
};

}  // namespace Hardware::VorlTunnel
