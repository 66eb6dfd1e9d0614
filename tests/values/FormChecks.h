// The checks of the value types' forms: a sample's default, text and stream bytes, and what the readers make
// of damaged input.
#pragma once

#include <gtest/gtest.h>

#include "VorlTunnel/VorlTunnel.h"

#include "Forms.h"

namespace {

using namespace Hardware::Vorl;
using namespace Hardware::VorlTunnel;

template <class T>
struct Sample {
    T value;
    std::string text;
    std::string stream;
};

/// What a reader made of its input.
struct Reading {
    bool equalsSample;
    Bytes stream;
    std::size_t unread;
};

/// A type's two readers, so that the checks are compiled once for all types.
struct Readers {
    std::function<Reading(const Bytes&)> ofText;
    std::function<Reading(const Bytes&)> ofStream;
};

inline Bytes charactersOf(const std::string& text) { return {text.begin(), text.end()}; }

inline void expectReadsBack(const std::function<Reading(const Bytes&)>& read, Bytes input) {
    input.push_back(';');
    const Reading reading = read(input);
    EXPECT_TRUE(reading.equalsSample);
    EXPECT_EQ(reading.unread, 1U);
}

/// Any exception but RangeException fails the test, and so does the sanitizer for a step beyond the input.
inline void expectSurvivesDamage(const Readers& readers, const Bytes& text, const Bytes& stream) {
    const bool isBareNumber = !text.empty() && std::isdigit(text[0]) != 0;
    const Bytes hostile = charactersOf(std::string("'\\}{,-9% \xff\0", 11));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Bytes prefix(text.data(), text.data() + i);
        EXPECT_EQ(errorOf([&] { readers.ofText(prefix); }) == "no error", isBareNumber && i > 0) << i;

        Bytes damaged = text;
        damaged[i] = hostile[i % hostile.size()];
        errorOf([&] { readers.ofText(damaged); });
    }
    for (std::size_t i = 0; i < stream.size(); ++i) {
        const Bytes prefix(stream.data(), stream.data() + i);
        EXPECT_EQ(errorOf([&] { readers.ofStream(prefix); }), "premature end of stream") << i;

        for (const int flipped : {0x01, 0xff}) {
            Bytes damaged = stream;
            damaged[i] ^= static_cast<U8>(flipped);
            errorOf([&] {
                // This also shows that equality leaves no attribute out.
                const Reading reading = readers.ofStream(damaged);
                EXPECT_EQ(reading.equalsSample, reading.stream == stream) << i;
            });
        }
    }
}

inline void expectRecordErrors(const Readers& readers, const std::string& text) {
    const std::string qualified = text.substr(0, text.find("', "));
    const std::string type = qualified.substr(qualified.rfind(':') + 1);
    const std::string opening = text.substr(0, text.find('{') + 1);
    EXPECT_EQ(errorOf([&] { readers.ofText(charactersOf(opening)); }), "premature end of value type " + type);
    EXPECT_EQ(errorOf([&] { readers.ofText(charactersOf(opening + "'hash': 1})")); }),
              type + " has no such attribute: hash");
}

inline void expectReaders(const Readers& readers, const std::string& text, const Bytes& stream) {
    expectReadsBack(readers.ofText, charactersOf(text));
    expectReadsBack(readers.ofStream, stream);
    expectSurvivesDamage(readers, charactersOf(text), stream);
    if (text.starts_with("Value(")) expectRecordErrors(readers, text);
}

template <class T>
Readers readersOf(const T& sample) {
    return {[&](const Bytes& text) {
                const char* cursor = reinterpret_cast<const char*>(text.data());
                const char* const end = cursor + text.size();
                const T value(cursor, end);
                return Reading{value == sample, {}, static_cast<std::size_t>(end - cursor)};
            },
            [&](const Bytes& stream) {
                Mox::NboAttrLog::In in(stream);
                const T value(&in, Mox::StreamBogon{});
                return Reading{!(value != sample), streamOf(value), in.remaining()};
            }};
}

template <class T>
void expectForms(const Sample<T>& sample, const std::string& defaultStream) {
    SCOPED_TRACE(sample.text);
    EXPECT_EQ(streamOf(T()), hex(defaultStream));
    EXPECT_EQ(valueToStrep(sample.value).c_str(), sample.text);
    EXPECT_EQ(printed(sample.value), sample.text);
    EXPECT_EQ(streamOf(sample.value), hex(sample.stream));
    expectReaders(readersOf(sample.value), sample.text, hex(sample.stream));
    if (sample.text.starts_with("Value(")) {
        EXPECT_EQ(streamOf(parsed<T>(sample.text.substr(0, sample.text.find('{')) + "{})")),
                  hex(defaultStream));
    }
}

inline std::string zeros(std::size_t bytes) { return std::string(2 * bytes, '0'); }

inline const Sample<Plovit::Fapmask> mask{
    {0x01020304, 0x05060708, 0x090a0b0c, 0xfd0e0f10},
    "Value('Plovit::Fapmask', ** {'word0': 16909060, 'word1': 84281096, 'word2': 151653132, "
    "'word3': 4245557008})",
    "01020304 05060708 090a0b0c fd0e0f10"};
inline const Sample<Pelno::IntfId> intf{Pelno::IntfId(Mox::String8("Et'\x01")), R"('Et\'\x01')",
                                        "00000004 45742701"};
inline const Sample<AradIvecIndex> ivecIndex{
    {133, 2}, "Value('Hardware::Vorl::AradIvecIndex', ** {'index': 133, 'instance': 2})", "85 02"};

}  // namespace
