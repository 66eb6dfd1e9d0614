#include "VorlTunnel/lif/FapTypeProperties.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Hardware::VorlTunnel {
namespace {

using Properties = FapTypeProperties::Properties;
using AradProperties = FapTypeProperties::AradProperties;
using JerichoProperties = FapTypeProperties::JerichoProperties;

/// Saturates at the signed 32-bit range whatever the size of long, and a negative number wraps.
U32 sizeFromEnvironment(const char* variable, U32 otherwise) {
    const char* text = std::getenv(variable);
    if (text == nullptr) return otherwise;
    using Limits = std::numeric_limits<S32>;
    return static_cast<U32>(std::clamp<long>(std::strtol(text, nullptr, 10), Limits::min(), Limits::max()));
}

struct Sizes {
    U32 isem, esem, evecProfiles, lifBank, tcamBank;
};

Mox::Ptr<Properties> withSizes(Mox::Ptr<Properties> properties, const Sizes& sizes) {
    properties->isemHwSizeIs(sizes.isem);
    properties->esemHwSizeIs(sizes.esem);
    properties->evecProfileSizeIs(sizes.evecProfiles);
    properties->lifEntriesPerBankIs(sizes.lifBank);
    properties->tcamEntriesPerBankIs(sizes.tcamBank);
    return properties;
}

/// The checks of one LIF operation, whose stops name it.
class Checks {
public:
    Checks(const Properties& properties, const char* operation)
        : properties_(properties), operation_(operation) {}

    U32 index(AradLifIndex lifIndex) const {
        if (!lifIndex) stop("!!lifIndex");
        return lifIndex.index();
    }

    U32 bankSize() const { return divisor(properties_.lifEntriesPerBank(), "lifEntriesPerBank() != 0"); }
    U32 halfBankSize() const {
        return divisor(properties_.lifEntriesPerBank() >> 1, "lifEntriesPerBank() >= 2");
    }

private:
    U32 divisor(U32 number, const char* expression) const {
        if (number == 0) stop(expression);
        return number;
    }

    [[noreturn]] void stop(const char* expression) const { Mox::stop(expression, sourceName, operation_); }

    const Properties& properties_;
    const char* operation_;
};

}  // namespace

U8 Properties::lifBankFromIndex(AradLifIndex) const { return 0; }
U32 Properties::lifOffsetFromIndex(AradLifIndex) const { return 0; }
U32 Properties::lifDnldIndexToDmaAddr(U32, U32, U32, U32) const { return 0; }
U32 Properties::lifDnldIndexToLifBank(U32, U32) const { return 0; }
U32 Properties::lifDnldIndexToLifOffset(U32, U32) const { return 0; }

U8 AradProperties::lifBankFromIndex(AradLifIndex lifIndex) const {
    const Checks checked(*this, "AradProperties::lifBankFromIndex");
    const U32 index = checked.index(lifIndex);
    return static_cast<U8>(static_cast<U32>(lifIndex.startingBank()) + index / checked.bankSize());
}

U32 AradProperties::lifOffsetFromIndex(AradLifIndex lifIndex) const {
    const Checks checked(*this, "AradProperties::lifOffsetFromIndex");
    const U32 index = checked.index(lifIndex);
    return index % checked.bankSize();
}

U32 AradProperties::lifDnldIndexToDmaAddr(U32 dmaAddrBase, U32 dnldIndex, U32 dnldSize, U32 entrySize) const {
    return dmaAddrBase + dnldIndex * dnldSize * entrySize;
}

U32 AradProperties::lifDnldIndexToLifBank(U32 dnldIndex, U32 dnldSize) const {
    const Checks checked(*this, "AradProperties::lifDnldIndexToLifBank");
    return 2 + dnldIndex * dnldSize / checked.bankSize();
}

U32 AradProperties::lifDnldIndexToLifOffset(U32 dnldIndex, U32 dnldSize) const {
    const Checks checked(*this, "AradProperties::lifDnldIndexToLifOffset");
    return dnldIndex * dnldSize % checked.bankSize();
}

U8 JerichoProperties::lifBankFromIndex(AradLifIndex lifIndex) const {
    const Checks checked(*this, "JerichoProperties::lifBankFromIndex");
    const U32 index = checked.index(lifIndex);
    const U32 pair = static_cast<U32>(lifIndex.startingBank()) + index / checked.bankSize();
    return static_cast<U8>(2 * pair + (index & 1));
}

U32 JerichoProperties::lifOffsetFromIndex(AradLifIndex lifIndex) const {
    const Checks checked(*this, "JerichoProperties::lifOffsetFromIndex");
    const U32 index = checked.index(lifIndex);
    return index % checked.bankSize() >> 1;
}

U32 JerichoProperties::lifDnldIndexToDmaAddr(U32 dmaAddrBase, U32 dnldIndex, U32 dnldSize,
                                             U32 entrySize) const {
    // The DMA image has banks of 1 << 14 entries, whatever lifEntriesPerBank says.
    return dmaAddrBase + ((((dnldIndex & 1) + 2) << 14) + (dnldIndex >> 1) * dnldSize) * entrySize;
}

U32 JerichoProperties::lifDnldIndexToLifBank(U32 dnldIndex, U32 dnldSize) const {
    const Checks checked(*this, "JerichoProperties::lifDnldIndexToLifBank");
    return 4 + (dnldIndex & 1) + 2 * (dnldIndex * dnldSize / checked.bankSize());
}

U32 JerichoProperties::lifDnldIndexToLifOffset(U32 dnldIndex, U32 dnldSize) const {
    const Checks checked(*this, "JerichoProperties::lifDnldIndexToLifOffset");
    return (dnldIndex >> 1) * dnldSize % checked.halfBankSize();
}

Mox::Ptr<AradProperties> FapTypeProperties::aradPropertiesFactory(Vorl::FapType fapType) {
    return Mox::makePtr<AradProperties>(fapType);
}

Mox::Ptr<JerichoProperties> FapTypeProperties::jerichoPropertiesFactory(Vorl::FapType fapType) {
    return Mox::makePtr<JerichoProperties>(fapType);
}

void FapTypeProperties::handleInitialized() {
    const Sizes arad{.isem = 32768,
                     .esem = 16384,
                     .evecProfiles = 4,
                     .lifBank = 16384,
                     .tcamBank = sizeFromEnvironment("MAX_ARAD_TCAM_ENTRIES", 1024)};
    const Sizes jericho{.isem = 65536,
                        .esem = 65536,
                        .evecProfiles = 5,
                        .lifBank = 32768,
                        .tcamBank = sizeFromEnvironment("MAX_JERICHO_TCAM_ENTRIES", 2048)};

    const Pin pin(*this);
    propertiesIs(Vorl::fapTypeArad, withSizes(aradPropertiesFactory(Vorl::fapTypeArad), arad));
    propertiesIs(Vorl::fapTypeJericho, withSizes(jerichoPropertiesFactory(Vorl::fapTypeJericho), jericho));
    initializedIs(true);
}

}  // namespace Hardware::VorlTunnel
