#include "Mox/ValueForms.h"

namespace Mox::detail {

RecordReader::RecordReader(const MoxType& type, String8::IteratorConst& cursor,
                           const String8::IteratorConst& end)
    : type_(type), cursor_(cursor), end_(end) {
    const String8 typeName = String8(" '") + type.name + "'";
    for (const char* token : {" Value", " (", typeName.c_str(), " ,", " **", " {"}) {
        needString(cursor_, end_, token);
    }
}

std::optional<String8> RecordReader::nextName() {
    needString(cursor_, end_, " ");
    if (cursor_ == end_) throwRangeException(String8("premature end of value type ") + type_.shortName());
    if (*cursor_ == '}') {
        needString(cursor_, end_, "} ");
        needString(cursor_, end_, ") ");
        return std::nullopt;
    }
    if (!std::exchange(first_, false)) needString(cursor_, end_, ", ");
    String8 name = readQuoted(cursor_, end_);
    needString(cursor_, end_, " : ");
    return name;
}

void RecordReader::reject(const String8& name) const {
    throwRangeException(String8(type_.shortName()) + " has no such attribute: " + name);
}

String8 recordText(const MoxType& type, std::initializer_list<std::pair<const char*, String8>> attributes) {
    String8 text = String8("Value('") + type.name + "', ** {";
    const char* separator = "";
    for (const auto& [name, valueText] : attributes) {
        text += String8(std::exchange(separator, ", ")) + "'" + name + "': " + valueText;
    }
    return text + "})";
}

}  // namespace Mox::detail
