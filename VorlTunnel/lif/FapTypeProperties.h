// The table sizes of each FAP type, and the arithmetic of its LIF banks.
#pragma once

#include "Mox/Entity.h"

#include "VorlTunnel/lif/AradLifIndex.h"

namespace Hardware::VorlTunnel {

class FapTypeProperties : public Mox::Entity {
public:
    /// Of itself it answers 0 to all five questions. Its two subclasses compute modulo 2^32, and stop for the
    /// null index and for a `lifEntriesPerBank` that would divide by zero.
    class Properties : public Mox::Entity {
        MOX_ENTITY(Properties, Mox::Entity);
        explicit Properties(Vorl::FapType fapType) : fapType_(fapType) {}

        virtual U8 lifBankFromIndex(AradLifIndex lifIndex) const;
        virtual U32 lifOffsetFromIndex(AradLifIndex lifIndex) const;

        // A LIF download goes in blocks of `dnldSize` entries. These say where block `dnldIndex` lies.
        virtual U32 lifDnldIndexToDmaAddr(U32 dmaAddrBase, U32 dnldIndex, U32 dnldSize, U32 entrySize) const;
        virtual U32 lifDnldIndexToLifBank(U32 dnldIndex, U32 dnldSize) const;
        virtual U32 lifDnldIndexToLifOffset(U32 dnldIndex, U32 dnldSize) const;

        MOX_ARGUMENT(258, Vorl::FapType, fapType);
        MOX_VIRTUAL_SCALAR(259, U32, isemHwSize, IsemHwSize);
        MOX_VIRTUAL_SCALAR(260, U32, esemHwSize, EsemHwSize);
        MOX_VIRTUAL_SCALAR(261, U32, evecProfileSize, EvecProfileSize);
        MOX_VIRTUAL_SCALAR(262, U32, lifEntriesPerBank, LifEntriesPerBank);
        MOX_VIRTUAL_SCALAR(263, U32, tcamEntriesPerBank, TcamEntriesPerBank);
        MOX_FUNCTION(264, lifBankFromIndex);
        MOX_FUNCTION(265, lifOffsetFromIndex);
        MOX_FUNCTION(266, lifDnldIndexToDmaAddr);
        MOX_FUNCTION(267, lifDnldIndexToLifBank);
        MOX_FUNCTION(268, lifDnldIndexToLifOffset);
    };

    /// Consecutive indices fill one bank after the other.
    class AradProperties : public Properties {
        MOX_ENTITY(AradProperties, Properties);
        using Properties::Properties;

        U8 lifBankFromIndex(AradLifIndex lifIndex) const override;
        U32 lifOffsetFromIndex(AradLifIndex lifIndex) const override;
        U32 lifDnldIndexToDmaAddr(U32 dmaAddrBase, U32 dnldIndex, U32 dnldSize, U32 entrySize) const override;
        U32 lifDnldIndexToLifBank(U32 dnldIndex, U32 dnldSize) const override;
        U32 lifDnldIndexToLifOffset(U32 dnldIndex, U32 dnldSize) const override;
    };

    /// Even and odd indices lie in a pair of banks.
    class JerichoProperties : public Properties {
        MOX_ENTITY(JerichoProperties, Properties);
        using Properties::Properties;

        U8 lifBankFromIndex(AradLifIndex lifIndex) const override;
        U32 lifOffsetFromIndex(AradLifIndex lifIndex) const override;
        U32 lifDnldIndexToDmaAddr(U32 dmaAddrBase, U32 dnldIndex, U32 dnldSize, U32 entrySize) const override;
        U32 lifDnldIndexToLifBank(U32 dnldIndex, U32 dnldSize) const override;
        U32 lifDnldIndexToLifOffset(U32 dnldIndex, U32 dnldSize) const override;
    };

    MOX_ENTITY(FapTypeProperties, Mox::Entity);
    FapTypeProperties() { handleInitialized(); }

    static Mox::Ptr<AradProperties> aradPropertiesFactory(Vorl::FapType fapType);
    static Mox::Ptr<JerichoProperties> jerichoPropertiesFactory(Vorl::FapType fapType);

    /// Puts new properties in place for FAP types 3 and 4. Their TCAM sizes come from MAX_ARAD_TCAM_ENTRIES
    /// and MAX_JERICHO_TCAM_ENTRIES, if set. Those are not validated: text that is no number gives 0.
    void handleInitialized();

    /// The objects do not become its children. Setting null removes one.
    MOX_MAP(258, properties, Properties, Vorl::FapType, Mox::Ptr<Properties>);
    MOX_SCALAR(259, bool, initialized, Initialized);
    MOX_FUNCTION(260, handleInitialized);
};

}  // namespace Hardware::VorlTunnel
