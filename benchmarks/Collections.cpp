// Collections and their replication, by the number of members. Times are for one member or one change.
#include <random>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "VorlTunnel/VorlTunnel.h"

using namespace Hardware::VorlTunnel;

namespace {

std::vector<AradLifEntry> makeKeys(const benchmark::State& state) {
    std::mt19937_64 random(1);
    std::vector<AradLifEntry> keys(static_cast<std::size_t>(state.range(0)));
    for (AradLifEntry& key : keys) key = AradLifEntry(lifAcMp, random(), random());
    return keys;
}

Mox::Ptr<LifAppConfig> makeConfig(const std::vector<AradLifEntry>& keys = {}) {
    auto config = Mox::makePtr<LifAppConfig>(Hardware::Vorl::VtAppId{});
    for (const AradLifEntry& key : keys) config->reqCountIs(key, 1);
    return config;
}

/// Inserts, updates and deletes every key.
void entity(benchmark::State& state) {
    const auto keys = makeKeys(state);
    while (state.KeepRunningBatch(state.range(0))) {
        const auto config = makeConfig(keys);
        for (const AradLifEntry& key : keys) config->reqCountIs(key, 2);
        for (const AradLifEntry& key : keys) config->reqCountDel(key);
    }
}

void unorderedMap(benchmark::State& state) {
    const auto keys = makeKeys(state);
    const auto hash = [](const AradLifEntry& key) { return key.hash(); };
    while (state.KeepRunningBatch(state.range(0))) {
        std::unordered_map<AradLifEntry, U32, decltype(hash)> map;
        for (const AradLifEntry& key : keys) map[key] = 1;
        for (const AradLifEntry& key : keys) map[key] = 2;
        for (const AradLifEntry& key : keys) map.erase(key);
        benchmark::DoNotOptimize(map);
    }
}

void delAll(benchmark::State& state) {
    const auto keys = makeKeys(state);
    while (state.KeepRunningBatch(state.range(0))) {
        state.PauseTiming();
        const auto config = makeConfig(keys);
        state.ResumeTiming();
        config->reqCountDelAll();
    }
}

/// Changes one member, writes the log and applies it.
void replicateChange(benchmark::State& state) {
    const auto keys = makeKeys(state);
    const auto config = makeConfig(keys);
    Mox::NboAttrLog::Adapter adapter(config);
    Mox::NboAttrLog::Replica replica;
    const auto carry = [&] {
        const auto out = Mox::makePtr<Mox::NboAttrLog::Out>();
        adapter.flush(out);
        Mox::NboAttrLog::In in(out->bytes());
        replica.apply(in);
    };
    carry();

    // The same number of keys takes turns at every size, so that caches play no part.
    for (std::size_t turn = 0; state.KeepRunning(); ++turn) {
        config->reqCountInc(keys[turn % 1024], 1);
        carry();
    }
}

BENCHMARK(entity)->Arg(1024)->Arg(131072)->Arg(1048576);
BENCHMARK(unorderedMap)->Arg(1024)->Arg(131072)->Arg(1048576);
BENCHMARK(delAll)->Arg(1024)->Arg(131072)->Arg(1048576);
BENCHMARK(replicateChange)->Arg(1024)->Arg(131072);

}  // namespace
