// Finds types by name, and tells tools about them. Libraries register while they load; do not use the
// registry from another thread meanwhile.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Mox/MoxType.h"

namespace Mox {

void registerType(const MoxType& type);

/// The type with that qualified name, or null.
const MoxType* findType(std::string_view qualifiedName);

/// In the order in which they were registered.
const std::vector<const MoxType*>& registeredTypes();

/// Takes the schema of each library that loads while it is the active one.
class IntrospectionReactor {
public:
    /// Null, as at the start, makes none active. The reactor must live for as long as it is active.
    static void activeIs(IntrospectionReactor* reactor);

    virtual void onNamespace(std::string_view name) = 0;
    /// The type object has all that there is to declare, and lasts as long as the process.
    virtual void onType(const MoxType& type) = 0;

protected:
    ~IntrospectionReactor() = default;
};

/// Tells the active reactor, if there is one, of the namespaces and then of the types.
void declareSchema(std::span<const std::string_view> namespaces, std::span<const TypeRef> types);

}  // namespace Mox
