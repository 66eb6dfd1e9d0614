// Registers the library's types while the library loads.
#include <algorithm>
#include <array>

#include "Mox/Registry.h"
#include "Mox/TypeName.h"

#include "VorlTunnel/eedb/Types.h"
#include "VorlTunnel/lif/Types.h"
#include "VorlTunnel/lookup/Types.h"
#include "VorlTunnel/vlanedit/Types.h"

namespace Hardware::VorlTunnel {
namespace {

using AllTypes = decltype(LifTypes{} + EedbTypes{} + VlanEditTypes{} + LookupTypes{} + FapMaskTypes{});

/// Each name with a NUL behind it, the last type first.
template <class... Types>
constexpr auto namesInReverse(TypeList<Types...>) {
    std::array<char, ((Mox::qualifiedName<Types>.size() + 1) + ...)> all{};
    auto end = all.end();
    for (const std::string_view name : {Mox::qualifiedName<Types>...}) {
        end = std::copy_backward(name.begin(), name.end(), end - 1);
    }
    return all;
}

// For tools that read the library without loading it. The alignment keeps padding out of the section.
[[gnu::used, gnu::retain, gnu::section(".mox.type"), gnu::aligned(1)]] constexpr auto typeNames =
    namesInReverse(AllTypes{});

/// The schema is declared once the types in the namespaces are registered, and before the global one is.
[[gnu::constructor]] void registerTypes() {
    constexpr std::string_view namespaces[] = {"Hardware", "VorlTunnel"};
    const std::span types = AllTypes::typeObjects;
    for (const Mox::TypeRef type : types.first(types.size() - 1)) Mox::registerType(type());
    Mox::declareSchema(namespaces, types);
    Mox::registerType(types.back()());
}

}  // namespace
}  // namespace Hardware::VorlTunnel
