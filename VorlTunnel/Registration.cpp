// The library's types: their type objects are compiled here, and registered while the library loads.
#include <algorithm>
#include <array>

#include "Mox/Describe.h"
#include "Mox/Registry.h"

#include "VorlTunnel/VorlTunnel.h"

namespace Hardware::VorlTunnel {
namespace {

template <class... Types>
struct TypeList {
    static constexpr std::array<Mox::TypeRef, sizeof...(Types)> types = {&Mox::typeOf<Types>...};

    /// Each name with a NUL behind it, the last type first.
    static constexpr auto namesInReverse() {
        std::array<char, ((Mox::qualifiedName<Types>.size() + 1) + ...)> all{};
        auto end = all.end();
        for (const std::string_view name : {Mox::qualifiedName<Types>...}) {
            end = std::copy_backward(name.begin(), name.end(), end - 1);
        }
        return all;
    }
};

// In the order of registration. Tools expect the two TapAggNormalFapMask types at the end.
// clang-format off
using AllTypes = TypeList<
    // lif
    LifType, acType, labelLifType, AradLifBank, AradLifIndex, AradLifEntry,
    AradLifAcP2pToAc, AradLifAcMp, AradLifAcP2pToPwe, AradLifPweToP2p, AradLifLabelProtocolOrLsp,
    LifAppConfig, LifAppConfigDir, LifAppStatus, LifAppStatusDir,
    FapTypeProperties::Properties, FapTypeProperties::AradProperties, FapTypeProperties::JerichoProperties,
    FapTypeProperties, VorlTunnelCommonSmData,
    // eedb
    EedbFormat, EedbValue, EedbAcConstants, OutAcFormat, OutAcValue, OutAcKey, OutAcEntry,
    OutAcAppConfig, OutAcAppConfigDir, OutAcRequest, OutAcConfig, OutAcStatus, OutAcAppStatus, OutAcAppStatusDir,
    // vlanedit
    EveVlanIdSource, EvePcpDeiSource, EvecFormat, EvecValue, EvecKey, EvecEntry, EvecOwner,
    EvecAppConfig, EvecAppConfigDir, EvecStatus,
    IveVlanIdSource, IveVlanPcpDeiSource, AradIvecFormat::TagsToRemoveOption,
    AradIvecFormat, AradIvecKey, AradIvecEntry, AradIhpIvectIndex,
    IvecAppConfig, IvecAppConfigDir, IvecAppStatus, IvecAppStatusDir,
    IvectAppConfig, IvectAppConfigDir, IvectAppStatus, IvectAppStatusDir, HwIvecs,
    TpidVtAppConfigEntry, VcableTpidVtConfigEntry, TpidVtAppConfig, TpidVtAppConfigDir,
    TagPopPushConfig, TagPopPushStatus, TpidRewriteStatus,
    // lookup
    TcamSharingResult, TcamSharingPolicyId, TcamSharingRequest, TcamSharingResponse, TcamSharingEntry,
    TcamSharingPendingRequest, TcamSharingVlanIdOrDomainResponse, TcamSharingConfig, TcamSharingStatus,
    TunnelTerminationEntry, TunnelTerminationConfig, TunnelTerminationStatus,
    VtepToNhIdMapStatusEntry, VtepToNhIdMapConfig, VtepToNhIdMapStatus,

    TapAggNormalFapMask, ::TapAggNormalFapMask>;
// clang-format on

// For tools that read the library without loading it. The alignment keeps padding out of the section.
[[gnu::used, gnu::retain, gnu::section(".mox.type"), gnu::aligned(1)]] constexpr auto typeNames =
    AllTypes::namesInReverse();

/// The schema is declared once the types in the namespaces are registered, and before the global one is.
[[gnu::constructor]] void registerTypes() {
    constexpr std::string_view namespaces[] = {"Hardware", "VorlTunnel"};
    const std::span types = AllTypes::types;
    for (const Mox::TypeRef type : types.first(types.size() - 1)) Mox::registerType(type());
    Mox::declareSchema(namespaces, types);
    Mox::registerType(types.back()());
}

}  // namespace
}  // namespace Hardware::VorlTunnel
