/*
 * Turns entities and log records into bytes and back, with Out collecting and In consuming. Each
 * write function has a read function that must visit the same things in the same order, since the
 * bytes carry no field tags. An image leaves out collections.
 */
#include "Mox/LogRecord.h"

#include "Mox/Exception.h"
#include "Mox/Hash.h"
#include "Mox/Registry.h"

namespace Mox::NboAttrLog {

// The frame is the size, the record's bytes, then their hash. It is built apart, so that out grows
// in a single step.
void writeRecord(Out& out, const Out& record) {
    Out framed;
    framed.write(static_cast<U32>(record.bytes().size()));
    framed.writeBytes(record.bytes());
    framed.write(hashOf(record.bytes()));
    out.writeBytes(framed.bytes());
}

In readRecord(In& in) {
    // The result borrows these bytes from in's buffer, which must outlive it.
    const std::span<const U8> record = in.nextBytes(in.nextU32());
    if (in.nextU32() != hashOf(record)) throwRangeException("corrupt record in attribute log");
    return In(record);
}

void writeValue(Out& out, TypeRef type, const GenericValue& value) {
    type().forms.write(out, value.address());
}

GenericValue readValue(In& in, TypeRef type) {
    GenericValue value = type().forms.makeDefault();
    type().forms.read(in, value.address());
    return value;
}

void writeImage(Out& out, const Entity& entity) {
    const MoxType& type = entity.fwkType();
    out.write(type.name);
    // A parameter without an attribute of the same name is written as the entity's name.
    for (const MoxType::Parameter& parameter : type.constructorArguments) {
        const MoxAttr* attribute = type.attribute(parameter.name);
        writeValue(out, parameter.type,
                   attribute != nullptr ? attribute->access.get(entity, {}) : entity.name());
    }
    for (const MoxAttr* attribute : attributesOf(type, MoxAttr::settable)) {
        if (!attribute->is(MoxAttr::collection))
            writeValue(out, attribute->type, attribute->access.get(entity, {}));
    }
}

Ptr<Entity> readImage(In& in) {
    const auto name = in.next<String8>();
    const MoxType* type = findType(name);
    if (type == nullptr || !type->isReplicated()) throwRangeException("no such replicated type: " + name);

    std::vector<GenericValue> arguments;
    for (const MoxType::Parameter& parameter : type->constructorArguments) {
        arguments.push_back(readValue(in, parameter.type));
    }
    // The cast relies on isReplicated() having required an entity. The temporary Ptr lasts until
    // the new one has counted the object.
    Ptr<Entity> entity = static_cast<Entity*>(type->create(arguments).get());
    for (const MoxAttr* attribute : attributesOf(*type, MoxAttr::settable)) {
        if (!attribute->is(MoxAttr::collection))
            attribute->access.set(*entity, {}, readValue(in, attribute->type));
    }
    return entity;
}

std::vector<const MoxAttr*> attributesOf(const MoxType& type, MoxAttr::Flag flag) {
    std::vector<const MoxAttr*> found;
    // Base attributes come first at each level, which fixes the order of scalars in an image.
    if (type.base != nullptr) found = attributesOf(type.base(), flag);
    for (const MoxAttr& attribute : type.attributes) {
        if (attribute.is(flag)) found.push_back(&attribute);
    }
    return found;
}

}  // namespace Mox::NboAttrLog
