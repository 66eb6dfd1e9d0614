// A dry run of an accessor's setters.
#pragma once

#include <algorithm>
#include <cstring>

#include "AsicUtils/AsicBase.h"
#include "Mox/Basics.h"

// Every function that a draft runs through is marked MOX_DRAFT_INLINE. A draft for a known chip type folds
// into a few instructions only if all of them are inlined into it, so that is forced where it can fold: when
// optimising, and not under a sanitizer, whose checks on every step keep anything from folding. Elsewhere
// forcing it would only multiply compile time. (GCC does not tell when it checks for undefined behaviour
// alone, so that build still forces it.)
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#if !defined(__has_feature)
#define MOX_DRAFT_INLINE __attribute__((always_inline))
#elif !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer) && \
    !__has_feature(undefined_behavior_sanitizer)
#define MOX_DRAFT_INLINE __attribute__((always_inline))
#endif
#endif

namespace AsicUtils {

#ifdef MOX_DRAFT_INLINE
inline constexpr bool draftsFold = true;
#else
#define MOX_DRAFT_INLINE
inline constexpr bool draftsFold = false;
#endif

/// The setters of an accessor with a draft do not trace, write, or stop on a value, but note here what they
/// would have done. Whoever made the draft then commits it or, if it is spoiled, drops it and makes the same
/// calls in earnest. Getters do not see a draft, and fields of more than 64 bits pass it by.
///
/// This is for speed: fields collect in registers, where the compiler merges neighbours into one mask.
class Draft {
public:
    U32 traceSteps = 0;
    /// Whether one of the calls would have stopped.
    bool spoiled = false;

    MOX_DRAFT_INLINE void attachTo(AsicBase& accessor) { accessor.draft_ = this; }

    /// Notes up to 64 bits, which must fit their width. The later of two writes stands.
    MOX_DRAFT_INLINE void write(U64 value, unsigned width, unsigned offset) {
        const unsigned shift = offset % 64;
        words_[offset / 64].write(value << shift, Mox::lowBits(width) << shift);
        if (shift + width > 64) {
            words_[offset / 64 + 1].write(value >> (64 - shift), Mox::lowBits(shift + width - 64));
        }
    }

    /// Writes the noted bits to an entry of `length` bytes, and leaves the others as they are.
    template <std::size_t length>
    MOX_DRAFT_INLINE void commit(U8* buffer) const {
        static_assert(length <= sizeof(U64) * wordCount);
#pragma GCC unroll 4
        for (std::size_t first = 0; first < length; first += sizeof(U64)) {
            const std::size_t size = std::min(sizeof(U64), length - first);
            const Word& noted = words_[first / sizeof(U64)];
            U64 word = 0;
            std::memcpy(&word, buffer + first, size);
            word = (word & ~noted.written) | noted.bits;
            std::memcpy(buffer + first, &word, size);
        }
    }

private:
    static constexpr std::size_t wordCount = 4;

    struct Word {
        U64 bits = 0;
        U64 written = 0;

        MOX_DRAFT_INLINE void write(U64 newBits, U64 mask) {
            // Clearing only what was written before leaves a plain chain of ORs.
            bits = (bits & ~(written & mask)) | newBits;
            written |= mask;
        }
    };

    Word words_[wordCount];
};

}  // namespace AsicUtils
