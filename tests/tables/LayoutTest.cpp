// Holds every table against its listing, on every chip type and variant.
#include <algorithm>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "support/Stops.h"
#include "support/TraceCapture.h"

#include "Listings.h"

// Stands outside the unnamed namespace, in the global one with Listing, so that googletest finds
// it by argument type. PrintToStringParamName makes the output a part of the test's name, so it
// must be a plain identifier.
void PrintTo(const Listing& table, std::ostream* stream) { *stream << table.name; }

namespace {

using std::to_string;

// 35 and 32 would pass for 3 and 0 if a shift by them wrapped around.
constexpr U32 chipTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 35, 255};
// variantsWith and variantsWithLayout search this list, so a variant named in a listing must
// appear here, or the expected stop texts come out wrong. 5 lies just above the highest variant
// that a listing names.
constexpr U8 variants[] = {0, 1, 2, 3, 4, 5, 32, 255};

bool contains(const Numbers& numbers, U32 number) { return std::ranges::count(numbers, number) != 0; }

// The first matching row wins; null means that the listing has none for the pair. The pointer
// leads into the rows themselves and serves as a key for spans_, so the rows must not move.
template <class Row>
const Row* rowFor(const std::vector<Row>& rows, U32 chipType, U8 variant) {
    for (const Row& row : rows) {
        const bool hasVariant = row.variants == everyVariant || contains(row.variants, variant);
        if (hasVariant && contains(row.chipTypes, chipType)) return &row;
    }
    return nullptr;
}

/// The stop for a variant that is not among those `present` on the chip type.
std::string absenceText(const std::string& variable, const Numbers& present) {
    // One variant gives a comparison, none or several give a bare 0. On chip type 3, parity of
    // OutAcBank exists in variant 0, hence "variant_ == 0", while vsi of LifTable exists in
    // variants 1 and 4, hence "0".
    return present.size() == 1 ? variable + " == " + to_string(present[0]) : "0";
}

struct Span {
    unsigned offset;
    unsigned width;

    // The shortest buffer that reaches the last bit: bits 57 to 75 give 75 / 8 + 1 = 10 bytes.
    unsigned bytes() const { return (offset + width - 1) / 8 + 1; }
    // Holds for widths from 1 to 64, as the shift count would be out of range otherwise;
    // sweepNumericFields skips wider fields for that reason. Width 3 gives 7.
    U64 maximum() const { return ~U64{0} >> (64 - width); }
};

// Splits a text such as "vsi=0-15 ttLearnEnable=32" into spans, here offset 0 with width 16 and
// offset 32 with width 1. The loop ends when no further name can be read. A name given twice would
// keep its last position.
std::map<std::string, Span> parseFields(const char* text) {
    std::map<std::string, Span> spans;
    std::istringstream stream(text);
    for (std::string name; std::getline(stream >> std::ws, name, '=');) {
        unsigned first = 0;
        stream >> first;
        unsigned last = first;
        // Skips the hyphen first; read together with it, the number would count as negative and
        // wrap to a huge unsigned value.
        if (stream.peek() == '-') stream.ignore() >> last;
        spans[name] = {first, last - first + 1};
    }
    return spans;
}

class Layouts : public testing::TestWithParam<Listing> {
protected:
    // Parses the texts once per test, keyed by the address of each layout inside the listing. The
    // member table is already initialised when this body runs.
    Layouts() {
        for (const Listing::Layout& layout : table.layouts) spans_[&layout] = parseFields(layout.fields);
    }

    /// Runs the check with `chipType` and `variant` set to each pair in turn, up to the first that fails.
    void sweep(const std::function<void()>& check) {
        for (const U32 nextChipType : chipTypes) {
            for (const U8 nextVariant : variants) {
                chipType = nextChipType;
                variant = nextVariant;
                SCOPED_TRACE("chip type " + to_string(chipType) + ", variant " + to_string(variant));
                check();
                // An ASSERT inside the check returns from that callable only, so the failure has
                // to be looked up here to end the sweep.
                if (HasFailure()) return;
            }
        }
    }

    /// The same for each field that is present and that getField64 and setField64 can reach.
    void sweepNumericFields(const std::function<void(const Listing::Field&, Span)>& check) {
        sweep([&] {
            for (const Listing::Field& field : table.fields) {
                const Span* span = spanOf(field, variant);
                if (span == nullptr || span->width > 64) continue;
                SCOPED_TRACE(field.name);
                check(field, *span);
            }
        });
    }

    // The accessor works on the buffer's own memory, so the buffer must outlive it and must not be
    // resized meanwhile.
    Accessor accessorOver(Bytes& buffer) const { return table.make(chipType, variant, buffer); }

