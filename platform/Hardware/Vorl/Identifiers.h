// The small numbers by which the chip platform names its things.
#pragma once

#include "Mox/Value.h"

namespace Hardware::Vorl {

MOX_VALUE_FUNCTIONS;

/// The application that an entry belongs to.
MOX_ENUM(VtAppId, vtAppBridging = 0, vtAppRouting = 1, vtAppVxlan = 2, vtAppMpls = 3, vtAppPseudowire = 4,
         vtAppTapAggregation = 5);

using IveProfile = U8;
using VlanTagFormat = U8;

/// One packet processor of the switch.
class FapId {
    MOX_NUMBER(FapId, U16, null);
    MOX_CONSTANT(3, U16, min, 0);
    MOX_CONSTANT(4, U16, null, 2048);

    static constexpr Mox::Range range{null, "FapId::value < FapId::min or > FapId::null not allowed"};
};

class OutAcIndex {
    MOX_NUMBER(OutAcIndex, U16, 0xffff);
};

/// The index of an egress VLAN-edit command.
class EvecIndex {
    MOX_NUMBER(EvecIndex, U16, 1024);

    /// Whether it is the default, which names no command.
    bool operator!() const { return *this == EvecIndex(); }
};

/// The index of an ingress VLAN-edit command. The default names none.
class AradIvecIndex {
    MOX_VALUE(AradIvecIndex);
    MOX_ORDERED;
    AradIvecIndex(U8 index, U8 instance) : index_(index), instance_(instance) {}

    MOX_STORED(2, U8, index, 64);
    MOX_STORED(3, U8, instance, 0);
};

/// The TPID of an interface.
class IntfTpid {
    MOX_NUMBER(IntfTpid, U16, 0x8100);
};

class IntfTpidIndex {
    MOX_NUMBER(IntfTpidIndex, U8, 4);
};

}  // namespace Hardware::Vorl
