/*
 * Translates destination ids between the form kept in id_ and the one a FAP type uses. Decoding
 * and encoding share one helper, and id_ holds the form of fapTypeJericho, which needs no change.
 */
#include "Hardware/Vorl/DestinationId.h"

#include "Mox/Stop.h"

namespace Hardware::Vorl {
namespace {

/// FAP type 3 has the id's top two bits exchanged, which is its own inverse.
U32 convert(FapType fapType, U32 id, const char* function) {
    if (fapType == fapTypeJericho) return id;
    if (fapType != fapTypeArad) Mox::stop("false && \"Unsupported fapType\"", "DestinationId", function);
    constexpr U32 bit17 = 1U << 17;
    constexpr U32 bit18 = 1U << 18;
    // For example 0x20005 becomes 0x40005, while an id with both bits or neither stays as it is.
    return (id & ~(bit17 | bit18)) | (id & bit17) << 1 | (id & bit18) >> 1;
}

}  // namespace

void DestinationId::decodeDestId(FapType fapType, U32 encoded) {
    id_ = convert(fapType, encoded,
                  "void Hardware::Vorl::DestinationId::decodeDestId(Hardware::Vorl::FapType, U32)");
}

U32 DestinationId::encodedDestId(FapType fapType) const {
    return convert(fapType, id_,
                   "U32 Hardware::Vorl::DestinationId::encodedDestId(Hardware::Vorl::FapType) const");
}

}  // namespace Hardware::Vorl