    // Null both when the pair has no layout and when the layout lacks the field. The variant is a
    // parameter so that variantsWith can ask about others than the current one.
    const Span* spanOf(const Listing::Field& field, U8 inVariant) const {
        const Listing::Layout* layout = rowFor(table.layouts, chipType, inVariant);
        if (layout == nullptr) return nullptr;
        const auto found = spans_.at(layout).find(field.name);
        return found != spans_.at(layout).end() ? &found->second : nullptr;
    }

    Numbers variantsWith(const Listing::Field& field) const {
        Numbers present;
        for (const U8 candidate : variants) {
            if (spanOf(field, candidate) != nullptr) present.push_back(candidate);
        }
        return present;
    }

    Numbers variantsWithLayout() const {
        Numbers present;
        for (const U8 candidate : variants) {
            if (rowFor(table.layouts, chipType, candidate) != nullptr) present.push_back(candidate);
        }
        return present;
    }

    const Listing& table = GetParam();
    U32 chipType = 0;
    U8 variant = 0;

private:
    std::map<const Listing::Layout*, std::map<std::string, Span>> spans_;
};

INSTANTIATE_TEST_SUITE_P(Each, Layouts, testing::ValuesIn(listings()), testing::PrintToStringParamName());

// An empty buffer suffices: width, validity and offset depend on the layout alone, and for an
// absent field the presence check comes before the length check. Width 0 stands for absence and
// must agree with the validity test.
TEST_P(Layouts, FieldsAreWhereListedAndNowhereElse) {
    sweep([&] {
        Bytes empty;
        const Accessor accessor = accessorOver(empty);
        for (const Listing::Field& field : table.fields) {
            SCOPED_TRACE(field.name);
            const Span* span = spanOf(field, variant);
            ASSERT_EQ(accessor->fieldWidth(field.number), span != nullptr ? span->width : 0);
            EXPECT_EQ(field.isValid(*accessor), span != nullptr);
            if (span != nullptr) {
                EXPECT_EQ(accessor->fieldOffset(field.number), span->offset);
                continue;
            }
            const std::string absent = absenceText("variant_", variantsWith(field));
            EXPECT_EQ(stopText([&] { accessor->fieldOffset(field.number); }), absent);
            EXPECT_EQ(stopText([&] { accessor->getField64(field.number); }), absent);
            // setField64 refuses a field whose type exceeds 8 bytes before it looks at presence,
            // whereas getField64 checks presence first.
            EXPECT_EQ(stopText([&] { accessor->setField64(field.number, 0); }),
                      field.typeSize > 8 ? "false" : absent);
        }
    });
}

// Writes into the shortest buffer that fits and into a whole entry, both filled with noise. The
// pattern and its complement give each bit of the field both values: a 3-bit field gets 5, 2, 7
// and 0.
TEST_P(Layouts, FieldsMoveTheirOwnBitsOnly) {
    sweepNumericFields([&](const Listing::Field& field, Span span) {
        const U64 pattern = 0x9e3779b97f4a7c15 & span.maximum();
        for (const unsigned length : {span.bytes(), 4U * table.words}) {
            Bytes buffer = noise(length);
            const Accessor accessor = accessorOver(buffer);
            for (const U64 value : {pattern, span.maximum() - pattern, span.maximum(), U64{0}}) {
                const Bytes expected = withBits(buffer, span.offset, bytesOf(value), 0, span.width);
                accessor->setField64(field.number, value);
                EXPECT_EQ(buffer, expected);
                EXPECT_EQ(accessor->getField64(field.number), value);
            }
        }
    });
}

// The value ~0 is also too wide for a range-checked field, so the length text shows that the
// length is tested first. A field that ends in the first byte gets an empty buffer here.
TEST_P(Layouts, FieldsStopOnABufferOneByteShort) {
    sweepNumericFields([&](const Listing::Field& field, Span span) {
        const Bytes before = noise(span.bytes() - 1);
        Bytes buffer = before;
        const Accessor accessor = accessorOver(buffer);
        const std::string tooShort = "len_ >= " + to_string(span.bytes());
        EXPECT_EQ(stopText([&] { accessor->getField64(field.number); }), tooShort);
        EXPECT_EQ(stopText([&] { accessor->setField64(field.number, ~U64{0}); }), tooShort);
        EXPECT_EQ(buffer, before);
    });
}

