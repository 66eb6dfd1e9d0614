// Out-AC (outgoing attachment circuit) actions: one alone, a pair as it fills an EEDB entry, and the key
// under which one is requested and placed.
#pragma once

#include "Plovit/Fapmask.h"

#include "VorlTunnel/eedb/EedbValue.h"

namespace Hardware::VorlTunnel {

/// One action. The `unused` bits count in comparison, hash and text like all others.
class OutAcFormat {
    MOX_VALUE(OutAcFormat);
    MOX_ORDERED;
    explicit OutAcFormat(U64 value) : value_(value) {}

    U32 hash() const { return Mox::hashOf(value_); }

    MOX_SETTABLE(2, U64, value, 0);
    // clang-format off
    MOX_BITS(3,  U8,   pcpDeiProfile,   value,  0,  4);
    MOX_BITS(4,  U16,  vid1,            value,  4, 12);
    MOX_BITS(5,  U16,  vid2,            value, 16, 12);
    MOX_BITS(6,  U8,   vlanEditProfile, value, 28,  4);
    MOX_BITS(7,  bool, oamLifSet,       value, 32,  1);
    MOX_BITS(8,  bool, drop,            value, 33,  1);
    MOX_BITS(9,  U8,   format,          value, 34,  3);
    MOX_BITS(10, U32,  unused,          value, 37, 27);
    // clang-format on
    MOX_COMPUTED(11, hash);
};

/// Two actions of 37 bits, `ac0` and `ac1`, laid out as an OutAcBank entry of chip type 3.
class OutAcValue : public EedbValue {
    MOX_DERIVED_VALUE(OutAcValue, EedbValue);

    bool valid() const { return acEntryFormat() == 0 && ac0EntryFormat() == 0 && ac1EntryFormat() == 0; }

    OutAcFormat acFormat(bool isAc0) const {
        return OutAcFormat(isAc0 ? ac0_0_31() | U64{ac0_32_36()} << 32 : ac1_0_26() | U64{ac1_27_36()} << 27);
    }

    /// Drops the format's `unused` bits.
    void acFormatIs(bool isAc0, const OutAcFormat& format) {
        if (isAc0) {
            ac0_0_31Is(static_cast<U32>(format.value()));
            ac0_32_36Is(static_cast<U32>(format.value() >> 32));
        } else {
            ac1_0_26Is(static_cast<U32>(format.value()));
            ac1_27_36Is(static_cast<U32>(format.value() >> 27));
        }
    }

    /// Writes the pair into the 12 bytes of an OutAcBank entry, and leaves every other bit as it is. Stops
    /// for a chip type without a layout, and for an action's `format` that is too wide for the chip type's
    /// field. Chip types without that field drop the format.
    void writeToChipFormat(ChipType chipType, Mox::BytePtr dataBuffer) const;

    // clang-format off
    MOX_BITS(130, U8,  acEntryFormat,  word2, 10,  4);
    MOX_BITS(131, U8,  ac1EntryFormat, word2,  7,  3);
    MOX_BITS(132, U8,  ac0EntryFormat, word1,  2,  3);
    MOX_BITS(133, U32, ac0_0_31,       word0,  0, 32);
    MOX_BITS(134, U32, ac0_32_36,      word1,  0,  5);
    MOX_BITS(135, U32, ac1_0_26,       word1,  5, 27);
    MOX_BITS(136, U32, ac1_27_36,      word2,  0, 10);
    // clang-format on
    MOX_COMPUTED(137, valid);
    MOX_FUNCTION(138, acFormat);
    MOX_FUNCTION(139, acFormatIs);
    MOX_FUNCTION(140, writeToChipFormat);
};

/// An action and the FAPs that it is meant for.
class OutAcKey {
    MOX_VALUE(OutAcKey);
    MOX_ORDERED;
    OutAcKey(const Plovit::Fapmask& fapMask, OutAcFormat acFormat) : fapMask_(fapMask), acFormat_(acFormat) {}

    U32 hash() const { return Mox::hashOf(fapMask_.words(), acFormat_.hash()); }

    MOX_STORED(2, Plovit::Fapmask, fapMask, {});
    MOX_STORED(3, OutAcFormat, acFormat, {});
    MOX_COMPUTED(4, hash);
};

/// A key and the index that it was given.
class OutAcEntry {
    MOX_VALUE(OutAcEntry);
    OutAcEntry(const OutAcKey& acKey, Vorl::OutAcIndex acIndex) : acKey_(acKey), acIndex_(acIndex) {}

    MOX_STORED(2, OutAcKey, acKey, {});
    MOX_STORED(3, Vorl::OutAcIndex, acIndex, {});
};

}  // namespace Hardware::VorlTunnel
