// A set of packet processors, one bit each.
#pragma once

#include <array>

#include "Mox/Value.h"

namespace Plovit {

MOX_VALUE_FUNCTIONS;

class Fapmask {
    MOX_VALUE(Fapmask);
    MOX_ORDERED;
    Fapmask(U32 word0, U32 word1, U32 word2, U32 word3)
        : word0_(word0), word1_(word1), word2_(word2), word3_(word3) {}

    MOX_STORED(2, U32, word0, 0);
    MOX_STORED(3, U32, word1, 0);
    MOX_STORED(4, U32, word2, 0);
    MOX_STORED(5, U32, word3, 0);

    std::array<U32, 4> words() const { return {word0_, word1_, word2_, word3_}; }
    bool empty() const { return *this == Fapmask(); }
};

}  // namespace Plovit
