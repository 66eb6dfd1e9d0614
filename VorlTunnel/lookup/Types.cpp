// Compiles the type objects of the types in lookup/.
#include "VorlTunnel/lookup/Types.h"

#include "Mox/Describe.h"

namespace Hardware::VorlTunnel {

template std::span<const Mox::TypeRef> compileTypeObjects(LookupTypes);

}  // namespace Hardware::VorlTunnel
