#include "Mox/Registry.h"

#include "Mox/Immortal.h"

namespace Mox {
namespace {

struct Registry {
    std::vector<const MoxType*> types;
    IntrospectionReactor* reactor = nullptr;
};

}  // namespace

void registerType(const MoxType& type) { immortal<Registry>().types.push_back(&type); }

const MoxType* findType(std::string_view qualifiedName) {
    for (const MoxType* type : registeredTypes()) {
        if (type->name == qualifiedName) return type;
    }
    return nullptr;
}

const std::vector<const MoxType*>& registeredTypes() { return immortal<Registry>().types; }

void IntrospectionReactor::activeIs(IntrospectionReactor* reactor) { immortal<Registry>().reactor = reactor; }

void declareSchema(std::span<const std::string_view> namespaces, std::span<const TypeRef> types) {
    IntrospectionReactor* reactor = immortal<Registry>().reactor;
    if (reactor == nullptr) return;
    for (const std::string_view name : namespaces) reactor->onNamespace(name);
    for (const TypeRef type : types) reactor->onType(type());
}

}  // namespace Mox
