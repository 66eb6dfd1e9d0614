// Compiles the type objects of the platform's own types. Those that they refer to come with them.
#include "Bridging/VlanIdOrNone.h"
#include "Fyr/Tunnel.h"
#include "FyrTypes/TableAddStatus.h"
#include "Hardware/Vorl/CsdHelper/VorlCommonSmData.h"
#include "Hardware/Vorl/Identifiers.h"
#include "Mox/Describe.h"
#include "Plovit/Fapmask.h"

namespace Mox {

template const MoxType& typeOf<Bridging::VlanIdOrNone>();
template const MoxType& typeOf<Fyr::FyrNextHopId>();
template const MoxType& typeOf<Fyr::TunnelKey>();
template const MoxType& typeOf<Fyr::TunnelType>();
template const MoxType& typeOf<FyrTypes::TableAddStatus>();
template const MoxType& typeOf<Hardware::Vorl::AradIvecIndex>();
template const MoxType& typeOf<Hardware::Vorl::CsdHelper::VorlCommonSmData>();
template const MoxType& typeOf<Hardware::Vorl::EvecIndex>();
template const MoxType& typeOf<Hardware::Vorl::FapId>();
template const MoxType& typeOf<Hardware::Vorl::IntfTpid>();
template const MoxType& typeOf<Hardware::Vorl::IntfTpidIndex>();
template const MoxType& typeOf<Hardware::Vorl::OutAcIndex>();
template const MoxType& typeOf<Hardware::Vorl::VtAppId>();
template const MoxType& typeOf<Plovit::Fapmask>();

}  // namespace Mox
