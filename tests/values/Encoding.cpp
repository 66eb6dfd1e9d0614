/*
 * Builds up what an encoder should do and then runs the real one against it. Each recorded step
 * adds the trace lines it should cause and applies its bits to a copy of a noise-filled buffer,
 * until a first stop freezes the record. The comparison sets the trace switches, derives from the
 * recorded lines what should be traced, covered and counted, and runs the encoder on the same
 * noise. Stop, buffer and output must then match.
 */
#include "Encoding.h"

#include <gtest/gtest.h>

#include "support/Allocations.h"
#include "support/Stops.h"
#include "support/TraceCapture.h"

namespace {

using Lines = std::vector<std::string>;

// Indexed by Facility, so the order here must follow that enumeration.
constexpr const char* facilityNames[] = {"VorlTunnelMetaInfo", "VorlTunnelTypes"};

// Erases from the first colon up to the next space, so "Name:57 8" becomes "Name 8". Each line
// must contain a colon, since erase() throws when given npos as its position.
Lines withoutLineNumbers(Lines lines) {
    for (std::string& line : lines) {
        const std::size_t colon = line.find(':');
        line.erase(colon, line.find(' ', colon) - colon);
    }
    return lines;
}

Lines linesOf(std::istream& stream) {
    Lines lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// after_ is copied from before_, so the class must declare before_ first. Starting from equal
// noise means that bits no step writes must survive the run.
Encoding::Encoding(std::string table, U32 chipType, unsigned variant, std::size_t length)
    : table_(std::move(table)),
      chipType_(chipType),
      variant_(variant),
      before_(noise(length)),
      after_(before_) {}

void Encoding::traces(const std::string& text) { addLine(encoders, "writeToChipFormat", text); }

void Encoding::asksWidth(const std::string& field) { calls("U16", field + "Len", "() const"); }

void Encoding::asksValidity(const std::string& field) {
    std::string capitalised = field;
    capitalised[0] = static_cast<char>(std::toupper(field[0]));
    calls("bool", "is" + capitalised + "Valid", "() const");
    asksWidth(field);
}

// The call is recorded before the limit is checked, so a value that is too large leaves its
// accessor line but no bits: 5 in a 2-bit field stops on "<= 0x3". The width must be below 32 for
// the shift.
void Encoding::sets(const std::string& field, const std::string& type, Place place, U32 value) {
    calls("void", field + "Is", "(" + type + ")");
    const U32 limit = (1U << place.width) - 1;
    if (value > limit) stops(field + " <= " + Mox::format("0x%x", limit).c_str(), "VorlTunnelMetaInfo");
    if (stop_.empty()) after_ = withBits(after_, place.offset, bytesOf(value), 0, place.width);
}

// The first stop wins; later ones are dropped.
void Encoding::stops(const std::string& expression, const std::string& source) {
    if (stop_.empty()) stop_ = source + ": " + expression;
}

void Encoding::calls(const std::string& result, const std::string& operation, const std::string& parameters) {
    addLine(accessors, operation,
            result + " Hardware::" + table_ + "::" + operation + parameters +
                " chipType: " + std::to_string(chipType_) + " variant: " + std::to_string(variant_));
}

void Encoding::addLine(Facility facility, const std::string& operation, const std::string& text) {
    const std::string name = facilityNames[facility];
    if (stop_.empty())
        lines_.push_back({facility, name + " 8 <unknown> " + name + " " + operation + ": " + text});
}

void Encoding::expectOf(const Encoder& encode) const {
    for (const bool on : {false, true}) expectUnder({{{on, on}, {on, on}}}, false, encode);
}

// Bits 0 to 3 of the setting are the general and level 8 switches of the two facilities, and bit 4
// is coverage. Setting 19 thus traces one facility in full with coverage on.
void Encoding::expectUnderEverySettingOf(const Encoder& encode) const {
    for (unsigned setting = 0; setting < 32 && !testing::Test::HasFailure(); ++setting) {
        SCOPED_TRACE("setting " + std::to_string(setting));
        const auto on = [&](unsigned bit) { return (setting >> bit & 1) != 0; };
        expectUnder({{{on(0), on(1)}, {on(2), on(3)}}}, on(4), encode);
    }
}

void Encoding::expectUnder(const std::array<Switches, 2>& switches, bool coverage,
                           const Encoder& encode) const {
    SCOPED_TRACE(table_ + ", chip type " + std::to_string(chipType_) + ", variant " +
                 std::to_string(variant_));

    // Other levels are on throughout, and must make no difference.
    TraceCapture capture({facilityNames[accessors], facilityNames[encoders]}, {0, 7, 9});
    std::array<U64, 2> counters{};
    for (const Facility which : {accessors, encoders}) {
        Mox::TraceFacility& facility = Mox::traceFacility(facilityNames[which]);
        facility.enabledIs(switches[which].general);
        facility.levelIs(8, switches[which].level8);
        counters[which] = facility.counter();
    }

    Lines traced;
    Lines covered;
    for (const Line& line : lines_) {
        const auto [general, level8] = switches[line.facility];
        // Counts depend on the general switch but not on level 8: a line adds 2 with it on and 1
        // with it off.
        counters[line.facility] += general ? 2 : 1;
        if (general && level8) traced.push_back(line.text);
        if (coverage) covered.push_back(line.text);
    }

    // The entry begins at an odd address and ends where its allocation does.
    constexpr U8 guard = 0xa5;
    Bytes buffer(1 + before_.size(), guard);
    std::copy(before_.begin(), before_.end(), buffer.begin() + 1);
    // Built ahead of the measured call, so that making the std::function does not add to the
    // allocation count.
    const std::function<void()> run = [&] { encode(Hardware::ChipType{chipType_}, buffer.data() + 1); };

    std::stringstream coverageStream;
    std::optional<Stop> stop;
    Mox::coverageStream_ = coverage ? &coverageStream : nullptr;
    const int allocations = allocationsOf([&] { stop = stopOf(run); });
    // The stream is local, so the global pointer must be cleared before this function returns.
    Mox::coverageStream_ = nullptr;

    EXPECT_EQ(stop ? stop->source + ": " + stop->expression : "", stop_);
    EXPECT_EQ(buffer.front(), guard);
    EXPECT_EQ(Bytes(buffer.begin() + 1, buffer.end()), after_);
    EXPECT_EQ(withoutLineNumbers(capture.takeLines()), traced);
    EXPECT_EQ(withoutLineNumbers(linesOf(coverageStream)), covered);

    // A stop ends the process, so nobody would read the counters.
    if (stop) return;
    for (const Facility which : {accessors, encoders}) {
        EXPECT_EQ(Mox::traceFacility(facilityNames[which]).counter(), counters[which])
            << facilityNames[which];
    }
    // With nothing traced or covered, encoding must not touch the heap.
    if (traced.empty() && covered.empty()) {
        EXPECT_EQ(allocations, 0);
    }
}
