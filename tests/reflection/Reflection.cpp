#include "Reflection.h"

#include <set>

using Mox::MoxAttr;

std::vector<const MoxAttr*> allAttributes(const Mox::MoxType& type) {
    std::vector<const MoxAttr*> all;
    if (type.base != nullptr) all = allAttributes(type.base());
    for (const MoxAttr& attribute : type.attributes) all.push_back(&attribute);
    return all;
}

std::string textOf(Mox::TypeRef type, const Mox::GenericValue& value) {
    if (type().forms.print == nullptr) return stateOf(value.as<Mox::Ptr<Mox::Notifier>>());
    return std::string(type().forms.print(value.address()));
}

std::string stateOf(const Mox::Ptr<Mox::Notifier>& object) {
    if (!object) return "null";
    std::string state(object->fwkType().name);
    if (const auto* entity = dynamic_cast<const Mox::Entity*>(object.get())) {
        state.append(" named ").append(entity->name());
    }

    const Mox::GenericIf generic(object);
    for (const MoxAttr* attribute : allAttributes(object->fwkType())) {
        if (attribute->is(MoxAttr::function)) continue;
        state.append("\n").append(attribute->name).append(": ");
        if (!attribute->is(MoxAttr::collection)) {
            state += textOf(attribute->type, generic.attribute(attribute->id));
            continue;
        }
        std::multiset<std::string> members;
        for (const Mox::GenericValue& key : generic.keys(attribute->id)) {
            members.insert(textOf(attribute->keyType, key) + " -> " +
                           textOf(attribute->type, generic.member(attribute->id, key)));
        }
        for (const std::string& member : members) state.append("\n[").append(member).append("]");
    }
    return state;
}

Bytes flushed(Mox::NboAttrLog::Adapter& adapter) {
    const auto out = Mox::makePtr<Mox::NboAttrLog::Out>();
    adapter.flush(out);
    return {out->bytes().begin(), out->bytes().end()};
}

void applyLog(Mox::NboAttrLog::Replica& replica, std::span<const U8> log) {
    Mox::NboAttrLog::In in(log);
    replica.apply(in);
}

std::vector<std::size_t> recordEnds(const Bytes& log) {
    std::vector<std::size_t> ends;
    for (Mox::NboAttrLog::In in(log); in.remaining() != 0;) {
        in.nextBytes(in.nextU32() + sizeof(U32));
        ends.push_back(log.size() - in.remaining());
    }
    return ends;
}

std::size_t Link::carry() {
    const Bytes log = flushed(adapter);
    applyLog(replica, log);
    return recordEnds(log).size();
}
