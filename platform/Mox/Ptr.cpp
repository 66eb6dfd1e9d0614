/*
 * Counts start out non-atomic; the last release deletes the object unless a class overrides
 * zeroReferencesIs().
 */
#include "Mox/Ptr.h"

#include "Mox/Stop.h"

namespace Mox {

bool VFPtrInterface::enableThreadSafePointers = false;

void PtrInterface::zeroReferencesIs() const noexcept { delete this; }

void detail::stopOnNullPtr() { stop("get() != nullptr", "Ptr", "T* Mox::Ptr<T>::operator->() const"); }

}  // namespace Mox
