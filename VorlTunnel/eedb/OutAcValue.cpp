#include "VorlTunnel/eedb/OutAcValue.h"

#include "Mox/Stop.h"

#include "VorlTunnel/Encoder.h"
#include "VorlTunnel/tables/OutAcBank.h"

namespace Hardware::VorlTunnel {
namespace {

constexpr U8 acPairVariant = 1;

MOX_DRAFT_INLINE inline void encodePair(const OutAcValue& pair, Encoding& encoding) {
    const U16 dataLen = encoding.entryLength<OutAcBank>();
    if (dataLen != 3 * sizeof(U32) && encoding.mayStop()) {
        Mox::stop("dataLen == 3 * sizeof( U32 )", sourceName,
                  "void Hardware::VorlTunnel::OutAcValue::writeToChipFormat(Hardware::ChipType, "
                  "Mox::BytePtr) const");
    }
    auto bank = encoding.accessor<OutAcBank>(dataLen, acPairVariant);
    const OutAcFormat ac0 = pair.acFormat(true);
    const OutAcFormat ac1 = pair.acFormat(false);

    bank.acEntryFormatIs(0);

    if (bank.isAc0EntryFormatValid()) bank.ac0EntryFormatIs(ac0.format());
    if (bank.ac0ActionUseAsDataBitLen() != 0) bank.ac0ActionUseAsDataBitIs(0);
    bank.ac0ActionPcpDeiProfileIs(ac0.pcpDeiProfile());
    bank.ac0ActionVid1Is(ac0.vid1());
    bank.ac0ActionVid2Is(ac0.vid2());
    bank.ac0ActionOamLifSetIs(ac0.oamLifSet());
    bank.ac0ActionVlanEditProfileIs(ac0.vlanEditProfile());
    bank.ac0ActionDropIs(ac0.drop());

    if (bank.isAc1EntryFormatValid()) bank.ac1EntryFormatIs(ac1.format());
    if (bank.ac1ActionUseAsDataBitLen() != 0) bank.ac1ActionUseAsDataBitIs(0);
    bank.ac1ActionPcpDeiProfileIs(ac1.pcpDeiProfile());
    bank.ac1ActionVid1Is(ac1.vid1());
    bank.ac1ActionVid2Is(ac1.vid2());
    bank.ac1ActionOamLifSetIs(ac1.oamLifSet());
    bank.ac1ActionVlanEditProfileIs(ac1.vlanEditProfile());
    bank.ac1ActionDropIs(ac1.drop());
}

}  // namespace

void OutAcValue::writeToChipFormat(ChipType chipType, Mox::BytePtr dataBuffer) const {
    Encoder<OutAcBank, OutAcValue, encodePair>::encode(*this, chipType, dataBuffer);
}

}  // namespace Hardware::VorlTunnel
