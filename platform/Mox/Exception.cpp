/*
 * Raises RangeException out of line, so callers need only the declaration.
 */
#include "Mox/Exception.h"

namespace Mox {

void throwRangeException(const String8& message) { throw RangeException(message); }

}  // namespace Mox
