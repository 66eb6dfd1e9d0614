// Any bytes give a value or a RangeException, and a value reads back from its own stream form.
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const U8* data, std::size_t size) {
    if (size == 0) return 0;
    const Mox::MoxType& type = chosenType(data[0]);
    Mox::GenericValue value;
    try {
        value = fromStream(type, {data + 1, size - 1});
    } catch (const Mox::RangeException&) {
        return 0;
    }

    Mox::NboAttrLog::Out out;
    type.forms.write(out, value.address());
    require(type.forms.print(fromStream(type, out.bytes()).address()) == type.forms.print(value.address()),
            "a value reads back from its stream form");
    return 0;
}
