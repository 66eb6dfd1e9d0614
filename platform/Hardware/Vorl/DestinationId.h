// Converts a 19-bit destination id between the encodings of the FAP types.
//
// The encoding for FAP type 3 is this layer's own choice and NOT the silicon's. Replace DestinationId.cpp
// with the chip's real one before any entry goes to hardware of that type.
#pragma once

#include "Hardware/Vorl/FapType.h"

namespace Hardware::Vorl {

/// Both operations stop for a FAP type other than 3 and 4.
class DestinationId {
public:
    void decodeDestId(FapType fapType, U32 encoded);
    U32 encodedDestId(FapType fapType) const;

private:
    U32 id_ = 0;  // as FAP type 4 encodes it
};

}  // namespace Hardware::Vorl
