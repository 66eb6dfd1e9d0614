#include "VorlTunnel/vlanedit/EvecValue.h"

#include "VorlTunnel/Encoder.h"
#include "VorlTunnel/tables/EvecTable.h"

namespace Hardware::VorlTunnel {
namespace {

/// Writes the first command of an entry, or the second.
class CommandWriter {
public:
    CommandWriter(EvecTable& table, Encoding& encoding, bool first)
        : table_(table), encoding_(encoding), first_(first) {}

    MOX_DRAFT_INLINE void write(EvecFormat command, U8 tpidMask) {
        using T = EvecTable;
        encoding_.trace(first_ ? "writeToChipFormat: evec0 : " : "writeToChipFormat: evec1 : ",
                        command.value());
        set<&T::entry0NTagsToRemoveIs, &T::entry1NTagsToRemoveIs>("tag:", command.nTagsToRemove());
        set<&T::entry0InnerPcpDeiSrcIs, &T::entry1InnerPcpDeiSrcIs>("innerpcp:", command.innerPcpDeiSrc());
        set<&T::entry0OuterPcpDeiSrcIs, &T::entry1OuterPcpDeiSrcIs>("outerpcp:", command.outerPcpDeiSrc());
        set<&T::entry0InnerVidSrcIs, &T::entry1InnerVidSrcIs>("innervid:", command.innerVidSrc());
        set<&T::entry0OuterVidSrcIs, &T::entry1OuterVidSrcIs>("outervid:", command.outerVidSrc());
        encoding_.trace("innertpid:", command.innerTpidIdx());
        set<&T::entry0InnerTpidIdxIs, &T::entry1InnerTpidIdxIs>("innertpid trunc:",
                                                                command.innerTpidIdx() & tpidMask);
        encoding_.trace("outertpid:", command.outerTpidIdx());
        set<&T::entry0OuterTpidIdxIs, &T::entry1OuterTpidIdxIs>("outertpid trunc:",
                                                                command.outerTpidIdx() & tpidMask);
        if (first_ ? table_.isEntry0MembershipCheckTypeValid() : table_.isEntry1MembershipCheckTypeValid()) {
            set<&T::entry0MembershipCheckTypeIs, &T::entry1MembershipCheckTypeIs>(
                "membershipcheck:", command.membershipCheckType());
        }
    }

private:
    /// The setters are template arguments so that they are inlined like any other call.
    template <auto ofFirst, auto ofSecond>
    MOX_DRAFT_INLINE void set(const char* label, U8 value) {
        encoding_.trace(label, value);
        first_ ? (table_.*ofFirst)(value) : (table_.*ofSecond)(value);
    }

    EvecTable& table_;
    Encoding& encoding_;
    bool first_;
};

MOX_DRAFT_INLINE inline void encodePair(const EvecValue& pair, Encoding& encoding) {
    encoding.trace("writeToChipFormat: chipType: ", encoding.chipType());
    auto table = encoding.accessor<EvecTable>(encoding.entryLength<EvecTable>(), 0);
    const auto tpidMask = static_cast<U8>(Mox::lowBits(table.entry0InnerTpidIdxLen()));
    encoding.trace("writeToChipFormat: data : ", pair.word0());
    CommandWriter(table, encoding, true).write(pair.evecFormat(true), tpidMask);
    CommandWriter(table, encoding, false).write(pair.evecFormat(false), tpidMask);
}

}  // namespace

void EvecValue::writeToChipFormat(ChipType chipType, Mox::BytePtr dataBuffer) const {
    Encoder<EvecTable, EvecValue, encodePair>::encode(*this, chipType, dataBuffer);
}

}  // namespace Hardware::VorlTunnel
