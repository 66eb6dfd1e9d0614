// The egress VLAN-edit commands that each application wants, and those in place with their owners.
#pragma once

#include "Mox/Entity.h"

#include "VorlTunnel/vlanedit/EvecValue.h"

namespace Hardware::VorlTunnel {

class EvecAppConfig : public Mox::Entity {
    MOX_ENTITY(EvecAppConfig, Mox::Entity);
    explicit EvecAppConfig(Vorl::VtAppId app) : app_(app) {}

    MOX_KEY(258, Vorl::VtAppId, app);
    MOX_ELEMENTS(259, entry, Entry, const EvecKey&, EvecEntry, key);
};

class EvecAppConfigDir : public Mox::Entity {
    MOX_ENTITY(EvecAppConfigDir, Mox::Entity);
    explicit EvecAppConfigDir(const Mox::Name& name) : Entity(name) {}

    MOX_DIRECTORY(258, appConfig, AppConfig, Vorl::VtAppId, EvecAppConfig);
};

/// Nothing keeps the two collections in step.
class EvecStatus : public Mox::Entity {
    MOX_ENTITY(EvecStatus, Mox::Entity);
    explicit EvecStatus(const Mox::Name& name) : Entity(name) {}

    MOX_ELEMENTS(258, entry, Entry, const EvecKey&, EvecEntry, key);
    MOX_ELEMENTS(259, owner, Owner, const EvecKey&, EvecOwner, key);
};

}  // namespace Hardware::VorlTunnel
