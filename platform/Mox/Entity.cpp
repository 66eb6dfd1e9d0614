#include "Mox/Entity.h"

namespace Mox {

String8 attributeName(const MoxType& type, AttributeId id) {
    // The framework's own numbers read the same for every type, whether it has them or not.
    if (id == fwkKeyId) return fwkKeyName;
    if (id == moxHasAttrLogInterfaceId) return moxHasAttrLogInterfaceName;
    const MoxAttr* attribute = type.attribute(id);
    return attribute != nullptr ? attribute->name : format("attribute(%u)", id);
}

}  // namespace Mox
