// What the three encoders share: their trace facility, and the dispatch that makes them fast. Not installed.
//
// An encoder is one plain list of setter calls. While nothing traces, encode() runs a copy of that list which
// was compiled for the very chip type, so placements and checks have folded into constants, and the trace
// steps are counted locally and added to their facilities once.
#pragma once

#include <array>
#include <locale>
#include <sstream>
#include <utility>

#include "VorlTunnel/Basics.h"
#include "VorlTunnel/tables/Table.h"

namespace Hardware::VorlTunnel {

inline const Mox::TraceHandle& _defaultTraceHandle() {
    static const Mox::TraceHandle handle(sourceName, false);
    return handle;
}

/// Makes an encoder's trace steps or, given a tally, only counts them there.
class EncoderTrace {
public:
    static constexpr unsigned level = 8;

    explicit EncoderTrace(U32* tally = nullptr) : tally_(tally) {}

    /// The text is the parts run together: string literals, and numbers in decimal.
    template <class... Parts>
    void operator()(Parts... parts) const {
        if (tally_ != nullptr) {
            ++*tally_;
        } else if (_defaultTraceHandle().facility().step(level)) {
            writeLine(parts...);
        }
    }

private:
    template <class... Parts>
    [[gnu::cold, gnu::noinline]] static void writeLine(Parts... parts) {
        std::stringstream text;
        text.imbue(std::locale::classic());
        (text << ... << +parts);
        const Mox::TraceFacility& facility = _defaultTraceHandle().facility();
        Mox::traceHelper(facility, "<unknown>", text, level, facility.levelEnabled(level), sourceName,
                         __LINE__, "writeToChipFormat");
    }

    U32* tally_;
};

/// `fill(accessor, value)` sets the fields. If it traces, it takes an EncoderTrace as well.
template <class Accessor, U8 variant, class Value, auto fill>
class Encoder {
public:
    /// Stops before it has written anything if the chip type has no layout.
    static void encode(const Value& value, ChipType chipType, U8* buffer) {
        static constexpr auto byChipType = quietEncoders(std::make_integer_sequence<U32, NumberSet::last>());
        const bool quiet = !accessorFacility().wantsText(Hardware::detail::traceLevel(setter)) &&
                           !(fillTraces && _defaultTraceHandle().facility().wantsText(EncoderTrace::level));
        if (quiet && chipType < byChipType.size() && byChipType[chipType] != nullptr) {
            byChipType[chipType](value, buffer);
        } else {
            encodeTracing(value, chipType, buffer);
        }
    }

private:
    using QuietEncoder = void (*)(const Value&, U8*);
    static constexpr auto setter = Hardware::detail::Operation::set;
    static constexpr bool fillTraces = std::is_invocable_v<decltype(fill), Accessor&, Value, EncoderTrace>;

    static Mox::TraceFacility& accessorFacility() {
        return Hardware::detail::_defaultTraceHandle().facility();
    }

    /// The value is a copy so that the compiler need not fear that the buffer overlaps it.
    static void run(Value value, ChipType chipType, U8* buffer, U32* accessorTally, U32* encoderTally) {
        const auto length = static_cast<U16>(Accessor::tableWidth(chipType, 0) * sizeof(U32));
        Accessor accessor(chipType, buffer, length, false, variant);
        accessor.traceTallyIs(accessorTally);
        if constexpr (fillTraces) {
            fill(accessor, value, EncoderTrace(encoderTally));
        } else {
            fill(accessor, value);
        }
    }

    [[gnu::cold, gnu::noinline]] static void encodeTracing(const Value& value, ChipType chipType,
                                                           U8* buffer) {
        run(value, chipType, buffer, nullptr, nullptr);
    }

    template <U32 chipType>
    [[gnu::flatten]] static void encodeQuietly(const Value& value, U8* buffer) {
        U32 accessorSteps = 0;
        U32 encoderSteps = 0;
        run(value, ChipType{chipType}, buffer, &accessorSteps, &encoderSteps);
        accessorFacility().countSteps(accessorSteps);
        if constexpr (fillTraces) _defaultTraceHandle().facility().countSteps(encoderSteps);
    }

    template <U32 chipType>
    static constexpr QuietEncoder quietEncoder() {
        if constexpr (Accessor::geometry.rows.variantsOn(chipType).contains(variant)) {
            return &encodeQuietly<chipType>;
        } else {
            return nullptr;
        }
    }

    template <U32... chipType>
    static constexpr auto quietEncoders(std::integer_sequence<U32, chipType...>) {
        return std::array{quietEncoder<chipType>()...};
    }
};

}  // namespace Hardware::VorlTunnel
