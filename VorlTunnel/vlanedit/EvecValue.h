// Egress VLAN-edit commands: one alone, a pair as it fills a table entry, and the key under which one is
// held.
#pragma once

#include "Plovit/Fapmask.h"

#include "VorlTunnel/Basics.h"

namespace Hardware::VorlTunnel {

MOX_ENUM(EveVlanIdSource, eveVidSrcEmpty = 0, eveVidSrcOuterTag = 1, eveVidSrcInnerTag = 2,
         eveVidSrcEditInfo0 = 3, eveVidSrcEditInfo1 = 4, eveVidSrcEncapInfo = 5);

MOX_ENUM(EvePcpDeiSource, evePcpDeiSrcEmpty = 0, evePcpDeiSrcOuterTag = 1, evePcpDeiSrcInnerTag = 2,
         evePcpDeiSrcMap = 3);

/// One command, in the layout of a wide EvecTable command.
///
/// Making one from a number or a text sets bit 18, `membershipCheckType`. The setters keep what they are
/// given, and the stream reader takes any number as it is.
class EvecFormat {
    static constexpr U32 bit18 = 1U << 18;

    MOX_VALUE(EvecFormat);
    explicit EvecFormat(U32 value) : value_(Mox::checked<EvecFormat>(value) | bit18) {}

    /// The three bits as they are, even if they name no enumerator.
    EveVlanIdSource innerVlanIdSrc() const { return static_cast<EveVlanIdSource>(innerVidSrc()); }
    EveVlanIdSource outerVlanIdSrc() const { return static_cast<EveVlanIdSource>(outerVidSrc()); }
    void innerVlanIdSrcIs(EveVlanIdSource src) { innerVidSrcIs(static_cast<U8>(src)); }
    void outerVlanIdSrcIs(EveVlanIdSource src) { outerVidSrcIs(static_cast<U8>(src)); }

    MOX_SETTABLE(2, U32, value, bit18);
    // clang-format off
    MOX_BITS(3,  U8, nTagsToRemove,       value,  0, 2);
    MOX_BITS(4,  U8, innerPcpDeiSrc,      value,  2, 2);
    MOX_BITS(5,  U8, outerPcpDeiSrc,      value,  4, 2);
    MOX_BITS(6,  U8, innerVidSrc,         value,  6, 3);
    MOX_BITS(7,  U8, outerVidSrc,         value,  9, 3);
    MOX_BITS(8,  U8, innerTpidIdx,        value, 12, 3);
    MOX_BITS(9,  U8, outerTpidIdx,        value, 15, 3);
    MOX_BITS(10, U8, membershipCheckType, value, 18, 1);
    // clang-format on
    MOX_COMPUTED(11, innerVlanIdSrc);
    MOX_FUNCTION(12, innerVlanIdSrcIs);
    MOX_COMPUTED(13, outerVlanIdSrc);
    MOX_FUNCTION(14, outerVlanIdSrcIs);

    static constexpr Mox::Range range{0x7ffff, "EvecFormat::value < 0 or > 0x7ffff not allowed"};
};

/// Two commands. The stream reader takes any number.
class EvecValue {
    MOX_VALUE(EvecValue);
    explicit EvecValue(U64 word0) : word0_(Mox::checked<EvecValue>(word0)) {}

    /// The command comes back with its bit 18 set.
    EvecFormat evecFormat(bool isEvec0) const { return EvecFormat(isEvec0 ? evec0() : evec1()); }
    void evecFormatIs(bool isEvec0, EvecFormat format) {
        isEvec0 ? evec0Is(format.value()) : evec1Is(format.value());
    }

    /// Writes both commands into the 8 bytes of an EvecTable entry, and leaves every other bit as it is.
    /// Stops for a chip type without a layout. Narrow layouts lose the top bit of each TPID index; wide ones
    /// always get membership-check types of 1.
    void writeToChipFormat(ChipType chipType, Mox::BytePtr dataBuffer) const;

    MOX_SETTABLE(2, U64, word0, 0);
    MOX_BITS(3, U32, evec0, word0, 0, 19);
    MOX_BITS(4, U32, evec1, word0, 19, 19);
    MOX_FUNCTION(5, evecFormat);
    MOX_FUNCTION(6, evecFormatIs);
    MOX_FUNCTION(7, writeToChipFormat);

    static constexpr Mox::Range range{0x3fffffffff, "EvecValue::word0 < 0 or > 0x3fffffffffL not allowed"};
};

/// Which command, for which FAPs.
class EvecKey {
    MOX_VALUE(EvecKey);
    MOX_ORDERED;
    EvecKey(const Plovit::Fapmask& fapMask, Vorl::EvecIndex index) : fapMask_(fapMask), index_(index) {}

    U32 hash() const { return Mox::hashOf(fapMask_.words(), static_cast<U16>(index_.hash())); }
    /// Whether it names no command.
    bool operator!() const { return fapMask_.empty() || !index_; }

    MOX_STORED(2, Plovit::Fapmask, fapMask, {});
    MOX_STORED(3, Vorl::EvecIndex, index, {});
    MOX_COMPUTED(4, hash);
};

class EvecEntry {
    MOX_VALUE(EvecEntry);
    EvecEntry(const EvecKey& key, EvecFormat format) : key_(key), format_(format) {}

    bool operator!() const { return !key_; }

    /// Unlike a command read alone, this one is checked and gets its bit 18 set.
    void afterStreamRead() { format_ = EvecFormat(format_.value()); }

    MOX_STORED(2, EvecKey, key, {});
    MOX_STORED(3, EvecFormat, format, {});
};

/// A key and the application that owns it.
class EvecOwner {
    MOX_VALUE(EvecOwner);
    EvecOwner(const EvecKey& key, Vorl::VtAppId app) : key_(key), app_(app) {}

    MOX_STORED(2, EvecKey, key, {});
    MOX_STORED(3, Vorl::VtAppId, app, {});
};

}  // namespace Hardware::VorlTunnel
