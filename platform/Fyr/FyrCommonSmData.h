// The root of the data that an agent's state machines share.
#pragma once

#include "Mox/Entity.h"

namespace Fyr {

class FyrCommonSmData : public Mox::Entity {
    MOX_LOCAL_ENTITY(FyrCommonSmData, Mox::Entity);
    explicit FyrCommonSmData(const Mox::Name& name) : Entity(name) {}
};

}  // namespace Fyr
