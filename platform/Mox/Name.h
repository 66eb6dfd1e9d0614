// The name of an entity or an interface.
#pragma once

#include <memory>
#include <string>

#include "Mox/String8.h"

namespace Mox {

/// A text that never changes, so its copies share it: copying neither allocates nor throws.
class Name {
public:
    Name() = default;
    Name(const char* text) : Name(String8(text)) {}
    Name(std::string_view text) : Name(String8(text)) {}
    Name(const std::string& text) : Name(String8(text)) {}
    Name(const String8& text);

    const char* c_str() const { return text_ ? text_->c_str() : ""; }
    operator std::string_view() const { return text_ ? std::string_view(*text_) : std::string_view(); }

    friend bool operator==(const Name& a, const Name& b) {
        return std::string_view(a) == std::string_view(b);
    }
    friend auto operator<=>(const Name& a, const Name& b) {
        return std::string_view(a) <=> std::string_view(b);
    }

private:
    std::shared_ptr<const String8> text_;  // null for the empty name
};

std::ostream& operator<<(std::ostream& stream, const Name& name);

}  // namespace Mox
