// Reaches the attributes of any entity or counted type by number or by name.
#pragma once

#include <concepts>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Mox/GenericValue.h"

namespace Mox {

/// Changes go through the real setters, so observers are told. An unknown attribute, an operation that the
/// attribute does not have, or a value of the wrong type raises RangeException and changes nothing.
class GenericIf {
public:
    /// An attribute's number or name.
    class Selector {
    public:
        template <std::integral Number>
        Selector(Number id)
            : id_(std::in_range<AttributeId>(id) ? static_cast<AttributeId>(id) : ~AttributeId{0}) {}
        template <std::convertible_to<std::string_view> Text>
        Selector(const Text& name) : name_(name), byName_(true) {}

    private:
        friend GenericIf;

        AttributeId id_ = 0;
        std::string_view name_;
        bool byName_ = false;
    };

    /// Raises RangeException for null.
    explicit GenericIf(Ptr<Notifier> object);

    GenericValue attribute(Selector scalar) const;
    void attributeIs(Selector scalar, const GenericValue& value) const;

    std::vector<GenericValue> keys(Selector collection) const;
    /// Empty for an absent key.
    GenericValue member(Selector collection, const GenericValue& key) const;
    /// A directory takes no value: it creates the child.
    void memberIs(Selector collection, const GenericValue& key, const GenericValue& value = {}) const;
    void memberDel(Selector collection, const GenericValue& key) const;
    void memberDelAll(Selector collection) const;

    /// Empty if the function has no result.
    GenericValue invoke(Selector function, std::initializer_list<GenericValue> arguments = {}) const;

    /// What the type object says of an attribute.
    const MoxAttr& describe(Selector attribute) const;

private:
    template <class Operation>
    Operation find(Selector selector, bool ofCollection, Operation MoxAttr::Access::*operation) const;

    Ptr<Notifier> object_;
};

}  // namespace Mox
