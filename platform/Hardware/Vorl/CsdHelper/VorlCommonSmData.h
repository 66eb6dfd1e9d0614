// What an agent's state machines share about ports and link aggregation groups.
#pragma once

#include "Fyr/FyrCommonSmData.h"
#include "Pelno/IntfId.h"

namespace Hardware::Vorl {

// This layer gives these no more structure than a number.
enum SystemPhyPortId : U32 {};
enum PortMap : U32 {};
enum LagId : U32 {};
enum LagDestinationId : U32 {};

namespace CsdHelper {

enum PortState : U32 {};

class VorlCommonSmData : public Fyr::FyrCommonSmData {
    MOX_LOCAL_ENTITY(VorlCommonSmData, Fyr::FyrCommonSmData);
    explicit VorlCommonSmData(const Mox::Name& name) : FyrCommonSmData(name) {}

    MOX_SCALAR(258, U32, portMapVersionNumberHandled, PortMapVersionNumberHandled);
    MOX_MAP(259, portState, PortState, SystemPhyPortId, PortState);
    MOX_MAP(260, intfIdToSppid, IntfIdToSppid, Pelno::IntfId, SystemPhyPortId);
    MOX_MAP(261, intfIdToFapPort, IntfIdToFapPort, Pelno::IntfId, PortMap);
    MOX_MAP(262, sppidToIntfId, SppidToIntfId, SystemPhyPortId, Pelno::IntfId);
    MOX_MAP(263, sppiddToFapPort, SppiddToFapPort, SystemPhyPortId, PortMap);
    MOX_MAP(264, lagToDestId, LagToDestId, Pelno::IntfId, LagDestinationId);
    MOX_MAP(265, lagIdToIntf, LagIdToIntf, LagId, Pelno::IntfId);
    MOX_MAP(266, fapPortToIntfId, FapPortToIntfId, PortMap, Pelno::IntfId);
    MOX_MAP(267, fapPortTosystemPhyPortId, FapPortTosystemPhyPortId, PortMap, SystemPhyPortId);
};

}  // namespace CsdHelper
}  // namespace Hardware::Vorl
