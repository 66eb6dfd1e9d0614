// The FAP mask of tap aggregation. Callers know it under two names, which are two types of the same shape.
#pragma once

#include "Mox/Entity.h"
#include "Plovit/Fapmask.h"

namespace Hardware::VorlTunnel {

class TapAggNormalFapMask : public Mox::Entity {
    MOX_ENTITY(TapAggNormalFapMask, Mox::Entity);

    MOX_SCALAR(258, Plovit::Fapmask, fapMask, FapMask);
};

inline Mox::Ptr<TapAggNormalFapMask> tapAggNormalFapMaskFactory() {
    return Mox::makePtr<TapAggNormalFapMask>();
}

}  // namespace Hardware::VorlTunnel

class TapAggNormalFapMask : public Mox::Entity {
    MOX_ENTITY(TapAggNormalFapMask, Mox::Entity);

    MOX_SCALAR(258, Plovit::Fapmask, fapMask, FapMask);
};

inline Mox::Ptr<TapAggNormalFapMask> tapAggNormalFapMaskFactory() {
    return Mox::makePtr<TapAggNormalFapMask>();
}
