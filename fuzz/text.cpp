// Any text gives a value or a RangeException, and a value reads back from its own text.
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const U8* data, std::size_t size) {
    if (size == 0) return 0;
    const Mox::MoxType& type = chosenType(data[0]);
    Mox::GenericValue value;
    try {
        value = fromText(type, {reinterpret_cast<const char*>(data + 1), size - 1});
    } catch (const Mox::RangeException&) {
        return 0;
    }

    const Mox::String8 text = type.forms.print(value.address());
    if (text.size() == 0) return 0;  // a type that stores nothing does not read its empty text
    require(streamOf(type, fromText(type, text)) == streamOf(type, value),
            "a value reads back from its text");
    return 0;
}
