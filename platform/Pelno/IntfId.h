// An interface of the switch, by its name.
#pragma once

#include "Mox/Name.h"
#include "Mox/Value.h"

namespace Pelno {

MOX_VALUE_FUNCTIONS;

class IntfId {
    MOX_VALUE(IntfId);
    MOX_ORDERED;
    explicit IntfId(Mox::Name name) : name_(std::move(name)) {}

    MOX_STORED(2, Mox::Name, name, {});

    U32 hash() const { return Mox::hashOf(std::string_view(name_)); }
};

}  // namespace Pelno
