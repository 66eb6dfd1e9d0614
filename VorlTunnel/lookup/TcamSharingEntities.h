// The policy that each TCAM-sharing request asks for, and the response that it got.
#pragma once

#include "Mox/Entity.h"

#include "VorlTunnel/lookup/TcamSharingValues.h"

namespace Hardware::VorlTunnel {

class TcamSharingConfig : public Mox::Entity {
    MOX_ENTITY(TcamSharingConfig, Mox::Entity);
    explicit TcamSharingConfig(const Mox::Name& name) : Entity(name) {}

    MOX_MAP(258, request, Request, const TcamSharingRequest&, TcamSharingPolicyId);
};

class TcamSharingStatus : public Mox::Entity {
    MOX_ENTITY(TcamSharingStatus, Mox::Entity);
    explicit TcamSharingStatus(const Mox::Name& name) : Entity(name) {}

    MOX_MAP(258, response, Response, const TcamSharingRequest&, TcamSharingResponse);
};

}  // namespace Hardware::VorlTunnel
