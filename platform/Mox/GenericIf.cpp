/*
 * Turns a selector and an operation into a call of the accessor that the type object holds for
 * that attribute. Each operation on an attribute goes through find(), which gets the attribute
 * from describe() and takes one function pointer from its access table. The operation then calls
 * that pointer on the held object. Both lookups raise before any accessor runs, so a refused
 * selector changes nothing.
 */
#include "Mox/GenericIf.h"

#include "Mox/Exception.h"

namespace Mox {

using Access = MoxAttr::Access;

GenericIf::GenericIf(Ptr<Notifier> object) : object_(std::move(object)) {
    // The methods below dereference object_ without a test of their own.
    if (!object_) throwRangeException("no object for generic access");
}

const MoxAttr& GenericIf::describe(Selector attribute) const {
    const MoxType& type = object_->fwkType();
    const MoxAttr* found =
        attribute.byName_ ? type.attribute(attribute.name_) : type.attribute(attribute.id_);
    if (found == nullptr) {
        // A number outside AttributeId's range arrives here as the highest id, so the message
        // shows that instead of the caller's number.
        throwRangeException(String8(type.shortName()) + " has no such attribute: " +
                            (attribute.byName_ ? String8(attribute.name_) : format("%u", attribute.id_)));
    }
    return *found;
}

template <class Operation>
Operation GenericIf::find(Selector selector, bool ofCollection, Operation Access::*operation) const {
    const MoxAttr& attribute = describe(selector);
    // Scalars and collections share the get and set slots, so a non-null pointer is not enough:
    // without the first test, attribute() on a map would call its getter with an empty key.
    if (attribute.is(MoxAttr::collection) != ofCollection || attribute.access.*operation == nullptr) {
        throwRangeException(format("attribute %s has no such operation", attribute.name));
    }
    return attribute.access.*operation;
}

GenericValue GenericIf::attribute(Selector scalar) const {
    // The empty braces fill the key parameter, which only a collection needs.
    return find(scalar, false, &Access::get)(*object_, {});
}

void GenericIf::attributeIs(Selector scalar, const GenericValue& value) const {
    find(scalar, false, &Access::set)(*object_, {}, value);
}

std::vector<GenericValue> GenericIf::keys(Selector collection) const {
    return find(collection, true, &Access::keys)(*object_);
}

GenericValue GenericIf::member(Selector collection, const GenericValue& key) const {
    return find(collection, true, &Access::get)(*object_, key);
}

void GenericIf::memberIs(Selector collection, const GenericValue& key, const GenericValue& value) const {
    find(collection, true, &Access::set)(*object_, key, value);
}

void GenericIf::memberDel(Selector collection, const GenericValue& key) const {
    find(collection, true, &Access::del)(*object_, key);
}

void GenericIf::memberDelAll(Selector collection) const { find(collection, true, &Access::delAll)(*object_); }

GenericValue GenericIf::invoke(Selector function, std::initializer_list<GenericValue> arguments) const {
    return find(function, false, &Access::invoke)(*object_, arguments);
}

}  // namespace Mox
