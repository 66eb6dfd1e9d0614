#include "Mox/Exception.h"
#include "Mox/GenericIf.h"
#include "Mox/LogRecord.h"
#include "Mox/Replication.h"

namespace Mox::NboAttrLog {
namespace {

/// Each record is read to its end before anything changes.
void needEnd(const In& record) {
    if (record.remaining() != 0) throwRangeException("junk at the end of a record");
}

const MoxAttr& readAttribute(In& record, const GenericIf& entity, bool ofCollection) {
    const MoxAttr& attribute = entity.describe(record.nextU32());
    if (!attribute.is(MoxAttr::settable) || attribute.is(MoxAttr::collection) != ofCollection) {
        throwRangeException(format("record does not fit attribute %s", attribute.name));
    }
    return attribute;
}

GenericIf readPath(In& record, const Ptr<Entity>& root) {
    if (!root) throwRangeException("no such entity");
    GenericIf entity(root);
    for (U8 steps = record.next<U8>(); steps > 0; --steps) {
        const MoxAttr& attribute = readAttribute(record, entity, true);
        const GenericValue child = entity.member(attribute.id, readValue(record, attribute.keyType));
        if (child.empty()) throwRangeException("no such entity");
        entity = GenericIf(child.as<Ptr<Notifier>>());
    }
    return entity;
}

GenericValue readOperand(In& record, const MoxAttr& attribute) {
    if (attribute.isDirectory()) return {};
    return attribute.is(MoxAttr::instantiating) ? readImage(record) : readValue(record, attribute.type);
}

bool haveSameTypeAndKey(const Entity& a, const Entity& b) {
    if (a.fwkType().name != b.fwkType().name) return false;
    for (const MoxAttr* attribute : attributesOf(a.fwkType(), MoxAttr::constructorArgument)) {
        const auto text = [&](const Entity& entity) {
            return attribute->type().forms.print(attribute->access.get(entity, {}).address());
        };
        if (text(a) != text(b)) return false;
    }
    return true;
}

}  // namespace

void Replica::apply(In& in) {
    while (in.remaining() != 0) {
        In record = readRecord(in);
        applyRecord(record);
    }
}

void Replica::applyRecord(In& record) {
    const auto operation = record.next<Operation>();
    if (operation == Operation::entity) {
        const Ptr<Entity> announced = readImage(record);
        needEnd(record);
        if (!entity_) entity_ = announced;
        opened_ = haveSameTypeAndKey(*entity_, *announced);
        if (!opened_) throwRangeException("log of another entity");
        return;
    }

    const GenericIf entity = readPath(record, opened_ ? entity_ : nullptr);
    const MoxAttr& attribute = readAttribute(record, entity, operation != Operation::scalarIs);
    const bool hasKey = operation == Operation::memberIs || operation == Operation::memberDel;
    const bool hasOperand = operation == Operation::memberIs || operation == Operation::scalarIs;
    const GenericValue key = hasKey ? readValue(record, attribute.keyType) : GenericValue();
    const GenericValue operand = hasOperand ? readOperand(record, attribute) : GenericValue();
    needEnd(record);

    switch (operation) {
        case Operation::scalarIs: return entity.attributeIs(attribute.id, operand);
        case Operation::memberIs: return entity.memberIs(attribute.id, key, operand);
        case Operation::memberDel: return entity.memberDel(attribute.id, key);
        case Operation::memberDelAll: return entity.memberDelAll(attribute.id);
        default: throwRangeException("no such operation in attribute log");
    }
}

}  // namespace Mox::NboAttrLog
