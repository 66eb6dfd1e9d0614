/*
 * Moves numbers and strings between values and big-endian bytes. All reads go through nextBytes(),
 * whose bounds check therefore covers numbers and strings too.
 */
#include "Mox/NboAttrLog.h"

#include "Mox/Exception.h"

namespace Mox {

std::span<const U8> ByteConnection::In::nextBytes(std::size_t count) {
    // Checked before rest_ moves, so a failed read consumes nothing here.
    if (count > remaining()) throwRangeException("premature end of stream");
    const std::span<const U8> bytes = rest_.first(count);
    rest_ = rest_.subspan(count);
    return bytes;
}

U64 ByteConnection::In::nextNumber(std::size_t size) {
    U64 number = 0;
    // Bytes 1 and 2 give 1 << 8 | 2 = 258.
    for (const U8 byte : nextBytes(size)) number = number << 8 | byte;
    return number;
}

String8 ByteConnection::In::nextString() {
    const std::span<const U8> bytes = nextBytes(nextU32());
    return std::string(bytes.begin(), bytes.end());
}

void NboAttrLog::Out::writeBytes(std::span<const U8> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

// Highest byte first: 258 in two bytes is shifted by 8, then 0, giving 1 and 2.
void NboAttrLog::Out::writeNumber(U64 number, std::size_t size) {
    while (size-- > 0) bytes_.push_back(static_cast<U8>(number >> 8 * size));
}

void NboAttrLog::Out::writeString(std::string_view text) {
    write(static_cast<U32>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace Mox
