/*
 * Looks enumerators up by number or name in the list that the type object holds, with the first
 * match winning.
 */
#include "Mox/Enum.h"

#include "Mox/Exception.h"

namespace Mox::detail {

S32 enumeratorOf(const MoxType& type, U32 number, const char* scopedName) {
    for (const MoxType::Enumerator& enumerator : type.enumerators) {
        // The number is compared as signed, so 4294967295 would match only an enumerator of value
        // -1.
        if (enumerator.value == static_cast<S32>(number)) return enumerator.value;
    }
    throwRangeException(scopedName);
}

S32 enumeratorOf(const MoxType& type, std::string_view name) {
    for (const MoxType::Enumerator& enumerator : type.enumerators) {
        if (enumerator.name == name) return enumerator.value;
    }
    throwRangeException(type.shortName());
}

String8 enumeratorName(const MoxType& type, S32 value, const char* scopedName) {
    for (const MoxType::Enumerator& enumerator : type.enumerators) {
        if (enumerator.value == value) return enumerator.name;
    }
    // An unknown value is no error here, unlike in the lookups above: it yields text that still
    // shows the number.
    return format("%s(%d)", scopedName, value);
}

}  // namespace Mox::detail
