// Ingress VLAN-edit commands, the key under which one is held, and the index that selects one.
#pragma once

#include "Plovit/Fapmask.h"

#include "VorlTunnel/Basics.h"

namespace Hardware::VorlTunnel {

// "Innter" is how stored texts spell it.
MOX_ENUM(IveVlanIdSource, iveVidSrcEmpty = 0, iveVidSrcAcEditInfo = 2, iveVidSrcAcEditInfo2 = 3,
         iveVidSrcOuterTag = 4, iveVidSrcInnterTag = 5);

MOX_ENUM(IveVlanPcpDeiSource, ivePcpDeiSrcEmpty = 0, ivePcpDeiSrcAcEditInfo = 2, ivePcpDeiSrcAcEditInfo2 = 3,
         ivePcpDeiSrcOuterTag = 4, ivePcpDeiSrcInnterTag = 5);

/// One command, in the layout of an EgqIvecTable or EpniIvecTable entry.
class AradIvecFormat {
    MOX_VALUE(AradIvecFormat);
    explicit AradIvecFormat(U32 word) : word_(word) {}

    MOX_NESTED_ENUM(AradIvecFormat, TagsToRemoveOption, nop = 0, removeOneTag = 1, removeTwoTags = 2);

    MOX_SETTABLE(2, U32, word, 0);
    // clang-format off
    MOX_BITS(3,  U8, tpidProfile,    word,  0, 3);
    MOX_BITS(4,  U8, outerTpidIndex, word,  3, 2);
    MOX_BITS(5,  U8, outerVidSrc,    word,  5, 3);
    MOX_BITS(6,  U8, outerPcpDeiSrc, word,  8, 3);
    MOX_BITS(7,  U8, innerTpidIndex, word, 11, 2);
    MOX_BITS(8,  U8, innerVidSrc,    word, 13, 3);
    MOX_BITS(9,  U8, innerPcpDeiSrc, word, 16, 3);
    MOX_BITS(10, U8, tagsToRemove,   word, 19, 2);
    // clang-format on
};

/// Which command, for which FAPs. Unlike the other keys, it spells `fapmask` in lower case.
class AradIvecKey {
    MOX_VALUE(AradIvecKey);
    MOX_ORDERED;
    explicit AradIvecKey(const Plovit::Fapmask& fapmask) : fapmask_(fapmask) {}
    AradIvecKey(const Plovit::Fapmask& fapmask, Vorl::AradIvecIndex index)
        : fapmask_(fapmask), index_(index) {}

    /// Leaves out the index's instance.
    U32 hash() const { return Mox::hashOf(fapmask_.words(), index_.index()); }
    /// Whether it names no command.
    bool operator!() const { return fapmask_.empty() || index_ == Vorl::AradIvecIndex(); }

    MOX_STORED(2, Plovit::Fapmask, fapmask, {});
    MOX_STORED(3, Vorl::AradIvecIndex, index, {});
    MOX_COMPUTED(4, hash);
};

class AradIvecEntry {
    MOX_VALUE(AradIvecEntry);
    explicit AradIvecEntry(const AradIvecKey& key) : key_(key) {}
    AradIvecEntry(const AradIvecKey& key, AradIvecFormat entryFormat)
        : key_(key), entryFormat_(entryFormat) {}

    MOX_STORED(2, AradIvecKey, key, {});
    MOX_STORED(3, AradIvecFormat, entryFormat, {});
};

/// The number of an IngressVECTable entry. The stream reader takes any number; the text reader keeps a
/// number's low 16 bits and checks those.
class AradIhpIvectIndex {
    MOX_VALUE(AradIhpIvectIndex);
    MOX_ORDERED;
    explicit AradIhpIvectIndex(U16 index) : index_(Mox::checked<AradIhpIvectIndex>(index)) {}

    bool valid() const { return index_ <= max; }

    /// Clears the bits above the two views.
    void setProfileAndFormat(Vorl::IveProfile profile, Vorl::VlanTagFormat format) {
        indexIs(0);
        iveProfileIs(profile);
        vlanTagFormatIs(format);
    }

    MOX_CONSTANT(2, U16, min, 0);
    MOX_CONSTANT(3, U16, max, 255);
    MOX_CONSTANT(4, U16, null, 256);
    MOX_SETTABLE(5, U16, index, null);
    MOX_BITS(6, U16, hash, index, 0, 16);
    MOX_COMPUTED(7, valid);
    MOX_BITS(8, Vorl::IveProfile, iveProfile, index, 0, 3);
    MOX_BITS(9, Vorl::VlanTagFormat, vlanTagFormat, index, 3, 4);
    MOX_FUNCTION(10, setProfileAndFormat);

    static constexpr Mox::Range range{
        null, "AradIhpIvectIndex::index < AradIhpIvectIndex::min or > AradIhpIvectIndex::null not allowed"};
};

}  // namespace Hardware::VorlTunnel
