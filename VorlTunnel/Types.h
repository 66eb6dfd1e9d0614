// The library's types, in the order of registration: a list for each folder. Not installed.
//
// Each list's type objects are compiled in a file of its own (LifTypes.cpp and its three siblings), which
// keeps every compile small; Registration.cpp registers them all.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "Mox/Describe.h"

#include "VorlTunnel/VorlTunnel.h"

namespace Hardware::VorlTunnel {

template <class... Types>
struct TypeList {
    static constexpr std::array<std::string_view, sizeof...(Types)> names = {Mox::qualifiedName<Types>...};

    /// Their type objects. Declared extern for each list below, so that only the list's own file makes them.
    static std::span<const Mox::TypeRef> typeObjects();
};

template <class... Types>
std::span<const Mox::TypeRef> TypeList<Types...>::typeObjects() {
    static constexpr std::array<Mox::TypeRef, sizeof...(Types)> types = {&Mox::typeOf<Types>...};
    return types;
}

// clang-format off
using LifTypes = TypeList<
    LifType, acType, labelLifType, AradLifBank, AradLifIndex, AradLifEntry,
    AradLifAcP2pToAc, AradLifAcMp, AradLifAcP2pToPwe, AradLifPweToP2p, AradLifLabelProtocolOrLsp,
    LifAppConfig, LifAppConfigDir, LifAppStatus, LifAppStatusDir,
    FapTypeProperties::Properties, FapTypeProperties::AradProperties, FapTypeProperties::JerichoProperties,
    FapTypeProperties, VorlTunnelCommonSmData>;

using EedbTypes = TypeList<
    EedbFormat, EedbValue, EedbAcConstants, OutAcFormat, OutAcValue, OutAcKey, OutAcEntry,
    OutAcAppConfig, OutAcAppConfigDir, OutAcRequest, OutAcConfig, OutAcStatus, OutAcAppStatus, OutAcAppStatusDir>;

using VlanEditTypes = TypeList<
    EveVlanIdSource, EvePcpDeiSource, EvecFormat, EvecValue, EvecKey, EvecEntry, EvecOwner,
    EvecAppConfig, EvecAppConfigDir, EvecStatus,
    IveVlanIdSource, IveVlanPcpDeiSource, AradIvecFormat::TagsToRemoveOption,
    AradIvecFormat, AradIvecKey, AradIvecEntry, AradIhpIvectIndex,
    IvecAppConfig, IvecAppConfigDir, IvecAppStatus, IvecAppStatusDir,
    IvectAppConfig, IvectAppConfigDir, IvectAppStatus, IvectAppStatusDir, HwIvecs,
    TpidVtAppConfigEntry, VcableTpidVtConfigEntry, TpidVtAppConfig, TpidVtAppConfigDir,
    TagPopPushConfig, TagPopPushStatus, TpidRewriteStatus>;

// Tools expect the two TapAggNormalFapMask types at the very end.
using LookupTypes = TypeList<
    TcamSharingResult, TcamSharingPolicyId, TcamSharingRequest, TcamSharingResponse, TcamSharingEntry,
    TcamSharingPendingRequest, TcamSharingVlanIdOrDomainResponse, TcamSharingConfig, TcamSharingStatus,
    TunnelTerminationEntry, TunnelTerminationConfig, TunnelTerminationStatus,
    VtepToNhIdMapStatusEntry, VtepToNhIdMapConfig, VtepToNhIdMapStatus,
    TapAggNormalFapMask, ::TapAggNormalFapMask>;
// clang-format on

extern template std::span<const Mox::TypeRef> LifTypes::typeObjects();
extern template std::span<const Mox::TypeRef> EedbTypes::typeObjects();
extern template std::span<const Mox::TypeRef> VlanEditTypes::typeObjects();
extern template std::span<const Mox::TypeRef> LookupTypes::typeObjects();

}  // namespace Hardware::VorlTunnel