// Sets a single bit above the field. A 3-bit U8 field stops on bits 3 and 7, but bits 8 and 63
// vanish in the conversion to U8 and a zero is stored. Fields of 8, 16 or 32 bits have no range
// check, so there even a bit that fits the type is dropped.
TEST_P(Layouts, AValueTooWideStopsOrLosesItsHighBits) {
    sweepNumericFields([&](const Listing::Field& field, Span span) {
        std::ostringstream tooWide;
        tooWide << field.name << " <= 0x" << std::hex << span.maximum();
        const bool checked = span.width != 8 && span.width != 16 && span.width != 32;
        const unsigned typeWidth = 8 * field.typeSize;

        for (const unsigned highBit : {span.width, typeWidth - 1, typeWidth, 63U}) {
            if (highBit < span.width || highBit > 63) continue;
            SCOPED_TRACE("bit " + to_string(highBit));
            const Bytes before = noise(sizeof(U32) * table.words);
            Bytes buffer = before;
            const Accessor accessor = accessorOver(buffer);

            const std::string stop = stopText([&] { accessor->setField64(field.number, U64{1} << highBit); });
            if (checked && highBit < typeWidth) {
                EXPECT_EQ(stop, tooWide.str());
                EXPECT_EQ(buffer, before);
            } else {
                EXPECT_EQ(stop, "no stop");
                EXPECT_EQ(buffer, withBits(before, span.offset, bytesOf(U64{0}), 0, span.width));
            }
        }
    });
}

// Learns from the trace which named function a number leads to, with chip type and variant left at
// 0. The validity test ends in the Len function, and setField64 in the setter, whose parameter
// type must be the listed one.
TEST_P(Layouts, NumbersAndValidityTestsLeadToTheListedNamesAndTypes) {
    Bytes buffer(sizeof(U32) * table.words);
    TraceCapture trace({"VorlTunnelMetaInfo"}, {8});
    const auto lastSignature = [&] {
        const std::string text = trace.takeTexts().back();
        return text.substr(0, text.find(" chipType"));
    };

    for (const Listing::Field& field : table.fields) {
        SCOPED_TRACE(field.name);
        const std::string qualified = "Hardware::" + table.name + "::" + field.name;
        EXPECT_EQ(field.libraryNumber, field.number);

        // Chip type 0 has no layout, but the trace comes before the stop.
        const Accessor accessor = accessorOver(buffer);
        field.isValid(*accessor);
        EXPECT_EQ(lastSignature(), "U16 " + qualified + "Len() const");
        if (field.typeSize > 8) continue;
        stopOf([&] { accessor->setField64(field.number, 0); });
        EXPECT_EQ(lastSignature(), "void " + qualified + "Is(" + field.type + ")");
    }
}

// Tries the numbers up to 172, one past the highest listed, that are not the table's own. Chip
// type 3 has a layout in every listing and 6 in none, yet both give "false": the number is judged
// before the chip type.
TEST_P(Layouts, AnyOtherFieldNumberStops) {
    // The large ones would pass for parity's number if they were cut short.
    Numbers foreign = {0x100 + 144, 0x10000 + 144, 0x80000000, 0xffffffff};
    for (U32 number = 0; number <= 172; ++number) {
        if (std::ranges::count(table.fields, number, &Listing::Field::number) == 0) foreign.push_back(number);
    }

    Bytes buffer(sizeof(U32) * table.words);
    for (const U32 withOrWithoutLayout : {3U, 6U}) {
        const Accessor accessor = table.make(withOrWithoutLayout, 0, buffer);
        for (const U32 number : foreign) {
            SCOPED_TRACE(number);
            EXPECT_EQ(stopText([&] { accessor->fieldWidth(number); }), "false");
            EXPECT_EQ(stopText([&] { accessor->fieldOffset(number); }), "false");
            EXPECT_EQ(stopText([&] { accessor->getField64(number); }), "false");
            EXPECT_EQ(stopText([&] { accessor->setField64(number, 0); }), "false");
        }
    }
}

// A short buffer without a layout must report the missing layout, so that check comes first. The
// buffer of length + 8 shows that bytes past the entry do not matter.
TEST_P(Layouts, GetAllFieldsKeepsTheListedMask) {
    const unsigned length = 4U * table.words;
    sweep([&] {
        Bytes oneShort(length - 1);
        const Accessor overOneShort = accessorOver(oneShort);
        const std::string stop = stopText([&] { table.allFields(*overOneShort); });
        const Listing::Layout* layout = rowFor(table.layouts, chipType, variant);
        if (layout == nullptr) {
            EXPECT_EQ(stop, absenceText("variant_", variantsWithLayout()));
            return;
        }
        EXPECT_EQ(stop, "len_ >= " + to_string(length));

        for (const Bytes& before : {Bytes(length, 0xff), Bytes(length + 8, 0xff), noise(length)}) {
            Bytes expected = bytesOf(layout->mask);
            for (unsigned i = 0; i < length; ++i) expected[i] &= before[i];
            Bytes buffer = before;
            EXPECT_EQ(bytesOf(table.allFields(*accessorOver(buffer))), expected);
            EXPECT_EQ(buffer, before);
        }
    });
}

