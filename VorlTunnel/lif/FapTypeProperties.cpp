#include "VorlTunnel/lif/FapTypeProperties.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "Mox/Stop.h"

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

/// Stops in the name of one of the object's LIF operations.
[[noreturn]] void stop(const char* expression, const Properties& properties, const char* operation) {
    const std::string_view type = properties.fwkType().name;
    const Mox::ShortText function("%.*s::%s", static_cast<int>(type.size()), type.data(), operation);
    Mox::stop(expression, sourceName, function.c_str());
}

U32 checkedIndex(const Properties& properties, AradLifIndex lifIndex,
                 const char* operation = __builtin_FUNCTION()) {
    if (!lifIndex) stop("!!lifIndex", properties, operation);
    return lifIndex.index();
}

U32 bankSize(const Properties& properties, const char* operation = __builtin_FUNCTION()) {
    const U32 size = properties.lifEntriesPerBank();
    if (size == 0) stop("lifEntriesPerBank() != 0", properties, operation);
    return size;
}

U32 halfBankSize(const Properties& properties, const char* operation = __builtin_FUNCTION()) {
    const U32 size = properties.lifEntriesPerBank();
    if (size < 2) stop("lifEntriesPerBank() >= 2", properties, operation);
    return size >> 1;
}

}  // namespace

U8 Properties::lifBankFromIndex(AradLifIndex) const { return 0; }
U32 Properties::lifOffsetFromIndex(AradLifIndex) const { return 0; }
U32 Properties::lifDnldIndexToDmaAddr(U32, U32, U32, U32) const { return 0; }
U32 Properties::lifDnldIndexToLifBank(U32, U32) const { return 0; }
U32 Properties::lifDnldIndexToLifOffset(U32, U32) const { return 0; }

U8 AradProperties::lifBankFromIndex(AradLifIndex lifIndex) const {
    const U32 index = checkedIndex(*this, lifIndex);
    return static_cast<U8>(static_cast<U32>(lifIndex.startingBank()) + index / bankSize(*this));
}

U32 AradProperties::lifOffsetFromIndex(AradLifIndex lifIndex) const {
    const U32 index = checkedIndex(*this, lifIndex);
    return index % bankSize(*this);
}

U32 AradProperties::lifDnldIndexToDmaAddr(U32 dmaAddrBase, U32 dnldIndex, U32 dnldSize, U32 entrySize) const {
    return dmaAddrBase + dnldIndex * dnldSize * entrySize;
}

U32 AradProperties::lifDnldIndexToLifBank(U32 dnldIndex, U32 dnldSize) const {
    return 2 + dnldIndex * dnldSize / bankSize(*this);
}

U32 AradProperties::lifDnldIndexToLifOffset(U32 dnldIndex, U32 dnldSize) const {
    return dnldIndex * dnldSize % bankSize(*this);
}

U8 JerichoProperties::lifBankFromIndex(AradLifIndex lifIndex) const {
    const U32 index = checkedIndex(*this, lifIndex);
    const U32 pair = static_cast<U32>(lifIndex.startingBank()) + index / bankSize(*this);
    return static_cast<U8>(2 * pair + (index & 1));
}

U32 JerichoProperties::lifOffsetFromIndex(AradLifIndex lifIndex) const {
    const U32 index = checkedIndex(*this, lifIndex);
    return index % bankSize(*this) >> 1;
}

U32 JerichoProperties::lifDnldIndexToDmaAddr(U32 dmaAddrBase, U32 dnldIndex, U32 dnldSize,
                                             U32 entrySize) const {
    // The DMA image has banks of 1 << 14 entries, whatever lifEntriesPerBank says.
    return dmaAddrBase + ((((dnldIndex & 1) + 2) << 14) + (dnldIndex >> 1) * dnldSize) * entrySize;
}

U32 JerichoProperties::lifDnldIndexToLifBank(U32 dnldIndex, U32 dnldSize) const {
    return 4 + (dnldIndex & 1) + 2 * (dnldIndex * dnldSize / bankSize(*this));
}

U32 JerichoProperties::lifDnldIndexToLifOffset(U32 dnldIndex, U32 dnldSize) const {
    return (dnldIndex >> 1) * dnldSize % halfBankSize(*this);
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
