// The type objects of the types in eedb/.
#include "VorlTunnel/Types.h"

namespace Hardware::VorlTunnel {

template std::span<const Mox::TypeRef> EedbTypes::typeObjects();

}  // namespace Hardware::VorlTunnel
