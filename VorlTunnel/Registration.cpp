// Registers the library's types while the library loads.
#include <algorithm>
#include <array>

#include "Mox/Registry.h"

#include "VorlTunnel/eedb/Types.h"
#include "VorlTunnel/lif/Types.h"
#include "VorlTunnel/lookup/Types.h"
#include "VorlTunnel/vlanedit/Types.h"

namespace Hardware::VorlTunnel {
namespace {

/// Bytes of the names with a NUL behind each.
template <std::size_t count>
constexpr std::size_t bytesOf(const std::array<std::string_view, count>& names) {
    std::size_t bytes = 0;
    for (const std::string_view name : names) bytes += name.size() + 1;
    return bytes;
}

template <class... Lists>
struct AllOf {
    static constexpr std::size_t size = (Lists::names.size() + ...);

    /// Each name with a NUL behind it, the last type first.
    static constexpr auto namesInReverse() {
        std::array<char, (bytesOf(Lists::names) + ...)> all{};
        auto end = all.end();
        for (const std::span<const std::string_view> names :
             {std::span<const std::string_view>(Lists::names)...}) {
            for (const std::string_view name : names)
                end = std::copy_backward(name.begin(), name.end(), end - 1);
        }
        return all;
    }

    static std::array<Mox::TypeRef, size> typeObjects() {
        std::array<Mox::TypeRef, size> all{};
        auto next = all.begin();
        for (const std::span<const Mox::TypeRef> types : {typeObjectsOf(Lists{})...}) {
            next = std::copy(types.begin(), types.end(), next);
        }
        return all;
    }
};

using AllTypes = AllOf<LifTypes, EedbTypes, VlanEditTypes, LookupTypes, FapMaskTypes>;

// For tools that read the library without loading it. The alignment keeps padding out of the section.
[[gnu::used, gnu::retain, gnu::section(".mox.type"), gnu::aligned(1)]] constexpr auto typeNames =
    AllTypes::namesInReverse();

/// The schema is declared once the types in the namespaces are registered, and before the global one is.
[[gnu::constructor]] void registerTypes() {
    constexpr std::string_view namespaces[] = {"Hardware", "VorlTunnel"};
    const std::array types = AllTypes::typeObjects();
    const std::span all(types);
    for (const Mox::TypeRef type : all.first(all.size() - 1)) Mox::registerType(type());
    Mox::declareSchema(namespaces, all);
    Mox::registerType(all.back()());
}

}  // namespace
}  // namespace Hardware::VorlTunnel
