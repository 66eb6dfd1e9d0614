// An accessor over a buffer of the test's.
#pragma once

#include "VorlTunnel/VorlTunnel.h"

#include "Bits.h"

template <class Table>
Table over(Bytes& buffer, U32 chipType, U8 variant) {
    return Table(Hardware::ChipType{chipType}, buffer.data(), static_cast<U16>(buffer.size()), false,
                 variant);
}
