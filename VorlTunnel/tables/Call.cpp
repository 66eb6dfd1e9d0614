#include "VorlTunnel/tables/Call.h"

#include <bit>
#include <cinttypes>
#include <sstream>
#include <string>

#include "Mox/Stop.h"

namespace Hardware::detail {
namespace {

using Text = Mox::ShortText;

const char* typeOfSize(unsigned bytes) {
    if (bytes <= 2) return bytes == 1 ? "U8" : "U16";
    if (bytes <= 8) return bytes <= 4 ? "U32" : "U64";
    return bytes <= 16 ? "Raw128" : "Raw256";
}

/// Spelled out here because compilers disagree on __PRETTY_FUNCTION__, and because the frame's own
/// functions are not the ones that the caller knows.
struct Signature {
    const char* result;
    Text name;
    Text parameters;
};

Signature fieldSignature(Operation operation, const Field& field) {
    const char* type = typeOfSize(field.valueSize);
    const char* name = field.name;
    const Text none("() const");
    switch (operation) {
        case Operation::set: return {"void", Text("%sIs", name), Text("(%s)", type)};
        case Operation::len: return {"U16", Text("%sLen", name), none};
        case Operation::valid: return {"bool", Text("is%c%sValid", name[0] - 'a' + 'A', name + 1), none};
        case Operation::offset: return {"U16", Text("%sOffset", name), none};
        default: return {type, Text("%s", name), none};
    }
}

Signature signature(const Call& call) {
    const Text byNumber("(U32) const");
    const Text byLayout("(U32, U8)");
    switch (call.operation) {
        case Operation::fieldWidth: return {"virtual U16", Text("fieldWidth"), byNumber};
        case Operation::fieldOffset: return {"virtual U16", Text("fieldOffset"), byNumber};
        case Operation::getField64: return {"virtual U64", Text("getField64"), byNumber};
        case Operation::setField64: return {"virtual void", Text("setField64"), Text("(U32, U64)")};
        case Operation::getAllFields:
            return {typeOfSize(4U * call.table->words), Text("getAllFields"), Text("() const")};
        case Operation::entries: return {"static U32", Text("entries"), byLayout};
        case Operation::width: return {"static U16", Text("width"), byLayout};
        case Operation::indexMin: return {"static U32", Text("index_min"), byLayout};
        case Operation::arrayElements: return {"static U32", Text("arrayElements"), byLayout};
        case Operation::getSchanAddress:
            return {"static bool", Text("getSchanAddress"), Text("(U32, U8, U32&, U8&, U8&, U16, U32, U16)")};
        default: return fieldSignature(call.operation, *call.field);
    }
}

Text signatureText(const Call& call) {
    const Signature parts = signature(call);
    return Text("%s Hardware::%s::%s%s", parts.result, call.table->name, parts.name.c_str(),
                parts.parameters.c_str());
}

[[noreturn]] void stop(const Call& call, const Text& expression) {
    Mox::stop(expression.c_str(), sourceName, signatureText(call).c_str());
}

/// Where just one variant would have done on this chip type, the stop names it.
[[noreturn]] void stopOnVariant(const Call& call, const char* relation, NumberSet wanted) {
    if (!std::has_single_bit(wanted.bits())) stop(call, Text("0"));
    stopOnBound(call, relation, static_cast<U32>(std::countr_zero(wanted.bits())));
}

}  // namespace

void writeTraceLine(Call call, U32 fieldNumber) {
    std::stringstream text;
    text << signatureText(call).c_str() << " chipType: " << std::to_string(call.chipType)
         << " variant: " << std::to_string(call.variant);
    if (call.operation == Operation::getField64) text << " chipField: " << std::to_string(fieldNumber);

    const Mox::TraceFacility& facility = _defaultTraceHandle().facility();
    const unsigned level = traceLevel(call.operation);
    Mox::traceHelper(facility, "<unknown>", text, level, facility.levelEnabled(level), sourceName, __LINE__,
                     signature(call).name.c_str());
}

void stopOnLayout(Call call) {
    // The static operations name their parameter, getAllFields the accessor's member.
    const char* relation = call.operation == Operation::getAllFields ? "variant_ ==" : "variant ==";
    stopOnVariant(call, relation, call.table->rows.variantsOn(call.chipType));
}

void stopOnAbsentField(Call call) {
    stopOnVariant(call, "variant_ ==", call.field->rows.variantsOn(call.chipType));
}

void stopOnFieldNumber(Call call) { stop(call, Text("false")); }

void stopOnLength(Call call, U32 bytesNeeded) { stopOnBound(call, "len_ >=", bytesNeeded); }

void stopOnValue(Call call, U64 maximum) { stop(call, Text("%s <= 0x%" PRIx64, call.field->name, maximum)); }

void stopOnBound(Call call, const char* relation, U32 bound) { stop(call, Text("%s %u", relation, bound)); }

}  // namespace Hardware::detail
