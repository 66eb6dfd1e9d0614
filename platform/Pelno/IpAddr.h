// An IPv4 address.
#pragma once

#include "Mox/Value.h"

namespace Pelno {

MOX_VALUE_FUNCTIONS;

/// The number is in host order: 0x0a000001 is 10.0.0.1.
class IpAddr {
    MOX_NUMBER(IpAddr, U32, 0);

    Mox::String8 text() const;
    /// Raises RangeException unless the text is four decimal bytes with dots between them.
    static IpAddr fromText(const Mox::String8& text);
};

}  // namespace Pelno
