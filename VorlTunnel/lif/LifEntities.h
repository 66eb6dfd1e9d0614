// The LIF entries that each application asks for, and the places that they were given.
#pragma once

#include "Mox/Entity.h"

#include "VorlTunnel/lif/AradLifEntry.h"
#include "VorlTunnel/lif/AradLifIndex.h"

namespace Hardware::VorlTunnel {

class LifAppConfig : public Mox::Entity {
    MOX_ENTITY(LifAppConfig, Mox::Entity);
    explicit LifAppConfig(Vorl::VtAppId app) : app_(app) {}

    MOX_KEY(258, Vorl::VtAppId, app);
    MOX_MAP(259, reqCount, ReqCount, const AradLifEntry&, U32);

    /// These return the new count, which starts at 0 and wraps; a count of 0 stays a member. They notify, but
    /// do not move the change counter.
    U32 reqCountInc(const AradLifEntry& key, U32 delta) { return reqCount_.add(key, delta); }
    U32 reqCountDec(const AradLifEntry& key, U32 delta) { return reqCount_.add(key, 0U - delta); }
};

class LifAppConfigDir : public Mox::Entity {
    MOX_ENTITY(LifAppConfigDir, Mox::Entity);
    explicit LifAppConfigDir(const Mox::Name& name) : Entity(name) {}

    MOX_DIRECTORY(258, appConfig, AppConfig, Vorl::VtAppId, LifAppConfig);
};

class LifAppStatus : public Mox::Entity {
    MOX_ENTITY(LifAppStatus, Mox::Entity);
    explicit LifAppStatus(Vorl::VtAppId app) : app_(app) {}

    MOX_KEY(258, Vorl::VtAppId, app);
    MOX_MAP(259, lifEntry, LifEntry, const AradLifEntry&, AradLifIndex);
};

class LifAppStatusDir : public Mox::Entity {
    MOX_ENTITY(LifAppStatusDir, Mox::Entity);
    explicit LifAppStatusDir(const Mox::Name& name) : Entity(name) {}

    MOX_DIRECTORY(258, appStatus, AppStatus, Vorl::VtAppId, LifAppStatus);
};

}  // namespace Hardware::VorlTunnel
