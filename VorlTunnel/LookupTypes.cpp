// The type objects of the types in lookup/.
#include "VorlTunnel/Types.h"

namespace Hardware::VorlTunnel {

template std::span<const Mox::TypeRef> LookupTypes::typeObjects();

}  // namespace Hardware::VorlTunnel
