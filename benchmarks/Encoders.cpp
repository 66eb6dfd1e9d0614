// The three encoders, with tracing off and through the shared library.
#include <array>
#include <random>

#include <benchmark/benchmark.h>

#include "VorlTunnel/VorlTunnel.h"

#include "HandWritten.h"

using namespace Hardware::VorlTunnel;
using Hardware::ChipType;

namespace {

using Buffer = std::array<U8, 16>;

/// Encodes a table's worth of different values, each into its own buffer.
template <class Make, class Encode>
void encodeMany(benchmark::State& state, Make make, Encode encode) {
    constexpr std::size_t count = 256;
    std::mt19937_64 random(1);
    std::array<decltype(make(random)), count> values;
    for (auto& value : values) value = make(random);
    std::array<Buffer, count> buffers{};

    while (state.KeepRunningBatch(count)) {
        for (std::size_t i = 0; i < count; ++i) encode(values[i], buffers[i].data());
        benchmark::DoNotOptimize(buffers);
    }
}

auto lifsOf(LifType kind) {
    // Bits 36 to 45 would make the outLif of an AC-to-AC entry too large.
    const U64 allowed = kind == lifAcP2pToAc ? ~(U64{0x3ff} << 36) : ~U64{0};
    return [=](std::mt19937_64& random) { return AradLifEntry(kind, random() & allowed, random()); };
}

auto forChip(U32 chipType) {
    return [=](const auto& value, U8* buffer) { value.writeToChipFormat(ChipType{chipType}, buffer); };
}

template <auto encodeLsp>
void lspByHand(benchmark::State& state) {
    const auto byHand = [](const AradLifEntry& lif, U8* buffer) {
        encodeLsp(lif.dword0(), lif.dword1(), buffer);
    };
    std::mt19937_64 random(2);
    for (int i = 0; i < 1000; ++i) {
        const AradLifEntry lif = lifsOf(lifLabelProtocolOrLsp)(random);
        Buffer ours;
        ours.fill(static_cast<U8>(random()));
        Buffer theirs = ours;
        forChip(8)(lif, ours.data());
        byHand(lif, theirs.data());
        if (ours != theirs) return state.SkipWithError("the yardstick writes other bytes than the encoder");
    }
    encodeMany(state, lifsOf(lifLabelProtocolOrLsp), byHand);
}

void lif(benchmark::State& state, LifType kind, U32 chipType) {
    encodeMany(state, lifsOf(kind), forChip(chipType));
}

void outAcPair(benchmark::State& state) {
    const auto make = [](std::mt19937_64& random) {
        const auto word = [&] { return static_cast<U32>(random()); };
        return OutAcValue(word(), word(), word());
    };
    encodeMany(state, make, forChip(8));
}

void evecPair(benchmark::State& state) {
    encodeMany(
        state, [](std::mt19937_64& random) { return EvecValue(random() >> 26); }, forChip(8));
}

BENCHMARK(lspByHand<encodeLspByFields>)->Name("byHand/fields");
BENCHMARK(lspByHand<encodeLspMerged>)->Name("byHand/merged");
BENCHMARK_CAPTURE(lif, lsp, lifLabelProtocolOrLsp, 8);
BENCHMARK_CAPTURE(lif, lspReencoded, lifLabelProtocolOrLsp, 3);
BENCHMARK_CAPTURE(lif, acP2pToAc, lifAcP2pToAc, 8);
BENCHMARK_CAPTURE(lif, acMp, lifAcMp, 8);
BENCHMARK_CAPTURE(lif, acP2pToPwe, lifAcP2pToPwe, 8);
BENCHMARK_CAPTURE(lif, pweP2p, lifLabelPweP2p, 8);
BENCHMARK(outAcPair);
BENCHMARK(evecPair);

}  // namespace
