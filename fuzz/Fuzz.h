// What the fuzzers and the program that makes their seeds share.
#pragma once

#include <VorlTunnel/VorlTunnel.h>
#include <string>
#include <vector>

/// The library's value types and enumerations. The first byte of an input chooses one.
inline const std::vector<const Mox::MoxType*>& typesWithForms() {
    // Built once, on the first call. Types without a print form are dropped, so callers may use
    // that form unchecked.
    static const auto types = [] {
        std::vector<const Mox::MoxType*> all = Mox::registeredTypes();
        std::erase_if(all, [](const Mox::MoxType* type) { return type->forms.print == nullptr; });
        return all;
    }();
    return types;
}

// The remainder makes every byte a valid choice: with 40 types, byte 45 picks number 5. Seeds
// count through the same list, so a change in its order gives existing inputs another type.
inline const Mox::MoxType& chosenType(U8 choice) {
    return *typesWithForms()[choice % typesWithForms().size()];
}

inline std::string asString(std::span<const U8> bytes) { return {bytes.begin(), bytes.end()}; }

inline std::string streamOf(const Mox::MoxType& type, const Mox::GenericValue& value) {
    Mox::NboAttrLog::Out out;
    type.forms.write(out, value.address());
    return asString(out.bytes());
}

// Reading overwrites a default value. A RangeException passes to the caller, and bytes left over
// are not looked at.
inline Mox::GenericValue fromStream(const Mox::MoxType& type, std::span<const U8> bytes) {
    Mox::GenericValue value = type.forms.makeDefault();
    Mox::NboAttrLog::In in(bytes);
    type.forms.read(in, value.address());
    return value;
}

// The end is passed along because the text, a piece of the fuzzer's input, need not end in a zero.
inline Mox::GenericValue fromText(const Mox::MoxType& type, std::string_view text) {
    Mox::GenericValue value = type.forms.makeDefault();
    Mox::String8::IteratorConst cursor = text.data();
    type.forms.parse(cursor, text.data() + text.size(), value.address());
    return value;
}

/// The log that carries an entity's whole state.
inline Mox::Ptr<Mox::NboAttrLog::Out> stateOf(const Mox::Ptr<Mox::Entity>& entity) {
    auto out = Mox::makePtr<Mox::NboAttrLog::Out>();
    Mox::NboAttrLog::Adapter(entity).flush(out);
    return out;
}

// The fuzzers call this outside their try blocks, where a RangeException counts as a normal
// outcome.
inline void require(bool holds, const char* what) {
    if (!holds) Mox::stop(what, "fuzz", "LLVMFuzzerTestOneInput");
}
