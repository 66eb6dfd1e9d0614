// The outcome of adding an entry to a hardware table.
#pragma once

#include "Mox/Value.h"

namespace FyrTypes {

MOX_VALUE_FUNCTIONS;

MOX_ENUM(TableAddStatus, tableAddUnknown = 0, tableAddSuccess = 1, tableAddFailure = 2);

}  // namespace FyrTypes
