#include <map>
#include <string>
#include <unordered_map>

#include "Mox/Exception.h"
#include "Mox/LogRecord.h"
#include "Mox/Replication.h"

namespace Mox::NboAttrLog {
namespace {

/// A scalar of an entity, or a member of one of its collections.
struct Place {
    const MoxAttr* attribute;
    GenericValue key;  // empty for a scalar

    void writeTo(Out& out) const {
        out.write(attribute->id);
        if (!key.empty()) writeValue(out, attribute->keyType, key);
    }

    /// Tells places apart without knowing the types of their keys.
    std::string identity() const {
        Out out;
        writeTo(out);
        return {out.bytes().begin(), out.bytes().end()};
    }
};

}  // namespace

/// Follows one entity. A change in a child also marks the child's place in its parent, so that a flush visits
/// only what has changed.
class Adapter::Tracker final : ChangeListener {
public:
    Tracker(Ptr<const Entity> entity, Tracker* parent, Place place)
        : entity_(std::move(entity)), parent_(parent), place_(std::move(place)) {
        entity_->listenerIs(*this);
    }
    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;
    ~Tracker() { entity_->listenerDel(*this); }

    void writeState(Out& out) {
        for (const MoxAttr* attribute : attributesOf(entity_->fwkType(), MoxAttr::settable)) {
            if (!attribute->is(MoxAttr::collection)) {
                writePlace(out, {attribute, {}});
                continue;
            }
            writeOperation(out, Operation::memberDelAll, {attribute, {}});
            for (const GenericValue& key : attribute->access.keys(*entity_))
                writePlace(out, {attribute, key});
        }
    }

    void writeChanges(Out& out) {
        for (; !changed_.empty(); changed_.erase(changed_.begin())) writePlace(out, changed_.begin()->second);
    }

private:
    void willChange(AttributeId id, const void* key) override {
        const MoxAttr* attribute = entity_->fwkType().attribute(id);
        mark({attribute, key != nullptr ? attribute->keyType().forms.makeCopy(key) : GenericValue()});
    }

    void mark(const Place& place) {
        if (parent_ != nullptr) parent_->mark(place_);
        changed_.try_emplace(place.identity(), place);
    }

    /// Brings the replica up to date with what is at that place now.
    void writePlace(Out& out, const Place& place) {
        const MoxAttr& attribute = *place.attribute;
        const GenericValue value = attribute.access.get(*entity_, place.key);
        if (attribute.is(MoxAttr::instantiating)) {
            writeChild(out, place, value.empty() ? nullptr : value.as<Ptr<const Entity>>());
        } else if (value.empty()) {
            writeOperation(out, Operation::memberDel, place);
        } else {
            Out operand;
            writeValue(operand, attribute.type, value);
            writeOperation(out, place.key.empty() ? Operation::scalarIs : Operation::memberIs, place,
                           operand);
        }
    }

    void writeChild(Out& out, const Place& place, const Ptr<const Entity>& child) {
        const std::string identity = place.identity();
        const auto known = children_.find(identity);
        if (known != children_.end() && known->second->entity_ == child)
            return known->second->writeChanges(out);

        // A directory would keep the child that it has, so that one must go before another can come.
        const bool isDirectory = place.attribute->isDirectory();
        if (!child || (isDirectory && known != children_.end()))
            writeOperation(out, Operation::memberDel, place);
        children_.erase(identity);
        if (!child) return;

        Out operand;
        if (!isDirectory) writeImage(operand, *child);
        writeOperation(out, Operation::memberIs, place, operand);
        auto tracker = std::make_unique<Tracker>(child, this, place);
        tracker->writeState(out);
        children_[identity] = std::move(tracker);
    }

    void writeOperation(Out& out, Operation operation, const Place& place, const Out& operand = Out()) const {
        Out record;
        record.write(operation);
        writePath(record, 0);
        place.writeTo(record);
        record.writeBytes(operand.bytes());
        writeRecord(out, record);
    }

    /// The number of steps from the root to this entity, and then the steps.
    void writePath(Out& record, U8 stepsBelow) const {
        if (parent_ == nullptr) return record.write(stepsBelow);
        parent_->writePath(record, static_cast<U8>(stepsBelow + 1));
        place_.writeTo(record);
    }

    Ptr<const Entity> entity_;
    Tracker* parent_;  // null at the root
    Place place_;      // in the parent
    std::map<std::string, Place> changed_;
    std::unordered_map<std::string, std::unique_ptr<Tracker>> children_;
};

Adapter::Adapter(Ptr<const Entity> entity) : entity_(std::move(entity)) {
    if (!entity_ || !entity_->moxHasAttrLogInterface()) throwRangeException("not a replicated entity");
}

Adapter::~Adapter() = default;

void Adapter::flush(const Ptr<Out>& out) {
    if (root_) return root_->writeChanges(*out);

    Out record;
    record.write(Operation::entity);
    writeImage(record, *entity_);
    writeRecord(*out, record);
    auto root = std::make_unique<Tracker>(entity_, nullptr, Place{});
    root->writeState(*out);
    root_ = std::move(root);
}

}  // namespace Mox::NboAttrLog
