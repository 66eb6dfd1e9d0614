// The text and stream forms of value types and enumerations, from their declarations. Only Describe.h
// includes this: callers reach the compiled forms through the type objects.
#pragma once

#include <optional>
#include <tuple>
#include <utility>

#include "Mox/Value.h"

namespace Mox::detail {

/// Reads the frame around the attributes in a value's text.
class RecordReader {
public:
    RecordReader(const MoxType& type, String8::IteratorConst& cursor, const String8::IteratorConst& end);

    /// The name of the attribute whose value comes next, or nothing once the frame has closed.
    std::optional<String8> nextName();
    [[noreturn]] void reject(const String8& name) const;

private:
    const MoxType& type_;
    String8::IteratorConst& cursor_;
    String8::IteratorConst end_;
    bool first_ = true;
};

/// The frame around pairs of an attribute's name and its text.
String8 recordText(const MoxType& type, std::initializer_list<std::pair<const char*, String8>> attributes);

/// Numbers and strings have the forms that Text.h and NboAttrLog.h give them.
template <class T>
struct Forms {
    static String8 print(const T& value) { return valueToStrep(value); }
    static T parse(String8::IteratorConst& cursor, const String8::IteratorConst& end) {
        return sequenceToValue<T>(cursor, end);
    }
    static void write(NboAttrLog::Out& out, const T& value) { out.write(value); }
    static T read(NboAttrLog::In& in) { return in.next<T>(); }
};

template <Enumeration E>
struct Forms<E> {
    static String8 print(E value) { return quoted(stringValue(value)); }
    static E parse(String8::IteratorConst& cursor, const String8::IteratorConst& end) {
        return Mox::enumeratorOf<E>(readQuoted(cursor, end));
    }
    static void write(NboAttrLog::Out& out, E value) { out.write(value); }
    static E read(NboAttrLog::In& in) { return Mox::enumeratorOf<E>(in.nextU32()); }
};

template <ValueType T>
struct Forms<T> {
    static constexpr auto stored = constructorAttributes<T>();
    static constexpr std::size_t storedCount = std::tuple_size_v<decltype(stored)>;
    /// A type with `text()` and `fromText()` is written as that text, in quotes.
    static constexpr bool hasOwnText = requires(const T& value) { T::fromText(value.text()); };

    /// Calls `function` with the description of each stored attribute as an argument.
    template <class Function>
    static auto withStored(Function function) {
        return std::apply(function, stored);
    }

    static String8 print([[maybe_unused]] const T& value) {
        if constexpr (hasOwnText) {
            return quoted(value.text());
        } else if constexpr (storedCount == 0) {
            return {};
        } else if constexpr (storedCount == 1) {
            return valueToStrep(value.*std::get<0>(stored).member);
        } else {
            return withStored([&](auto... each) {
                return recordText(typeOf<T>(), {{each.name, valueToStrep(value.*each.member)}...});
            });
        }
    }

    static T parse(String8::IteratorConst& cursor, const String8::IteratorConst& end) {
        T value;
        [[maybe_unused]] const auto parseInto = [&]<class Stored>(Stored attribute) {
            value.*attribute.member =
                deserializeAttr<typename Stored::ArgumentType>(cursor, end, attribute.name);
        };
        if constexpr (hasOwnText) {
            value = T::fromText(readQuoted(cursor, end));
        } else if constexpr (storedCount == 1) {
            parseInto(std::get<0>(stored));
        } else {
            RecordReader reader(typeOf<T>(), cursor, end);
            while (const std::optional<String8> name = reader.nextName()) {
                [[maybe_unused]] const auto parseIfNamed = [&](auto attribute) {
                    if (*name != attribute.name) return false;
                    parseInto(attribute);
                    return true;
                };
                if (!withStored([&](auto... each) { return (parseIfNamed(each) || ...); }))
                    reader.reject(*name);
            }
        }
        return withStored([&](auto... each) { return T(value.*each.member...); });
    }

    static void write(NboAttrLog::Out& out, const T& value) {
        withStored([&](auto... each) { (out.write(value.*each.member), ...); });
    }

    static T read(NboAttrLog::In& in) {
        T value;
        [[maybe_unused]] const auto readInto = [&]<class Type>(Type& attribute) {
            attribute = in.next<Type>();
        };
        withStored([&](auto... each) { (readInto(value.*each.member), ...); });
        if constexpr (requires { value.afterStreamRead(); }) value.afterStreamRead();
        return value;
    }
};

}  // namespace Mox::detail
