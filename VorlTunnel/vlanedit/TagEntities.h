// Whether tags are popped and pushed and TPIDs rewritten, and the TPIDs that each application wants.
#pragma once

#include "Mox/Entity.h"

#include "VorlTunnel/vlanedit/TpidValues.h"

namespace Hardware::VorlTunnel {

class TagPopPushConfig : public Mox::Entity {
    MOX_ENTITY(TagPopPushConfig, Mox::Entity);
    explicit TagPopPushConfig(const Mox::Name& name) : Entity(name) {}

    MOX_MAP(258, app, App, Vorl::VtAppId, bool);
};

class TagPopPushStatus : public Mox::Entity {
    MOX_ENTITY(TagPopPushStatus, Mox::Entity);
    explicit TagPopPushStatus(const Mox::Name& name) : Entity(name) {}

    MOX_SCALAR(258, bool, enabled, Enabled);
};

class TpidRewriteStatus : public Mox::Entity {
    MOX_ENTITY(TpidRewriteStatus, Mox::Entity);
    explicit TpidRewriteStatus(const Mox::Name& name) : Entity(name) {}

    MOX_SCALAR(258, bool, enabled, Enabled);
};

/// This and its directory are no entities: they have no name, parent or change counter, and no replicas.
class TpidVtAppConfig : public Mox::Notifier {
    MOX_COUNTED(TpidVtAppConfig);
    explicit TpidVtAppConfig(Vorl::VtAppId app) : app_(app) {}

    MOX_KEY(130, Vorl::VtAppId, app);
    MOX_ELEMENTS(131, entry, Entry, Pelno::IntfId, TpidVtAppConfigEntry, intf);
};

class TpidVtAppConfigDir : public Mox::Notifier {
    MOX_COUNTED(TpidVtAppConfigDir);

    MOX_DIRECTORY(130, appConfig, AppConfig, Vorl::VtAppId, TpidVtAppConfig);
};

}  // namespace Hardware::VorlTunnel
