// What the three encoders share: their trace facility, and the dispatch that makes them fast. Not installed.
//
// An encoder is one plain function of trace steps and setter calls. While tracing is off, a copy of it that
// was compiled for the very chip type runs as a draft: placements and checks have folded into constants, and
// the buffer and the trace counters are each written once. With tracing on, or if the draft meets a value
// that stops, the same function runs step by step. Where drafts do not fold (see AsicUtils/Draft.h), one
// draft takes the chip type at run time and serves them all.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <locale>
#include <sstream>
#include <type_traits>
#include <utility>

#include "VorlTunnel/Basics.h"
#include "VorlTunnel/tables/Table.h"

namespace Hardware::VorlTunnel {

inline const Mox::TraceHandle& _defaultTraceHandle() {
    static const Mox::TraceHandle handle(sourceName, false);
    return handle;
}

/// Writes string literals as they are, numbers in the stream's base (even those of a character's size), and
/// anything else, such as a chip type, through its own stream operator.
template <class... Parts>
void writeTraceText(std::ostream& text, Parts... parts) {
    const auto write = [&](auto part) {
        if constexpr (std::is_arithmetic_v<decltype(part)>) {
            text << +part;
        } else {
            text << part;
        }
    };
    (write(parts), ...);
}

/// One run of an encoder, as a draft or in earnest.
class Encoding {
public:
    Encoding(ChipType chipType, U8* buffer, AsicUtils::Draft* draft)
        : chipType_(chipType), buffer_(buffer), draft_(draft) {}

    ChipType chipType() const { return chipType_; }
    U32 draftedTraceSteps() const { return draftedTraceSteps_; }

    /// In bytes. Stops if the chip type has no layout.
    template <class Accessor>
    MOX_DRAFT_INLINE U16 entryLength() const {
        return static_cast<U16>(Accessor::tableWidth(chipType_, 0) * sizeof(U32));
    }

    template <class Accessor>
    MOX_DRAFT_INLINE Accessor accessor(U16 length, U8 variant) const {
        Accessor accessor(chipType_, buffer_, length, false, variant);
        if (draft_ != nullptr) draft_->attachTo(accessor);
        return accessor;
    }

    /// The text is the parts run together, as `writeTraceText` writes them.
    template <class... Parts>
    MOX_DRAFT_INLINE void trace(Parts... parts) {
        if (draft_ != nullptr) {
            ++draftedTraceSteps_;
        } else if (_defaultTraceHandle().facility().step(level)) {
            writeTraceLine(parts...);
        }
    }

    /// To be asked before a stop. A draft says no and is spoiled, so that the stop comes in the earnest run.
    MOX_DRAFT_INLINE bool mayStop() const {
        if (draft_ != nullptr) draft_->spoiled = true;
        return draft_ == nullptr;
    }

private:
    static constexpr unsigned level = 8;

    template <class... Parts>
    [[gnu::cold, gnu::noinline]] static void writeTraceLine(Parts... parts) {
        std::stringstream text;
        text.imbue(std::locale::classic());
        writeTraceText(text, parts...);
        const Mox::TraceFacility& facility = _defaultTraceHandle().facility();
        Mox::traceHelper(facility, "<unknown>", text, level, facility.levelEnabled(level), sourceName,
                         __LINE__, "writeToChipFormat");
    }

    ChipType chipType_;
    U8* buffer_;
    AsicUtils::Draft* draft_;
    U32 draftedTraceSteps_ = 0;
};

template <class Accessor, class Value, void (*encoder)(const Value&, Encoding&)>
class Encoder {
public:
    static void encode(const Value& value, ChipType chipType, U8* buffer) {
        static constexpr auto byChipType = runners(std::make_integer_sequence<U32, NumberSet::last + 1>());
        byChipType[std::min<U32>(chipType, NumberSet::last)](value, chipType, buffer);
    }

private:
    using Runner = void (*)(const Value&, ChipType, U8*);

    /// Null until the first earnest run has made both facilities, which spares each draft their guards.
    static inline std::atomic<Mox::TraceFacility*> accessorFacility_;
    static inline std::atomic<Mox::TraceFacility*> encoderFacility_;

    [[gnu::noinline]] static void runInEarnest(const Value& value, ChipType chipType, U8* buffer) {
        encoderFacility_.store(&_defaultTraceHandle().facility(), std::memory_order_relaxed);
        accessorFacility_.store(&Hardware::detail::_defaultTraceHandle().facility(),
                                std::memory_order_release);
        Encoding encoding(chipType, buffer, nullptr);
        encoder(Value(value), encoding);  // a copy, in case the buffer overlaps the value
    }

    /// Stands for every chip type in a draft that takes its chip type at run time.
    static constexpr U32 anyChipType = ~U32{0};

    /// For a known chip type, the placements fold into a few instructions once all is inlined.
    template <U32 number>
    static void runAsDraft(const Value& value, ChipType given, U8* buffer) {
        const ChipType chipType = number == anyChipType ? given : ChipType{number};
        Mox::TraceFacility* const accessors = accessorFacility_.load(std::memory_order_acquire);
        Mox::TraceFacility* const encoders = encoderFacility_.load(std::memory_order_relaxed);
        if (accessors == nullptr || accessors->enabled() || encoders->enabled() ||
            Mox::coverageStream_ != nullptr) [[unlikely]] {
            return runInEarnest(value, chipType, buffer);
        }

        AsicUtils::Draft draft;
        Encoding encoding(chipType, buffer, &draft);
        encoder(Value(value), encoding);
        if (draft.spoiled) [[unlikely]]
            return runInEarnest(value, chipType, buffer);

        draft.commit<Accessor::geometry.words * sizeof(U32)>(buffer);
        accessors->countSilentSteps(draft.traceSteps);
        if (encoding.draftedTraceSteps() != 0) encoders->countSilentSteps(encoding.draftedTraceSteps());
    }

    template <U32 chipType>
    static constexpr Runner runner() {
        if constexpr (!Accessor::geometry.rows.variantsOn(chipType).contains(0)) {
            return &runInEarnest;
        } else {
            constexpr U32 drafted = AsicUtils::draftsFold ? chipType : anyChipType;
            return &runAsDraft<drafted>;
        }
    }

    template <U32... chipType>
    static constexpr auto runners(std::integer_sequence<U32, chipType...>) {
        return std::array{runner<chipType>()...};
    }
};

}  // namespace Hardware::VorlTunnel
