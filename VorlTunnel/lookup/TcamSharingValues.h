// Who asks to share TCAM entries, under which policies, and what came of it.
#pragma once

#include "Bridging/VlanIdOrNone.h"
#include "Pelno/IntfId.h"

#include "VorlTunnel/Basics.h"

namespace Hardware::VorlTunnel {

MOX_ENUM(TcamSharingResult, tcamSharingInsertDefault = 0, tcamSharingInsertSuccess = 1,
         tcamSharingInsertFailure = 2);

/// `veskAclLabel` is the low seven bits of `ipv6EgressPolicy`. The text reader keeps a number's low 32 bits.
class TcamSharingPolicyId {
    MOX_VALUE(TcamSharingPolicyId);
    MOX_ORDERED;
    explicit TcamSharingPolicyId(U32 value) : value_(value) {}

    MOX_SETTABLE(2, U32, value, null);
    MOX_CONSTANT(3, U32, null, 0);
    // clang-format off
    MOX_BITS(4,  U8,  qosPolicy,        value,  0,  5);
    MOX_BITS(5,  U8,  pbrPolicy,        value,  5,  5);
    MOX_BITS(6,  U8,  ipv4Policy,       value, 10,  5);
    MOX_BITS(7,  U8,  ipv6Policy,       value, 15,  1);
    MOX_BITS(8,  U8,  ipv6PolicyValid,  value, 16,  1);
    MOX_BITS(9,  U16, ipv6EgressPolicy, value, 17, 10);
    MOX_BITS(10, U8,  veskAclLabel,     value, 17,  7);
    // clang-format on
};

class TcamSharingRequest {
    MOX_VALUE(TcamSharingRequest);
    MOX_ORDERED;
    TcamSharingRequest(Pelno::IntfId intfId, Vorl::FapId fapId, Bridging::VlanIdOrNone l3FloodPortVlanId)
        : intfId_(std::move(intfId)), fapId_(fapId), l3FloodPortVlanId_(l3FloodPortVlanId) {}

    /// Leaves out the VLAN, so requests that differ only there share a bucket.
    U32 hash() const { return Mox::hashOf(intfId_.hash(), fapId_.value()); }

    MOX_STORED(2, Pelno::IntfId, intfId, {});
    MOX_STORED(3, Vorl::FapId, fapId, {});
    MOX_STORED(4, Bridging::VlanIdOrNone, l3FloodPortVlanId, {});
    MOX_COMPUTED(5, hash);
};

class TcamSharingResponse {
    MOX_VALUE(TcamSharingResponse);
    MOX_ORDERED;
    TcamSharingResponse(TcamSharingResult result, TcamSharingPolicyId policyId)
        : result_(result), policyId_(policyId) {}

    MOX_STORED(2, TcamSharingResult, result, tcamSharingInsertDefault);
    MOX_STORED(3, TcamSharingPolicyId, policyId, {});
};

class TcamSharingEntry {
    MOX_VALUE(TcamSharingEntry);
    MOX_ORDERED;
    TcamSharingEntry(TcamSharingRequest request, TcamSharingPolicyId policyId)
        : request_(std::move(request)), policyId_(policyId) {}

    U32 hash() const { return Mox::hashOf(request_.hash(), policyId_.value()); }

    MOX_STORED(2, TcamSharingRequest, request, {});
    MOX_STORED(3, TcamSharingPolicyId, policyId, {});
    MOX_COMPUTED(4, hash);
};

class TcamSharingPendingRequest {
    MOX_VALUE(TcamSharingPendingRequest);
    MOX_ORDERED;
    TcamSharingPendingRequest(TcamSharingEntry entry, bool insert)
        : entry_(std::move(entry)), insert_(insert) {}

    U32 hash() const { return Mox::hashOf(entry_.hash(), insert_); }

    MOX_STORED(2, TcamSharingEntry, entry, {});
    MOX_STORED(3, bool, insert, false);
    MOX_COMPUTED(4, hash);
};

/// The text reader keeps the low 16 bits of `value`.
class TcamSharingVlanIdOrDomainResponse {
    MOX_VALUE(TcamSharingVlanIdOrDomainResponse);
    TcamSharingVlanIdOrDomainResponse(U16 value, bool success) : value_(value), success_(success) {}

    MOX_STORED(2, U16, value, 0);
    MOX_STORED(3, bool, success, false);
};

}  // namespace Hardware::VorlTunnel
