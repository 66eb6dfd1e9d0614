// The place in the LIF table that an entry was given: an index, counted from the start of a bank.
#pragma once

#include "VorlTunnel/Basics.h"

namespace Hardware::VorlTunnel {

class FapTypeProperties;

MOX_ENUM(AradLifBank, lifBankTunnelTermination = 1, lifBankManaged = 2, lifBankMax = 4);

/// The stream reader takes any index; the other constructors raise above `null`.
class AradLifIndex {
    MOX_VALUE(AradLifIndex);
    MOX_ORDERED;
    AradLifIndex(U32 index, AradLifBank startingBank)
        : index_(Mox::checked<AradLifIndex>(index)), startingBank_(startingBank) {}

    /// Whether it is the default value, an index that was never given.
    bool operator!() const { return *this == AradLifIndex(); }

    /// The index counted from the start of the table. Stops for `lifBankMax`, and if there are no properties
    /// for the FAP type.
    U32 hwOffset(Vorl::FapType fapType,
                 const Mox::Ptr<const FapTypeProperties>& fapTypeProperties) const noexcept;

    MOX_CONSTANT(2, U32, null, 0x20000);
    MOX_CONSTANT(3, U32, min, 0);
    MOX_STORED(4, U32, index, null);
    MOX_STORED(5, AradLifBank, startingBank, lifBankMax);
    MOX_FUNCTION(6, hwOffset);

    static constexpr Mox::Range range{null, "AradLifIndex::index < 0 or > AradLifIndex::null not allowed"};
};

}  // namespace Hardware::VorlTunnel
