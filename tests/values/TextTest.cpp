// The grammar that the texts of all types share, and its errors.
#include <gtest/gtest.h>

#include "VorlTunnel/eedb/OutAcValue.h"
#include "VorlTunnel/lif/AradLifViews.h"
#include "VorlTunnel/lookup/TcamSharingValues.h"

#include "Forms.h"

namespace {

using namespace Hardware::VorlTunnel;
using namespace std::string_literals;
using Cursor = Mox::String8::IteratorConst;

std::string lifText(const std::string& attributes) { return record("AradLifEntry", attributes); }

// A text may hold whatever fits 64 bits, signed or unsigned. Negative numbers become their two's
// complement, so -1 and 18446744073709551615 read as the same U64.
TEST(Text, NumbersReachBothLimitsOf64Bits) {
    const std::pair<std::string, U64> cases[] = {
        {"0", 0},
        {"4294967296", 0x100000000},
        {"9223372036854775807", 0x7fffffffffffffff},
        {"9223372036854775808", 0x8000000000000000},
        {"18446744073709551615", 0xffffffffffffffff},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(textOf(number), text);
        EXPECT_EQ(parsed<U64>(text), number);
    }
    EXPECT_EQ(parsed<U64>("-1"), 0xffffffffffffffff);
    EXPECT_EQ(parsed<U64>("-9223372036854775808"), 0x8000000000000000);

    for (const std::string& text :
         {"18446744073709551616"s, "-9223372036854775809"s, std::string(400, '9')}) {
        EXPECT_EQ(textError<U64>(text), "number beyond 64 bits") << text;
        // A U16 drops the high bits of a number that fits 64 bits, but one beyond 64 bits is an
        // error for it too.
        EXPECT_EQ(textError<U16>(text), "number beyond 64 bits") << text;
    }
}

TEST(Text, NumbersAreDecimalAndNarrowOnesKeepTheLowBits) {
    // A U8 has to be written as a number and not as the character with that code, which would be
    // A.
    EXPECT_EQ(textOf(U8{65}), "65");
    // Leading white space is skipped, and a leading zero does not make the number octal.
    EXPECT_EQ(parsed<U32>(" \t010"), 10U);
    EXPECT_EQ(parsed<U32>("4294967298"), 2U);
    EXPECT_EQ(parsed<U16>("-2"), 0xfffe);
    // The reader takes the 0 and stops at the x, so this is junk behind a number and not a missing
    // number. Columns count from zero.
    EXPECT_EQ(textError<U32>("0x10"), "junk at column 1 deserializing 0x10");
    for (const char* text : {"", " ", "-", "--1", "- 1", "'1'", "True"}) {
        EXPECT_EQ(textError<U32>(text), "expected a number") << text;
    }
}

TEST(Text, BoolsAreTrueAndFalse) {
    EXPECT_EQ(textOf(true), "True");
    EXPECT_EQ(textOf(false), "False");
    EXPECT_TRUE(parsed<bool>(" True"));
    EXPECT_FALSE(parsed<bool>("False"));
    for (const char* text : {"", "true", "Tru", "1", "'True'"}) {
        EXPECT_EQ(textError<bool>(text), "expected True or False") << text;
    }
}

TEST(Text, StringsAreQuotedAndEscaped) {
    // The literal "a\0001" holds a zero byte and then the digit 1, since an octal escape ends
    // after three digits. Its text \x001 reads back only if \x takes exactly two digits.
    const std::pair<std::string, std::string> cases[] = {
        {"", "''"},
        {" a \"b\" %s}", R"(' a "b" %s}')"},
        {"it's", R"('it\'s')"},
        {"a\\", R"('a\\')"},
        {"\n\r\t", R"('\n\r\t')"},
        {"a\0001"s, R"('a\x001')"},
        {"\x1f~\x7f\x80\xff", R"('\x1f~\x7f\x80\xff')"},
    };
    for (const auto& [string, text] : cases) {
        EXPECT_EQ(textOf(Mox::String8(string)), text);
        EXPECT_EQ(parsed<Mox::String8>(text), Mox::String8(string));
    }
}

TEST(Text, AnInterfaceNameOfEveryByteReadsBack) {
    std::string name;
    for (int byte = 0; byte < 256; ++byte) name += static_cast<char>(byte);
    const TcamSharingRequest request(Pelno::IntfId(Mox::String8(name)), {}, {});

    // A string_view compares the whole length, where a comparison of C strings would end at the
    // zero byte that begins the name.
    EXPECT_EQ(std::string_view(parsed<TcamSharingRequest>(textOf(request)).intfId().name()), name);
    EXPECT_EQ(std::string_view(streamed<TcamSharingRequest>(streamOf(request)).intfId().name()), name);
}

TEST(Text, BrokenStringsRaise) {
    // In the last text the backslash escapes the closing quote, so the string never ends.
    for (const char* text : {"'", "'abc", R"('abc\')"}) {
        EXPECT_EQ(textError<Mox::String8>(text), "premature end of string") << text;
    }
    // These cover a backslash at the end, an unknown letter, and \x with fewer than two
    // hexadecimal digits or with other characters in their place.
    for (const char* text : {R"('\)", R"('\q')", R"('\x)", R"('\x4)", R"('\x4')", R"('\x-1')", R"('\xg0')"}) {
        EXPECT_EQ(textError<Mox::String8>(text), "bad escape in string") << text;
    }
    for (const char* text : {"", "abc", "\"abc\""}) {
        EXPECT_NE(textError<Mox::String8>(text), "no error") << text;
    }
}

// An omitted attribute keeps its default, lifGeneral or 0 here, and of a repeated one the last
// counts.
TEST(Text, AttributesMayBeReorderedOmittedAndRepeated) {
    EXPECT_EQ(parsed<AradLifEntry>(lifText("'dword1': 5, 'lifType': 'lifAcMp'")),
              AradLifEntry(lifAcMp, 0, 5));
    EXPECT_EQ(parsed<AradLifEntry>(lifText("")), AradLifEntry(lifGeneral, 0, 0));
    EXPECT_EQ(parsed<AradLifEntry>(lifText("'dword0': 1, 'dword0': 2")), AradLifEntry(lifGeneral, 2, 0));
}

// The fapId 7 of the first record must not survive in the second, which leaves that attribute at
// its default.
TEST(Text, ARepeatedRecordReplacesTheEarlierOneWhole) {
    const std::string first = record("TcamSharingRequest", "'fapId': 7");
    const std::string second = record("TcamSharingRequest", "'l3FloodPortVlanId': 9");
    const std::string text = record("TcamSharingEntry", "'request': " + first + ", 'request': " + second);
    EXPECT_EQ(parsed<TcamSharingEntry>(text).request(), parsed<TcamSharingRequest>(second));
}

TEST(Text, WhiteSpaceBetweenTokensIsOptional) {
    for (const char* text : {
             "Value('Hardware::VorlTunnel::AradLifEntry',**{'dword0':1,'lifType':'lifAcMp'})",
             " Value\t( 'Hardware::VorlTunnel::AradLifEntry' ,\r\n** { 'dword0'  : 1 , 'lifType' : 'lifAcMp' "
             "} )\n",
         }) {
        EXPECT_EQ(parsed<AradLifEntry>(text), AradLifEntry(lifAcMp, 1, 0));
    }
}

TEST(Text, EveryTokenOfTheFrameIsRequired) {
    const std::vector<std::string> tokens = {"Value",    "(",        "'Hardware::VorlTunnel::AradLifEntry'",
                                             ",",        "**",       "{",
                                             "'dword0'", ":",        "1",
                                             ",",        "'dword1'", ":",
                                             "2",        "}",        ")"};
    // Leaves out one token per round and expects an error each time.
    for (std::size_t missing = 0; missing < tokens.size(); ++missing) {
        std::string text;
        // A blank takes the place of the token, so that its neighbours do not run together into
        // something else.
        for (std::size_t i = 0; i < tokens.size(); ++i) text += i == missing ? " " : tokens[i];
        EXPECT_TRUE(textError<AradLifEntry>(text).starts_with("expected")) << text;
    }
    // Commas may only stand between attributes, not before the first or behind the last, and a
    // name needs its quotes.
    for (const char* attributes : {",", ", 'dword0': 1", "'dword0': 1,", "dword0: 1"}) {
        EXPECT_TRUE(textError<AradLifEntry>(lifText(attributes)).starts_with("expected")) << attributes;
    }
}

// The type name in the frame has to match, even though the view is derived from the base and
// stores the same words.
TEST(Text, AViewAndItsBaseRejectEachOthersText) {
    EXPECT_NE(textError<AradLifEntry>(record("AradLifAcMp", "")), "no error");
    EXPECT_NE(textError<AradLifAcMp>(lifText("")), "no error");
}

TEST(Text, OnlyStoredAttributesCanBeNamed) {
    // vsi is a field computed from dword0, so it has no attribute of its own. The other names
    // differ from stored ones by a missing, an added or a changed character, which only a
    // comparison of whole names tells apart.
    for (const std::string name : {"vsi", "hash", "dword", "dword00", "Dword0", "", "%s%n"}) {
        EXPECT_EQ(textError<AradLifAcMp>(record("AradLifAcMp", "'" + name + "': 1")),
                  "AradLifAcMp has no such attribute: " + name);
    }
    // The name is dword0 with a zero byte behind it; a comparison that ended at the zero byte
    // would take it for dword0.
    EXPECT_NE(textError<AradLifEntry>(lifText(R"('dword0\x00': 1)")), "no error");
}

TEST(Text, ATextThatEndsBeforeItsBraceIsPremature) {
    for (const char* rest : {"", " \n", "'dword0': 1", "'dword0': 1 "}) {
        EXPECT_EQ(textError<AradLifEntry>("Value('Hardware::VorlTunnel::AradLifEntry', ** {"s + rest),
                  "premature end of value type AradLifEntry");
    }
}

TEST(Text, AnErrorInAValueNamesEveryAttributeAroundIt) {
    EXPECT_EQ(textError<AradLifEntry>(lifText("'lifType': 'LifType(12)'")), "LifType (in attribute lifType)");
    // Each reader adds its own attribute while the error passes outwards, so the innermost name
    // comes first: value, acFormat, acKey.
    EXPECT_EQ(textError<OutAcEntry>(record("OutAcEntry", "'acKey': " + record("OutAcKey", "'acFormat': x"))),
              "expected a number (in attribute value) (in attribute acFormat) (in attribute acKey)");
    // Both the message and the name are copied as they are, not used as formats.
    EXPECT_EQ(errorOf([] { Mox::rethrowFromDeserializeAttr(Mox::RangeException("%n"), "%s"); }),
              "%n (in attribute %s)");
}

TEST(Text, JunkIsReportedWithItsColumnAndTheWholeText) {
    const std::string lif = lifText("");
    // The frame without attributes is 50 characters long, so the x stands at column 50. The two
    // blanks below are skipped first, which moves the junk to column 52.
    EXPECT_EQ(textError<AradLifEntry>(lif + "x"), "junk at column 50 deserializing " + lif + "x");
    EXPECT_EQ(textError<AradLifEntry>(lif + "  %n%s"), "junk at column 52 deserializing " + lif + "  %n%s");
    // Behind a bare number even a blank is junk, while blanks behind a frame are skipped.
    EXPECT_EQ(textError<OutAcFormat>("12 "), "junk at column 2 deserializing 12 ");
    // The zero byte counts as part of the text, so it is junk at column 2 and not the end.
    EXPECT_TRUE(textError<OutAcFormat>("12\0"s).starts_with("junk at column 2 "));

    // The error must hold the whole text, so a buffer of fixed size would not do.
    const std::string longText = "1" + std::string(5000, 'x');
    EXPECT_EQ(textError<OutAcFormat>(longText), "junk at column 1 deserializing " + longText);
}

TEST(Text, ReadersLeaveTheCursorBehindTheValueAndKeepToTheEndTheyAreGiven) {
    const Mox::String8 text = lifText("'dword0': 1") + " 'lifTrill' 1234";
    Cursor cursor = text.begin();
    // The end given to the readers lies before the last two digits, so only 12 of 1234 may be
    // read.
    const Cursor end = text.end() - 2;

    EXPECT_EQ(AradLifEntry(cursor, end), AradLifEntry(lifGeneral, 1, 0));
    // This comparison runs to the end of the string itself, not to the end given to the readers,
    // so it shows the whole rest.
    EXPECT_STREQ(cursor, "'lifTrill' 1234");
    EXPECT_EQ(sequenceToValue(cursor, end, static_cast<LifType*>(nullptr)), lifTrill);
    EXPECT_STREQ(cursor, " 1234");
    EXPECT_EQ(OutAcFormat(cursor, end).value(), 12U);
    EXPECT_STREQ(cursor, "34");
    // The cursor now stands at the given end, so the 3 that follows in memory must not be matched.
    EXPECT_NE(errorOf([&] { Mox::needString(cursor, end, " 3"); }), "no error");
}

}  // namespace
