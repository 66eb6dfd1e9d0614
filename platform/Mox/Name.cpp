/*
 * Empty text is kept as a null pointer, so an empty name shares nothing.
 */
#include "Mox/Name.h"

#include <ostream>

namespace Mox {

Name::Name(const String8& text) : text_(text.size() != 0 ? std::make_shared<const String8>(text) : nullptr) {}

std::ostream& operator<<(std::ostream& stream, const Name& name) { return stream << std::string_view(name); }

}  // namespace Mox
