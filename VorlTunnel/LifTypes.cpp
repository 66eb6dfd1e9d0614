// The type objects of the types in lif/.
#include "VorlTunnel/Types.h"

namespace Hardware::VorlTunnel {

template std::span<const Mox::TypeRef> LifTypes::typeObjects();

}  // namespace Hardware::VorlTunnel
