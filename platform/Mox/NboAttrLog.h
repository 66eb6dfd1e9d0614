// The stream form of every number, string, enumeration and value, in network byte order; docs/formats.md has
// the layouts.
#pragma once

#include <span>
#include <vector>

#include "Mox/Declaration.h"
#include "Mox/MoxType.h"
#include "Mox/Ptr.h"

namespace Mox {

/// Selects a value's stream-reading constructor.
struct StreamBogon {};

namespace ByteConnection {

/// Reads from bytes that it borrows. Reading past their end raises RangeException.
class In {
public:
    explicit In(std::span<const U8> bytes) : rest_(bytes) {}

    std::size_t remaining() const { return rest_.size(); }
    std::span<const U8> nextBytes(std::size_t count);

    template <class T>
    T next() {
        if constexpr (ValueType<T> || Enumeration<T>) {
            T value{};
            typeOf<T>().forms.read(*this, &value);
            return value;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(nextNumber(sizeof(T)));
        } else {
            return nextString();
        }
    }

    bool nextbool() { return next<bool>(); }
    U16 nextU16() { return next<U16>(); }
    U32 nextU32() { return next<U32>(); }
    U64 nextU64() { return next<U64>(); }

private:
    U64 nextNumber(std::size_t size);
    String8 nextString();

    std::span<const U8> rest_;
};

}  // namespace ByteConnection

namespace NboAttrLog {

using In = ByteConnection::In;

/// Collects the bytes that are written to it.
class Out : public PtrInterface {
public:
    /// Valid until the next write.
    std::span<const U8> bytes() const { return bytes_; }
    void writeBytes(std::span<const U8> bytes);

    template <class T>
    void write(const T& value) {
        if constexpr (ValueType<T>) {
            typeOf<T>().forms.write(*this, &value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            writeNumber(static_cast<U64>(value), sizeof value);
        } else {
            writeString(value);
        }
    }

private:
    void writeNumber(U64 number, std::size_t size);
    void writeString(std::string_view text);

    std::vector<U8> bytes_;
};

}  // namespace NboAttrLog

template <class T>
const Ptr<NboAttrLog::Out>& operator<<(const Ptr<NboAttrLog::Out>& out, const T& value) {
    out->write(value);
    return out;
}

}  // namespace Mox
