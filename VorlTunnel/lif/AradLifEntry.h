// One LIF (logical interface) entry, independent of any chip: its kind and a 128-bit image. The views in
// AradLifViews.h name the bits of the image.
#pragma once

#include "VorlTunnel/Basics.h"

namespace Hardware::VorlTunnel {

MOX_ENUM(LifType, lifGeneral = 0, lifAcP2pToAc = 1, lifAcP2pToPwe = 2, lifAcP2pToPbb = 3, lifAcMp = 4,
         lifIsidP2p = 5, lifIsidMp = 6, lifLpTt = 7, lifTrill = 8, lifLabelPweP2p = 9, lifLabelPweMp = 10,
         lifLabelProtocolOrLsp = 11);

MOX_ENUM(acType, acP2pToAc = 0, acP2pToPwe = 1, acP2pToPbb = 2, acMp = 3);

MOX_ENUM(labelLifType, labelPweP2p = 0, labelPweMp = 1, labelPweLsp = 2, labelPweInvalid = 3);

class AradLifEntry {
    MOX_VALUE(AradLifEntry);
    MOX_ORDERED;
    AradLifEntry(LifType lifType, U64 dword0, U64 dword1)
        : lifType_(lifType), dword0_(dword0), dword1_(dword1) {}

    U32 hash() const { return Mox::hashOf(lifType_, dword0_, dword1_); }

    /// The LifTable variant of this kind. Stops for a kind that has none, which is every kind without a view.
    U8 variant() const;

    /// Writes the entry's fields into the 16 bytes of a LifTable entry, and leaves every other bit as it is.
    /// Stops for a chip type or a kind without a layout.
    ///
    /// Destinations are held as FAP type 4 encodes them and re-encoded for FAP type 3, except that of
    /// `lifAcP2pToPwe`. On FAP type 3, `outLif` keeps only its low 16 bits (on type 4 a larger one stops),
    /// and the `daNotFoundProfile` of `lifLabelProtocolOrLsp` replaces the low two bits of its `vsi`.
    void writeToChipFormat(ChipType chipType, Mox::BytePtr dataBuffer) const;

    MOX_STORED(2, LifType, lifType, lifGeneral);
    MOX_SETTABLE(3, U64, dword0, 0);
    MOX_SETTABLE(4, U64, dword1, 0);
    MOX_COMPUTED(5, hash);
    MOX_COMPUTED(6, variant);
    MOX_FUNCTION(7, writeToChipFormat);
};

}  // namespace Hardware::VorlTunnel
