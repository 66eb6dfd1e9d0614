/*
 * Default bodies for a table accessor's optional queries: each hands its own signature to
 * Mox::stop and returns no value.
 */
#include "AsicUtils/AsicBase.h"

#include "Mox/Stop.h"

namespace AsicUtils {

S32 AsicBase::sdkDefinedId() const {
    Mox::stop("false", "AsicBase", "virtual S32 AsicUtils::AsicBase::sdkDefinedId() const");
}

bool AsicBase::compareTo(void*, U16) const {
    Mox::stop("0", "AsicBase", "virtual bool AsicUtils::AsicBase::compareTo(void*, U16) const");
}

}  // namespace AsicUtils
