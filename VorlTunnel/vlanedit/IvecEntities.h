// The ingress VLAN-edit commands (Ivec) and the selections among them (Ivect) that each application wants and
// was given, and the commands that the hardware holds.
#pragma once

#include "Mox/Entity.h"

#include "VorlTunnel/vlanedit/IvecValues.h"

namespace Hardware::VorlTunnel {

class IvecAppConfig : public Mox::Entity {
    MOX_ENTITY(IvecAppConfig, Mox::Entity);
    explicit IvecAppConfig(Vorl::VtAppId app) : app_(app) {}

    MOX_KEY(258, Vorl::VtAppId, app);
    MOX_ELEMENTS(259, entry, Entry, const AradIvecKey&, AradIvecEntry, key);
};

class IvecAppConfigDir : public Mox::Entity {
    MOX_ENTITY(IvecAppConfigDir, Mox::Entity);
    explicit IvecAppConfigDir(const Mox::Name& name) : Entity(name) {}

    MOX_DIRECTORY(258, appConfig, AppConfig, Vorl::VtAppId, IvecAppConfig);
};

class IvecAppStatus : public Mox::Entity {
    MOX_ENTITY(IvecAppStatus, Mox::Entity);
    explicit IvecAppStatus(Vorl::VtAppId app) : app_(app) {}

    MOX_KEY(258, Vorl::VtAppId, app);
    MOX_ELEMENTS(259, status, Status, const AradIvecKey&, AradIvecEntry, key);
};

class IvecAppStatusDir : public Mox::Entity {
    MOX_ENTITY(IvecAppStatusDir, Mox::Entity);
    explicit IvecAppStatusDir(const Mox::Name& name) : Entity(name) {}

    MOX_DIRECTORY(258, appStatus, AppStatus, Vorl::VtAppId, IvecAppStatus);
};

class IvectAppConfig : public Mox::Entity {
    MOX_ENTITY(IvectAppConfig, Mox::Entity);
    explicit IvectAppConfig(Vorl::VtAppId app) : app_(app) {}

    MOX_KEY(258, Vorl::VtAppId, app);
    MOX_MAP(259, config, Config, AradIhpIvectIndex, Vorl::AradIvecIndex);
};

class IvectAppConfigDir : public Mox::Entity {
    MOX_ENTITY(IvectAppConfigDir, Mox::Entity);
    explicit IvectAppConfigDir(const Mox::Name& name) : Entity(name) {}

    MOX_DIRECTORY(258, appConfig, AppConfig, Vorl::VtAppId, IvectAppConfig);
};

class IvectAppStatus : public Mox::Entity {
    MOX_ENTITY(IvectAppStatus, Mox::Entity);
    explicit IvectAppStatus(Vorl::VtAppId app) : app_(app) {}

    MOX_KEY(258, Vorl::VtAppId, app);
    MOX_MAP(259, status, Status, AradIhpIvectIndex, Vorl::AradIvecIndex);
};

class IvectAppStatusDir : public Mox::Entity {
    MOX_ENTITY(IvectAppStatusDir, Mox::Entity);
    explicit IvectAppStatusDir(const Mox::Name& name) : Entity(name) {}

    MOX_DIRECTORY(258, appStatus, AppStatus, Vorl::VtAppId, IvectAppStatus);
};

/// An entry's own key need not be the one that it is stored under.
class HwIvecs : public Mox::Entity {
    MOX_ENTITY(HwIvecs, Mox::Entity);
    explicit HwIvecs(const Mox::Name& name) : Entity(name) {}

    MOX_MAP(258, hwIvec, HwIvec, const AradIvecKey&, AradIvecEntry);
};

}  // namespace Hardware::VorlTunnel
