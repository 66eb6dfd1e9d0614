#include "VorlTunnel/vlanedit/EvecValue.h"

#include "VorlTunnel/Encoder.h"
#include "VorlTunnel/tables/EvecTable.h"

namespace Hardware::VorlTunnel {
namespace {

using T = EvecTable;

/// Writes the first command of the entry, or the second.
void fillCommand(EvecTable& table, bool first, EvecFormat command, U8 tpidMask, Encoding& encoding) {
    encoding.trace(first ? "writeToChipFormat: evec0 : " : "writeToChipFormat: evec1 : ", command.value());

    const auto write = [&](const char* label, U8 value, void (T::*ofFirst)(U8), void (T::*ofSecond)(U8)) {
        encoding.trace(label, value);
        first ? (table.*ofFirst)(value) : (table.*ofSecond)(value);
    };
    write("tag:", command.nTagsToRemove(), &T::entry0NTagsToRemoveIs, &T::entry1NTagsToRemoveIs);
    write("innerpcp:", command.innerPcpDeiSrc(), &T::entry0InnerPcpDeiSrcIs, &T::entry1InnerPcpDeiSrcIs);
    write("outerpcp:", command.outerPcpDeiSrc(), &T::entry0OuterPcpDeiSrcIs, &T::entry1OuterPcpDeiSrcIs);
    write("innervid:", command.innerVidSrc(), &T::entry0InnerVidSrcIs, &T::entry1InnerVidSrcIs);
    write("outervid:", command.outerVidSrc(), &T::entry0OuterVidSrcIs, &T::entry1OuterVidSrcIs);
    encoding.trace("innertpid:", command.innerTpidIdx());
    write("innertpid trunc:", command.innerTpidIdx() & tpidMask, &T::entry0InnerTpidIdxIs,
          &T::entry1InnerTpidIdxIs);
    encoding.trace("outertpid:", command.outerTpidIdx());
    write("outertpid trunc:", command.outerTpidIdx() & tpidMask, &T::entry0OuterTpidIdxIs,
          &T::entry1OuterTpidIdxIs);
    if (first ? table.isEntry0MembershipCheckTypeValid() : table.isEntry1MembershipCheckTypeValid()) {
        write("membershipcheck:", command.membershipCheckType(), &T::entry0MembershipCheckTypeIs,
              &T::entry1MembershipCheckTypeIs);
    }
}

void encodePair(const EvecValue& pair, Encoding& encoding) {
    encoding.trace("writeToChipFormat: chipType: ", encoding.chipType());
    auto table = encoding.accessor<EvecTable>(encoding.entryLength<EvecTable>(), 0);
    const auto tpidMask = static_cast<U8>(Mox::lowBits(table.entry0InnerTpidIdxLen()));
    encoding.trace("writeToChipFormat: data : ", pair.word0());
    fillCommand(table, true, pair.evecFormat(true), tpidMask, encoding);
    fillCommand(table, false, pair.evecFormat(false), tpidMask, encoding);
}

}  // namespace

void EvecValue::writeToChipFormat(ChipType chipType, Mox::BytePtr dataBuffer) const {
    Encoder<EvecTable, EvecValue, encodePair>::encode(*this, chipType, dataBuffer);
}

}  // namespace Hardware::VorlTunnel
