// The tunnel terminations and VTEP next hops that are wanted, and what came of adding them to their tables.
#pragma once

#include "Mox/Entity.h"

#include "VorlTunnel/lookup/TunnelValues.h"

namespace Hardware::VorlTunnel {

class TunnelTerminationConfig : public Mox::Entity {
    MOX_ENTITY(TunnelTerminationConfig, Mox::Entity);
    explicit TunnelTerminationConfig(const Mox::Name& name) : Entity(name) {}

    MOX_MAP(258, config, Config, const TunnelTerminationEntry&, bool);
};

class TunnelTerminationStatus : public Mox::Entity {
    MOX_ENTITY(TunnelTerminationStatus, Mox::Entity);
    explicit TunnelTerminationStatus(const Mox::Name& name) : Entity(name) {}

    MOX_MAP(258, status, Status, const TunnelTerminationEntry&, FyrTypes::TableAddStatus);
};

class VtepToNhIdMapConfig : public Mox::Entity {
    MOX_ENTITY(VtepToNhIdMapConfig, Mox::Entity);
    explicit VtepToNhIdMapConfig(const Mox::Name& name) : Entity(name) {}

    MOX_MAP(258, config, Config, const Fyr::TunnelKey&, Fyr::FyrNextHopId);
};

class VtepToNhIdMapStatus : public Mox::Entity {
    MOX_ENTITY(VtepToNhIdMapStatus, Mox::Entity);
    explicit VtepToNhIdMapStatus(const Mox::Name& name) : Entity(name) {}

    MOX_MAP(258, status, Status, const Fyr::TunnelKey&, VtepToNhIdMapStatusEntry);
};

}  // namespace Hardware::VorlTunnel
