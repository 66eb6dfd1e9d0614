// One call of an accessor operation, as its trace line and its stops report it.
#pragma once

#include "Mox/Trace.h"

#include "VorlTunnel/tables/Layout.h"

namespace Hardware::detail {

/// Both the name of the accessors' trace facility and the source that their lines and stops name.
inline constexpr char sourceName[] = "VorlTunnelMetaInfo";

inline const Mox::TraceHandle& _defaultTraceHandle() {
    static const Mox::TraceHandle handle(sourceName, false);
    return handle;
}

enum class Operation : U8 {
    // Of one field.
    set,
    get,
    len,
    valid,
    offset,
    // Of the table.
    fieldWidth,
    fieldOffset,
    getField64,
    setField64,
    getAllFields,
    entries,
    width,
    indexMin,
    arrayElements,
    getSchanAddress,
};

constexpr unsigned traceLevel(Operation operation) { return operation == Operation::setField64 ? 0 : 8; }

/// Holds copies and no pointer to the accessor. Were the accessor's address to reach one of the functions
/// below, the compiler could no longer fold its chip type and variant into constants.
struct Call {
    const Geometry* table;
    Operation operation;
    U32 chipType;
    U8 variant;
    const Field* field = nullptr;
};

/// Only getField64 shows the field number.
[[gnu::cold]] void writeTraceLine(Call call, U32 fieldNumber);

[[noreturn, gnu::cold]] void stopOnLayout(Call call);
[[noreturn, gnu::cold]] void stopOnAbsentField(Call call);
[[noreturn, gnu::cold]] void stopOnFieldNumber(Call call);
[[noreturn, gnu::cold]] void stopOnLength(Call call, U32 bytesNeeded);
[[noreturn, gnu::cold]] void stopOnValue(Call call, U64 maximum);
/// Stops on `relation` and `bound`, as in "tableEntry < 64".
[[noreturn, gnu::cold]] void stopOnBound(Call call, const char* relation, U32 bound);

}  // namespace Hardware::detail
