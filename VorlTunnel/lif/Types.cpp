// Compiles the type objects of the types in lif/.
#include "VorlTunnel/lif/Types.h"

#include "Mox/Describe.h"

namespace Hardware::VorlTunnel {

template std::span<const Mox::TypeRef> compileTypeObjects(LifTypes);

template std::span<const Mox::TypeRef> compileTypeObjects(FapMaskTypes);

}  // namespace Hardware::VorlTunnel
