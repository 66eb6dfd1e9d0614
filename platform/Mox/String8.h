// The framework's byte string.
#pragma once

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace Mox {

/// Any bytes, NUL included.
class String8 {
public:
    /// A cursor into the text, as the text readers take it.
    using IteratorConst = const char*;

    String8() = default;
    String8(const char* text) : text_(text) {}
    String8(std::string_view text) : text_(text) {}
    String8(std::string text) : text_(std::move(text)) {}

    const char* c_str() const { return text_.c_str(); }
    std::size_t size() const { return text_.size(); }
    IteratorConst begin() const { return text_.data(); }
    IteratorConst end() const { return text_.data() + text_.size(); }
    operator std::string_view() const { return text_; }

    String8& operator+=(std::string_view more) {
        text_ += more;
        return *this;
    }
    friend String8 operator+(String8 left, std::string_view right) { return std::move(left += right); }
    friend auto operator<=>(const String8&, const String8&) = default;

private:
    std::string text_;
};

std::ostream& operator<<(std::ostream& stream, const String8& text);

/// What printf would print.
[[gnu::format(printf, 1, 2)]] String8 format(const char* pattern, ...);

}  // namespace Mox
