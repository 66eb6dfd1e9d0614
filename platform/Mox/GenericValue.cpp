/*
 * Raises the RangeException with which as() refuses a value of another type.
 */
#include "Mox/GenericValue.h"

#include "Mox/Exception.h"

namespace Mox {

void GenericValue::throwWrongType() { throwRangeException("value of the wrong type"); }

}  // namespace Mox
