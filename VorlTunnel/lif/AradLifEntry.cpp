#include "VorlTunnel/lif/AradLifEntry.h"

#include "Hardware/Vorl/DestinationId.h"
#include "VorlLib/VorlLibCommonUtils.h"

#include "VorlTunnel/Encoder.h"
#include "VorlTunnel/lif/AradLifViews.h"
#include "VorlTunnel/tables/LifTable.h"

namespace Hardware::VorlTunnel {
namespace {

U32 encodeDestIdForFapType(U32 destination, Vorl::FapType fapType) {
    if (fapType == Vorl::fapTypeJericho) return destination;
    Vorl::DestinationId id;
    id.decodeDestId(Vorl::fapTypeJericho, destination);
    return id.encodedDestId(fapType);
}

void writeReencodedDestination(LifTable& table, U32 destination) {
    table.destinationIs(
        encodeDestIdForFapType(destination, Vorl::chipTypeToFapType(ChipType{table.chipType()})));
}

// In each of these the order matters: some fields share bits, and the later write stands.

void fillAcP2pToAc(LifTable& table, const AradLifEntry& entry) {
    const AradLifAcP2pToAc lif(entry);
    table.typeIs(0);
    writeReencodedDestination(table, lif.destination());
    if (table.isDestinationValidValid()) table.destinationValidIs(lif.destinationValid());
    table.vlanEditProfileIs(lif.vlanEditProfile());
    if (table.isOutLifValid()) table.outLifIs(static_cast<U16>(lif.outLif()));
    if (table.isOutLifLsbValid()) {
        if (lif.outLif() >= 1 << 16) {
            Mox::stop("acP2pToAcLifEntry.outLif() < ( 1 << 16 )", sourceName,
                      "void Hardware::VorlTunnel::AradLifEntry::writeToChipFormat(Hardware::ChipType, "
                      "Mox::BytePtr) const");
        }
        table.outLifLsbIs(lif.outLif());
    }
    table.outLifValidIs(lif.outLifValid());
    if (table.isUseInLifValid()) table.useInLifIs(lif.useInLif());
}

void fillAcMp(LifTable& table, const AradLifEntry& entry) {
    const AradLifAcMp lif(entry);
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

void fillAcP2pToPwe(LifTable& table, const AradLifEntry& entry) {
    const AradLifAcP2pToPwe lif(entry);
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

void fillPweToP2p(LifTable& table, const AradLifEntry& entry) {
    const AradLifPweToP2p lif(entry);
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
    writeReencodedDestination(table, lif.destination());
    if (table.isDestinationValidValid()) table.destinationValidIs(lif.destinationValid());
    table.eeiOrOutLifTypeIs(lif.eeiOrOutLifType());
    table.vsiAssignmentModeIs(lif.vsiAssignmentMode());
    table.oamLifSetIs(lif.oamLifSet());
    table.protectionPathIs(lif.protectionPath());
    table.protectionPointerIs(lif.protectionPointer());
    table.typeIs(0);
}

void fillLabelProtocolOrLsp(LifTable& table, const AradLifEntry& entry) {
    const AradLifLabelProtocolOrLsp lif(entry);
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
    writeReencodedDestination(table, lif.destination());
    table.daNotFoundProfileIs(lif.daNotFoundProfile());
    table.ttLearnEnableIs(lif.ttLearnEnable());
    table.oamLifSetIs(lif.oamLifSet());
    table.vsiAssignmentModeIs(lif.vsiAssignmentMode());
    table.protectionPathIs(lif.protectionPath());
    table.protectionPointerIs(lif.protectionPointer());
    table.typeIs(2);
}

template <U8 variant, auto fill>
using LifEncoder = Encoder<LifTable, variant, AradLifEntry, fill>;

}  // namespace

U8 AradLifEntry::variant() const {
    switch (lifType_) {
        case lifAcP2pToAc: return 0;
        case lifAcMp: return 1;
        case lifAcP2pToPwe: return 2;
        case lifLabelPweP2p: return 3;
        case lifLabelProtocolOrLsp: return 4;
        default: Mox::stop("0", sourceName, "U8 Hardware::VorlTunnel::AradLifEntry::variant() const");
    }
}

void AradLifEntry::writeToChipFormat(ChipType chipType, Mox::BytePtr dataBuffer) const {
    const Vorl::FapType fapType = Vorl::chipTypeToFapType(chipType);
    EncoderTrace()("AradLifEntry::writeToChipFormat: chipType: ", chipType, ", fapType: ", fapType);

    LifTable::tableWidth(chipType, 0);  // a chip type without a layout stops before a kind without one
    switch (variant()) {
        case 0: return LifEncoder<0, fillAcP2pToAc>::encode(*this, chipType, dataBuffer);
        case 1: return LifEncoder<1, fillAcMp>::encode(*this, chipType, dataBuffer);
        case 2: return LifEncoder<2, fillAcP2pToPwe>::encode(*this, chipType, dataBuffer);
        case 3: return LifEncoder<3, fillPweToP2p>::encode(*this, chipType, dataBuffer);
        default: return LifEncoder<4, fillLabelProtocolOrLsp>::encode(*this, chipType, dataBuffer);
    }
}

}  // namespace Hardware::VorlTunnel
