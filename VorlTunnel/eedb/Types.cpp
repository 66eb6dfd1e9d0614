// Compiles the type objects of the types in eedb/.
#include "VorlTunnel/eedb/Types.h"

#include "Mox/Describe.h"

namespace Hardware::VorlTunnel {

template std::span<const Mox::TypeRef> compileTypeObjects(EedbTypes);

}  // namespace Hardware::VorlTunnel
