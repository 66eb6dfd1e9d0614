#include "VorlTunnel/lif/AradLifIndex.h"

#include "Mox/Stop.h"

#include "VorlTunnel/lif/FapTypeProperties.h"

namespace Hardware::VorlTunnel {

U32 AradLifIndex::hwOffset(Vorl::FapType fapType,
                           const Mox::Ptr<const FapTypeProperties>& fapTypeProperties) const noexcept {
    constexpr const char* function =
        "U32 Hardware::VorlTunnel::AradLifIndex::hwOffset(Hardware::Vorl::FapType, "
        "const Mox::Ptr<const Hardware::VorlTunnel::FapTypeProperties>&) const";
    if (startingBank_ == lifBankMax) Mox::stop("startingBank() != lifBankMax_", sourceName, function);
    if (!fapTypeProperties) Mox::stop("fapTypeProperties", sourceName, function);

    // Taking a Ptr would change a count, and callers expect this to only read.
    const auto* member = fapTypeProperties->properties().locate(fapType).member();
    if (member == nullptr || !member->value()) {
        Mox::stop("fapTypeProperties->properties( fapType )", sourceName, function);
    }
    return index_ + static_cast<U32>(startingBank_) * member->value()->lifEntriesPerBank();
}

}  // namespace Hardware::VorlTunnel
