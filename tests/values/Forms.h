// Short ways into and out of the text and stream forms.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "Mox/Value.h"
#include "tables/Bits.h"

/// The message of the RangeException that the action raises, or "no error".
inline std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Mox::RangeException& error) {
        return error.what();
    }
    return "no error";
}

/// Pairs of hexadecimal digits. Blanks between them are for the eye.
inline Bytes hex(std::string digits) {
    std::erase(digits, ' ');
    Bytes bytes(digits.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<U8>(std::stoi(digits.substr(2 * i, 2), nullptr, 16));
    }
    return bytes;
}

/// The text of one of the library's records, from what stands between its braces.
inline std::string record(const std::string& type, const std::string& attributes) {
    return "Value('Hardware::VorlTunnel::" + type + "', ** {" + attributes + "})";
}

template <class T>
std::string textOf(const T& value) {
    return std::string(std::string_view(Mox::valueToStrep(value)));
}

template <class T>
std::string printed(const T& value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

template <class T>
T parsed(const std::string& text) {
    return Mox::strepToValue<T>(text);
}

template <class T>
std::string textError(const std::string& text) {
    return errorOf([&] { parsed<T>(text); });
}

template <class T>
Bytes streamOf(const T& value) {
    const auto out = Mox::makePtr<Mox::NboAttrLog::Out>();
    out << value;
    return {out->bytes().begin(), out->bytes().end()};
}

template <class T>
T streamed(const Bytes& bytes) {
    Mox::NboAttrLog::In in(bytes);
    return T(&in, Mox::StreamBogon{});
}

template <class T>
std::string streamError(const Bytes& bytes) {
    return errorOf([&] { streamed<T>(bytes); });
}
