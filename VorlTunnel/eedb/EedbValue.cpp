#include "VorlTunnel/eedb/EedbValue.h"

#include "Mox/Stop.h"

namespace Hardware::VorlTunnel {

EedbFormat EedbValue::format() const {
    const auto entryFormat = Mox::Bits<10, 4>::of<U8>(word2_);
    if (entryFormat >= 8) return mpls;
    if (entryFormat >= 6) return data;
    if (entryFormat >= 4) return arp;
    if (entryFormat >= 1) return invalid;

    // Of the second half's format only the top bit is looked at.
    const auto ac0Format = Mox::Bits<2, 3>::of<U8>(word1_);
    const auto ac1FormatTop = Mox::Bits<9, 1>::of<bool>(word2_);
    return ac0Format == 0 && !ac1FormatTop ? ac : invalid;
}

U32 EedbAcConstants::acBaseIndex(Vorl::FapType fapType) {
    if (fapType == Vorl::fapTypeArad) return aradAcStartIndex;
    if (fapType == Vorl::fapTypeJericho) return jerichoAcStartIndex;
    Mox::stop("0", sourceName,
              "static U32 Hardware::VorlTunnel::EedbAcConstants::acBaseIndex(Hardware::Vorl::FapType)");
}

}  // namespace Hardware::VorlTunnel
