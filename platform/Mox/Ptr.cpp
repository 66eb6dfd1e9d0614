#include "Mox/Ptr.h"

namespace Mox {

bool VFPtrInterface::enableThreadSafePointers = false;

void PtrInterface::zeroReferencesIs() const noexcept { delete this; }

}  // namespace Mox
