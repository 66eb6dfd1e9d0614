// The type objects of the types in vlanedit/.
#include "VorlTunnel/Types.h"

namespace Hardware::VorlTunnel {

template std::span<const Mox::TypeRef> VlanEditTypes::typeObjects();

}  // namespace Hardware::VorlTunnel
