// The hash of every key: Jenkins's one-at-a-time.
#pragma once

#include <type_traits>

#include "Mox/Basics.h"

namespace Mox {
namespace detail {

class OneAtATime {
public:
    template <class Part>
    void add(const Part& part) {
        if constexpr (std::is_scalar_v<Part>) {
            for (unsigned i = 0; i < sizeof part; ++i) {
                hash_ += static_cast<U8>(static_cast<U64>(part) >> 8 * i);
                hash_ += hash_ << 10;
                hash_ ^= hash_ >> 6;
            }
        } else {
            for (const auto& element : part) add(element);
        }
    }

    U32 result() const {
        U32 hash = hash_ + (hash_ << 3);
        hash ^= hash >> 11;
        return hash + (hash << 15);
    }

private:
    U32 hash_ = 0;
};

}  // namespace detail

/// Hashes the parts in order. A number gives as many bytes as its type has, the lowest first; a sequence
/// gives those of its elements.
template <class... Parts>
U32 hashOf(const Parts&... parts) {
    detail::OneAtATime hash;
    (hash.add(parts), ...);
    return hash.result();
}

}  // namespace Mox
