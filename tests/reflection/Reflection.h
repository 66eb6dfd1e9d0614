// What the tests of generic access and of replication share.
#pragma once

#include <string>
#include <vector>

#include "Mox/GenericIf.h"
#include "Mox/Registry.h"
#include "Mox/Replication.h"

using Bytes = std::vector<U8>;

/// Own and inherited.
std::vector<const Mox::MoxAttr*> allAttributes(const Mox::MoxType& type);

std::string textOf(Mox::TypeRef type, const Mox::GenericValue& value);

/// The class, name, scalars and sorted members of an object and of the objects that it holds.
std::string stateOf(const Mox::Ptr<Mox::Notifier>& object);

Bytes flushed(Mox::NboAttrLog::Adapter& adapter);
void applyLog(Mox::NboAttrLog::Replica& replica, std::span<const U8> log);

/// Where each record of an intact log ends.
std::vector<std::size_t> recordEnds(const Bytes& log);

/// Both ends of one log.
struct Link {
    explicit Link(Mox::Ptr<const Mox::Entity> source, Mox::Ptr<Mox::Entity> target = nullptr)
        : adapter(std::move(source)), replica(std::move(target)) {}

    /// Brings the replica up to date, and returns how many records that took.
    std::size_t carry();

    template <class T>
    Mox::Ptr<T> copy() const {
        return &dynamic_cast<T&>(*replica.entity());
    }
    std::string state() const { return stateOf(replica.entity()); }

    Mox::NboAttrLog::Adapter adapter;
    Mox::NboAttrLog::Replica replica;
};
