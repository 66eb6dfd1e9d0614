#include "VorlTunnel/lif/AradLifEntry.h"

#include "Hardware/Vorl/DestinationId.h"
#include "Mox/Stop.h"
#include "VorlLib/VorlLibCommonUtils.h"

#include "VorlTunnel/Encoder.h"
#include "VorlTunnel/lif/AradLifViews.h"
#include "VorlTunnel/tables/LifTable.h"

namespace Hardware::VorlTunnel {
namespace {

/// The LIF table's variant for a kind of entry.
MOX_DRAFT_INLINE inline U8 variantOf(LifType lifType) {
    switch (lifType) {
        case lifAcP2pToAc: return 0;
        case lifAcMp: return 1;
        case lifAcP2pToPwe: return 2;
        case lifLabelPweP2p: return 3;
        case lifLabelProtocolOrLsp: return 4;
        default: Mox::stop("0", sourceName, "U8 Hardware::VorlTunnel::AradLifEntry::variant() const");
    }
}

MOX_DRAFT_INLINE inline U32 encodeDestIdForFapType(U32 destination, Vorl::FapType fapType) {
    if (fapType == Vorl::fapTypeJericho) return destination;
    Vorl::DestinationId id;
    id.decodeDestId(Vorl::fapTypeJericho, destination);
    return id.encodedDestId(fapType);
}

// In each of these the order matters: some fields share bits, and the later write stands.

MOX_DRAFT_INLINE inline void fill(LifTable table, const AradLifAcP2pToAc& lif, Vorl::FapType fapType,
                                  const Encoding& encoding) {
    table.typeIs(0);
    table.destinationIs(encodeDestIdForFapType(lif.destination(), fapType));
    if (table.isDestinationValidValid()) table.destinationValidIs(lif.destinationValid());
    table.vlanEditProfileIs(lif.vlanEditProfile());
    if (table.isOutLifValid()) table.outLifIs(static_cast<U16>(lif.outLif()));
    if (table.isOutLifLsbValid()) {
        if (lif.outLif() >= 1 << 16 && encoding.mayStop()) {
            Mox::stop("acP2pToAcLifEntry.outLif() < ( 1 << 16 )", sourceName,
                      "void Hardware::VorlTunnel::AradLifEntry::writeToChipFormat(Hardware::ChipType, "
                      "Mox::BytePtr) const");
        }
        table.outLifLsbIs(lif.outLif());
    }
    table.outLifValidIs(lif.outLifValid());
    if (table.isUseInLifValid()) table.useInLifIs(lif.useInLif());
}

MOX_DRAFT_INLINE inline void fill(LifTable table, const AradLifAcMp& lif) {
    table.typeIs(3);
    table.vsiIs(lif.vsi());
    table.ttLearnEnableIs(lif.ttLearnEnable());
    table.vlanEditVid1Is(lif.vlanEditVid1());
    table.vlanEditVid2Is(lif.vlanEditVid2());
    table.vlanEditPcpDeiProfileIs(lif.vlanEditPcpDeiProfile());
    table.vlanEditProfileIs(lif.vlanEditProfile());
    table.orientationIsHubIs(lif.orientationIsHub());
    table.cosProfileIs(lif.cosProfile());
    table.inLifProfileIs(lif.inLifProfile());
    table.vsiAssignmentModeIs(lif.vsiAssignmentMode());
    if (table.isUseInLifValid()) table.useInLifIs(lif.useInLif());
}

MOX_DRAFT_INLINE inline void fill(LifTable table, const AradLifAcP2pToPwe& lif) {
    table.destinationIs(lif.destination());
    table.destinationValidIs(lif.destinationValid());
    table.mplsVcLabelIs(lif.mplsVcLabel());
    table.mplsPushProfileIs(lif.mplsPushProfile());
    if (table.isEeiIsLabelValid()) table.eeiIsLabelIs(1);
    table.vlanEditVid1Is(lif.vlanEditVid1());
    table.vlanEditPcpDeiProfileIs(lif.vlanEditPcpDeiProfile());
    table.vlanEditProfileIs(lif.vlanEditProfile());
    table.orientationIsHubIs(lif.orientationIsHub());
    table.cosProfileIs(lif.cosProfile());
    table.inLifProfileIs(lif.inLifProfile());
    table.vsiAssignmentModeIs(lif.vsiAssignmentMode());
    table.oamLifSetIs(lif.oamLifSet());
    table.protectionPathIs(lif.protectionPath());
    table.protectionPointerIs(lif.protectionPointer());
    if (table.isUseInLifValid()) table.useInLifIs(lif.useInLif());
    table.typeIs(1);
}

MOX_DRAFT_INLINE inline void fill(LifTable table, const AradLifPweToP2p& lif, Vorl::FapType fapType) {
    table.orientationIsHubIs(lif.orientationIsHub());
    table.actionProfileIndexIs(lif.actionProfileIndex());
    table.modelIsPipeIs(lif.modelIsPipe());
    table.terminationProfileLsbIs(lif.terminationProfileLsb());
    table.terminationProfileMsbIs(lif.terminationProfileMsb());
    table.inLifProfileIs(lif.inLifProfile());
    table.tpidProfileIs(lif.tpidProfile());
    table.cosProfileIs(lif.cosProfile());
    table.sysInLifIs(lif.sysInLif());
    table.outLifValueIs(lif.outLifValue());
    table.outLifValidBitIs(lif.outLifValidBit());
    table.destinationIs(encodeDestIdForFapType(lif.destination(), fapType));
    if (table.isDestinationValidValid()) table.destinationValidIs(lif.destinationValid());
    table.eeiOrOutLifTypeIs(lif.eeiOrOutLifType());
    table.vsiAssignmentModeIs(lif.vsiAssignmentMode());
    table.oamLifSetIs(lif.oamLifSet());
    table.protectionPathIs(lif.protectionPath());
    table.protectionPointerIs(lif.protectionPointer());
    table.typeIs(0);
}

MOX_DRAFT_INLINE inline void fill(LifTable table, const AradLifLabelProtocolOrLsp& lif,
                                  Vorl::FapType fapType) {
    table.orientationIsHubIs(lif.orientationIsHub());
    table.actionProfileIndexIs(lif.actionProfileIndex());
    table.modelIsPipeIs(lif.modelIsPipe());
    table.terminationTypeLsbIs(lif.terminationTypeLsb());
    table.destinationValidOrTerminationTypeMsbIs(lif.destinationValidOrTerminationTypeMsb());
    table.inLifProfileIs(lif.inLifProfile());
    table.tpidProfileIs(lif.tpidProfile());
    table.cosProfileIs(lif.cosProfile());
    table.vsiIs(lif.vsi());
    if (table.isVsiMsbValid()) table.vsiMsbIs(lif.vsiMsb());
    table.serviceTypeIs(lif.serviceType());
    table.inRifMsbIs(lif.inRifMsb());
    table.inRifValidIs(lif.inRifValid());
    if (table.isExpectBosValid()) table.expectBosIs(lif.expectBos());
    if (table.isInLifValidValid()) table.inLifValidIs(lif.inLifValid());
    table.forwardingCodeIs(lif.forwardingCode());
    table.destinationIs(encodeDestIdForFapType(lif.destination(), fapType));
    table.daNotFoundProfileIs(lif.daNotFoundProfile());
    table.ttLearnEnableIs(lif.ttLearnEnable());
    table.oamLifSetIs(lif.oamLifSet());
    table.vsiAssignmentModeIs(lif.vsiAssignmentMode());
    table.protectionPathIs(lif.protectionPath());
    table.protectionPointerIs(lif.protectionPointer());
    table.typeIs(2);
}

MOX_DRAFT_INLINE inline void encodeLif(const AradLifEntry& entry, Encoding& encoding) {
    const Vorl::FapType fapType = Vorl::chipTypeToFapType(encoding.chipType());
    encoding.trace("AradLifEntry::writeToChipFormat: chipType: ", encoding.chipType(),
                   ", fapType: ", fapType);
    const U16 length = encoding.entryLength<LifTable>();

    // Made within each case, where its variant is a constant.
    const auto table = [&]() MOX_DRAFT_INLINE {
        return encoding.accessor<LifTable>(length, variantOf(entry.lifType()));
    };
    switch (entry.lifType()) {
        case lifAcP2pToAc: return fill(table(), AradLifAcP2pToAc(entry), fapType, encoding);
        case lifAcMp: return fill(table(), AradLifAcMp(entry));
        case lifAcP2pToPwe: return fill(table(), AradLifAcP2pToPwe(entry));
        case lifLabelPweP2p: return fill(table(), AradLifPweToP2p(entry), fapType);
        case lifLabelProtocolOrLsp: return fill(table(), AradLifLabelProtocolOrLsp(entry), fapType);
        default:
            if (encoding.mayStop()) entry.variant();  // which stops: no other kind has one
    }
}

}  // namespace

U8 AradLifEntry::variant() const { return variantOf(lifType_); }

void AradLifEntry::writeToChipFormat(ChipType chipType, Mox::BytePtr dataBuffer) const {
    Encoder<LifTable, AradLifEntry, encodeLif>::encode(*this, chipType, dataBuffer);
}

}  // namespace Hardware::VorlTunnel
