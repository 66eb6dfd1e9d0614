// Any log is applied or raises RangeException, and whatever replica it leaves can be replicated in turn.
#include "Fuzz.h"

namespace {

using namespace Mox::NboAttrLog;

/// The same bytes with the right checksum behind each whole record. Without it hardly any changed input would
/// get past the frame.
std::vector<U8> withChecksums(std::span<const U8> log) {
    Out mended;
    In in(log);
    while (in.remaining() >= 8) {
        const U32 length = In(in).nextU32();
        if (length > in.remaining() - 8) break;
        mended.write(in.nextU32());
        const std::span<const U8> record = in.nextBytes(length);
        mended.writeBytes(record);
        mended.write(Mox::hashOf(record));
        in.nextU32();
    }
    mended.writeBytes(in.nextBytes(in.remaining()));
    return {mended.bytes().begin(), mended.bytes().end()};
}

void apply(std::span<const U8> log) {
    Replica replica;
    try {
        In in(log);
        replica.apply(in);
    } catch (const Mox::RangeException&) {
        // The records before the bad one stay applied.
    }
    if (!replica.entity()) return;

    const auto state = stateOf(replica.entity());
    Replica second;
    In in(state->bytes());
    second.apply(in);
    require(asString(stateOf(second.entity())->bytes()) == asString(state->bytes()),
            "a replica equals its source");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const U8* data, std::size_t size) {
    apply({data, size});
    apply(withChecksums({data, size}));
    return 0;
}
