// Compiles the type objects of the types in vlanedit/.
#include "VorlTunnel/vlanedit/Types.h"

#include "Mox/Describe.h"

namespace Hardware::VorlTunnel {

template std::span<const Mox::TypeRef> compileTypeObjects(VlanEditTypes);

}  // namespace Hardware::VorlTunnel
