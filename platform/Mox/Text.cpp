#include "Mox/Text.h"

#include <charconv>

namespace Mox {
namespace {

using Cursor = String8::IteratorConst;

// The characters that are written as a backslash and a letter, and those letters.
constexpr std::string_view escaped = "\\'\n\r\t";
constexpr std::string_view escapeLetters = "\\'nrt";

void skipSpace(Cursor& cursor, Cursor end) {
    while (cursor != end && (*cursor == ' ' || (*cursor >= '\t' && *cursor <= '\r'))) ++cursor;
}

bool consume(Cursor& cursor, Cursor end, std::string_view word) {
    if (!std::string_view(cursor, end).starts_with(word)) return false;
    cursor += word.size();
    return true;
}

/// Reads what follows a backslash.
char readEscape(Cursor& cursor, Cursor end) {
    if (consume(cursor, end, "x")) {
        U8 byte = 0;
        if (end - cursor >= 2 && std::from_chars(cursor, cursor + 2, byte, 16).ptr == cursor + 2) {
            cursor += 2;
            return static_cast<char>(byte);
        }
    } else if (cursor != end) {
        const std::size_t which = escapeLetters.find(*cursor++);
        if (which != std::string_view::npos) return escaped[which];
    }
    throwRangeException("bad escape in string");
}

template <class Number>
U64 readDigits(Cursor& cursor, Cursor end) {
    Number number = 0;
    const auto [behind, error] = std::from_chars(cursor, end, number);
    if (error == std::errc::result_out_of_range) throwRangeException("number beyond 64 bits");
    if (error != std::errc{}) throwRangeException("expected a number");
    cursor = behind;
    return static_cast<U64>(number);
}

}  // namespace

void needString(Cursor& cursor, const Cursor& end, std::string_view expected) {
    for (const char wanted : expected) {
        if (wanted == ' ') {
            skipSpace(cursor, end);
        } else if (!consume(cursor, end, {&wanted, 1})) {
            throwRangeException(String8("expected \"") + expected + "\"");
        }
    }
}

void rethrowFromDeserializeAttr(const RangeException& error, std::string_view attribute) {
    throwRangeException(String8(error.what()) + " (in attribute " + attribute + ")");
}

String8 detail::quoted(std::string_view text) {
    std::string result = "'";
    for (const char c : text) {
        const auto byte = static_cast<U8>(c);
        if (const std::size_t which = escaped.find(c); which != std::string_view::npos) {
            result += {'\\', escapeLetters[which]};
        } else if (byte < ' ' || byte > '~') {
            result += format("\\x%02x", byte);
        } else {
            result += c;
        }
    }
    return result + "'";
}

String8 detail::readQuoted(Cursor& cursor, const Cursor& end) {
    needString(cursor, end, " '");
    std::string text;
    while (!consume(cursor, end, "'")) {
        if (cursor == end) throwRangeException("premature end of string");
        text += consume(cursor, end, "\\") ? readEscape(cursor, end) : *cursor++;
    }
    return text;
}

bool detail::readBool(Cursor& cursor, const Cursor& end) {
    skipSpace(cursor, end);
    if (consume(cursor, end, "True")) return true;
    if (consume(cursor, end, "False")) return false;
    throwRangeException("expected True or False");
}

U64 detail::readNumber(Cursor& cursor, const Cursor& end) {
    skipSpace(cursor, end);
    return cursor != end && *cursor == '-' ? readDigits<S64>(cursor, end) : readDigits<U64>(cursor, end);
}

void detail::needEnd(const String8& text, Cursor cursor) {
    if (cursor == text.end()) return;
    const long long column = cursor - text.begin();
    throwRangeException(format("junk at column %lld deserializing %s", column, text.c_str()));
}

}  // namespace Mox
