// The out-AC actions that are asked for and those that are in place, both by application and overall.
#pragma once

#include "Mox/Entity.h"

#include "VorlTunnel/eedb/OutAcValue.h"

namespace Hardware::VorlTunnel {

class OutAcAppConfig : public Mox::Entity {
    MOX_ENTITY(OutAcAppConfig, Mox::Entity);
    explicit OutAcAppConfig(Vorl::VtAppId app) : app_(app) {}

    MOX_KEY(258, Vorl::VtAppId, app);
    MOX_MAP(259, reqCount, ReqCount, const OutAcKey&, U32);

    /// Returns the new count, which starts at 0 and wraps, so adding the complement lowers it. It notifies,
    /// but does not move the change counter.
    U32 reqCountInc(const OutAcKey& key, U32 delta) { return reqCount_.add(key, delta); }
};

class OutAcAppConfigDir : public Mox::Entity {
    MOX_ENTITY(OutAcAppConfigDir, Mox::Entity);
    explicit OutAcAppConfigDir(const Mox::Name& name) : Entity(name) {}

    MOX_DIRECTORY(258, appConfig, AppConfig, Vorl::VtAppId, OutAcAppConfig);
};

/// How often each application asks for one action.
class OutAcRequest : public Mox::Entity {
    MOX_ENTITY(OutAcRequest, Mox::Entity);
    explicit OutAcRequest(const OutAcKey& acKey) : acKey_(acKey) {}

    MOX_KEY(258, OutAcKey, acKey);
    MOX_MAP(259, reqCount, ReqCount, Vorl::VtAppId, U32);
};

class OutAcConfig : public Mox::Entity {
    MOX_ENTITY(OutAcConfig, Mox::Entity);
    explicit OutAcConfig(const Mox::Name& name) : Entity(name) {}

    MOX_DIRECTORY(258, acRequest, AcRequest, const OutAcKey&, OutAcRequest);
};

class OutAcStatus : public Mox::Entity {
    MOX_ENTITY(OutAcStatus, Mox::Entity);
    explicit OutAcStatus(const Mox::Name& name) : Entity(name) {}

    MOX_ELEMENTS(258, acEntry, AcEntry, const OutAcKey&, OutAcEntry, acKey);
};

class OutAcAppStatus : public Mox::Entity {
    MOX_ENTITY(OutAcAppStatus, Mox::Entity);
    explicit OutAcAppStatus(Vorl::VtAppId app) : app_(app) {}

    MOX_KEY(258, Vorl::VtAppId, app);
    MOX_ELEMENTS(259, acEntry, AcEntry, const OutAcKey&, OutAcEntry, acKey);
};

class OutAcAppStatusDir : public Mox::Entity {
    MOX_ENTITY(OutAcAppStatusDir, Mox::Entity);
    explicit OutAcAppStatusDir(const Mox::Name& name) : Entity(name) {}

    MOX_DIRECTORY(258, appStatus, AppStatus, Vorl::VtAppId, OutAcAppStatus);
};

}  // namespace Hardware::VorlTunnel
