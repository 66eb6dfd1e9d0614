// Carries an entity and its children to a replica through the attribute log. Moving the bytes is the
// caller's business; docs/formats.md says what is in them.
#pragma once

#include <memory>

#include "Mox/Entity.h"
#include "Mox/NboAttrLog.h"

namespace Mox::NboAttrLog {

/// The source's end of one log. It keeps the entity alive, and tracks what changes in it and its children. A
/// child that has been removed lives on until the next flush.
class Adapter {
public:
    /// Raises RangeException for null and for an entity that cannot be replicated.
    explicit Adapter(Ptr<const Entity> entity);
    Adapter(const Adapter&) = delete;
    Adapter& operator=(const Adapter&) = delete;
    ~Adapter();

    /// The first call appends the whole state. Each later one appends the present value of whatever has
    /// changed since the call before, once, however often it changed. If memory runs out, what has been
    /// appended must still be delivered, and the next call appends the rest.
    void flush(const Ptr<Out>& out);

private:
    class Tracker;

    Ptr<const Entity> entity_;
    std::unique_ptr<Tracker> root_;  // null before the first flush
};

/// The other end. It changes its entity through the ordinary operations, so observers are told.
class Replica {
public:
    /// Without an entity, the log's first record creates one. A given entity must have the source's type and
    /// key; it keeps its name, and loses any members that the source does not have.
    explicit Replica(Ptr<Entity> entity = nullptr) : entity_(std::move(entity)) {}

    const Ptr<Entity>& entity() const { return entity_; }

    /// Applies every record. A bad one raises RangeException and has no effect; those before it stay applied.
    void apply(In& in);

private:
    void applyRecord(In& record);

    Ptr<Entity> entity_;
    bool opened_ = false;  // whether the log has said that it is about such an entity
};

}  // namespace Mox::NboAttrLog