// The text for an absent pair is worked out from the layouts, not the locations, which works
// because both cover the same chip types and variants in each listing.
TEST_P(Layouts, GeometryIsAsListed) {
    sweep([&] {
        const Listing::Location* at = rowFor(table.locations, chipType, variant);
        if (at == nullptr) {
            const std::string absent = absenceText("variant", variantsWithLayout());
            EXPECT_EQ(stopText([&] { table.entries(chipType, variant); }), absent);
            EXPECT_EQ(stopText([&] { table.arrayElements(chipType, variant); }), absent);
            EXPECT_EQ(stopText([&] { table.indexMin(chipType, variant); }), absent);
            EXPECT_EQ(stopText([&] { table.width(chipType, variant); }), absent);
            EXPECT_EQ(stopText([&] { table.tableWidth(chipType, variant); }), absent);
            return;
        }
        EXPECT_EQ(table.entries(chipType, variant), at->entries);
        EXPECT_EQ(table.arrayElements(chipType, variant), at->arrayElements);
        EXPECT_EQ(table.indexMin(chipType, variant), 0U);
        EXPECT_EQ(table.width(chipType, variant), table.words);
        EXPECT_EQ(table.tableWidth(chipType, variant), table.words);
    });
}

TEST_P(Layouts, AddressesAreAsListed) {
    constexpr U32 untouched = 0xee;
    // How the call ended, and its outputs afterwards: the address, the zero and the block.
    using Outcome = std::pair<std::string, Numbers>;
    // Wraps one lookup into a comparable result. The 0xee put into the outputs tells a written
    // value from one left alone.
    const auto locate = [&](U32 identifier, U32 entry, U32 arrayIndex) {
        U32 address = untouched;
        U8 zero = untouched;
        U8 block = untouched;
        bool found = false;
        const std::optional<Stop> stop = stopOf([&] {
            found = table.getSchanAddress(chipType, variant, address, zero, block,
                                          static_cast<U16>(identifier), entry, static_cast<U16>(arrayIndex));
        });
        return Outcome(stop ? stop->expression : found ? "found" : "not found", {address, zero, block});
    };
    const Numbers nothing = {untouched, untouched, untouched};

    sweep([&] {
        const Listing::Location* at = rowFor(table.locations, chipType, variant);
        if (at == nullptr) {
            EXPECT_EQ(locate(0, 0, 0), Outcome("not found", nothing));
            // Arguments far out of range still give false and no stop, so chip type and variant
            // are judged before them.
            EXPECT_EQ(locate(0xffff, 0xffffffff, 0xffff), Outcome("not found", nothing));
            return;
        }
        const U32 entries = at->entries;
        const U32 arrays = at->arrayElements;
        const U32 instances = static_cast<U32>(at->blocks.size());
        const U32 first = at->firstAddress;

        for (U32 identifier = 0; identifier < instances; ++identifier) {
            const U32 block = at->blocks[identifier];
            EXPECT_EQ(locate(identifier, 0, 0), Outcome("found", {first, 0, block}));
            EXPECT_EQ(locate(identifier, entries - 1, 0), Outcome("found", {first + entries - 1, 0, block}));
            // Arrays follow one another without gaps: 4 arrays of 16384 entries from 0x1070000 on
            // end at 0x107ffff.
            EXPECT_EQ(locate(identifier, entries - 1, arrays - 1),
                      Outcome("found", {first + arrays * entries - 1, 0, block}));
        }

        // Each call also breaks the checks that come after the one that stops it.
        EXPECT_EQ(locate(instances, entries, arrays), Outcome("tableEntry < " + to_string(entries), nothing));
        EXPECT_EQ(locate(instances, 0, arrays),
                  Outcome(arrays == 1 ? "arrayIndex == 0" : "arrayIndex < " + to_string(arrays), nothing));
        // The address is already written when the identifier is refused, the zero and the block
        // are not. 0x100 would pass for 0 if it were cut to a byte.
        for (const U32 identifier : {instances, 0x100U}) {
            EXPECT_EQ(locate(identifier, 0, 0),
                      Outcome("identifier <= " + to_string(instances - 1), {first, untouched, untouched}));
        }
    });
}

}  // namespace
