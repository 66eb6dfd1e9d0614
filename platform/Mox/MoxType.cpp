/*
 * Answers lookups on a type object and creates objects through its factory. Both attribute()
 * overloads share one search, which differs only in the predicate.
 */
#include "Mox/MoxType.h"

#include "Mox/Exception.h"
#include "Mox/GenericValue.h"

namespace Mox {
namespace {

// Tries the type's own attributes before its base's, so the nearest match wins; null once the
// bases run out.
template <class Predicate>
const MoxAttr* findAttribute(const MoxType& type, Predicate matches) {
    for (const MoxAttr& attribute : type.attributes) {
        if (matches(attribute)) return &attribute;
    }
    return type.base != nullptr ? findAttribute(type.base(), matches) : nullptr;
}

}  // namespace

std::string_view MoxType::shortName() const {
    // In "Mox::Entity" the last colon is at 4, so the result starts at 5: "Entity".
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

const MoxAttr* MoxType::attribute(AttributeId id) const {
    return findAttribute(*this, [&](const MoxAttr& each) { return each.id == id; });
}

const MoxAttr* MoxType::attribute(std::string_view attributeName) const {
    return findAttribute(*this, [&](const MoxAttr& each) { return each.name == attributeName; });
}

Ptr<Notifier> MoxType::create(std::span<const GenericValue> arguments) const {
    if (factory == nullptr) throwRangeException(String8(name) + " cannot be created by its type object");
    return factory(arguments);
}

}  // namespace Mox
