// Runs the benchmarks and prints how they compare. Of repeated runs the fastest counts, as the least
// disturbed.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

namespace {

// Both names are looked up as map keys, so they must equal the benchmark's full name, argument
// included, as in entity/1024.
struct Ratio {
    const char* measured;
    const char* yardstick;
};

constexpr Ratio ratios[] = {
    {"lif/lsp", "byHand/fields"},
    {"lif/lsp", "byHand/merged"},
    {"lif/lspReencoded", "lif/lsp"},
    {"lif/acP2pToAc", "lif/lsp"},
    {"lif/acMp", "lif/lsp"},
    {"lif/acP2pToPwe", "lif/lsp"},
    {"lif/pweP2p", "lif/lsp"},
    {"outAcPair", "lif/lsp"},
    {"evecPair", "lif/lsp"},
    {"entity/1024", "unorderedMap/1024"},
    {"entity/131072", "unorderedMap/131072"},
    {"entity/1048576", "unorderedMap/1048576"},
    {"delAll/1024", "entity/1024"},
    {"delAll/131072", "entity/131072"},
    {"delAll/1048576", "entity/1048576"},
    {"replicateChange/131072", "replicateChange/1024"},
};

// Gathers one time per benchmark name while runs are reported and prints only at the end, since
// the two halves of a ratio may arrive in separate calls.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    bool failed() const { return failed_; }

    // Returning false would keep the library from running the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also yield aggregates such as mean and median, which are not runs of
            // their own.
            if (run.run_type != Run::RT_Iteration) continue;
            // A run without iterations has no meaningful time, which must not win the minimum
            // below.
            if (run.iterations == 0) {
                std::printf("%s failed\n", run.benchmark_name().c_str());
                failed_ = true;
                continue;
            }
            // Only a name's first run inserts its time; later ones get a reference to the best so
            // far. Times of 5.0, 4.2 and 4.6 leave 4.2.
            double& best =
                nanoseconds_.try_emplace(run.benchmark_name(), run.GetAdjustedCPUTime()).first->second;
            best = std::min(best, run.GetAdjustedCPUTime());
        }
    }

    void Finalize() override {
        for (const auto& [measured, yardstick] : ratios) {
            // A command-line filter can leave out either half. The check also keeps operator[]
            // below from inserting a time of 0 and dividing by it.
            if (!nanoseconds_.contains(measured) || !nanoseconds_.contains(yardstick)) continue;
            std::printf("%-24s %7.1f ns = %5.2f x %-22s %7.1f ns\n", measured, nanoseconds_[measured],
                        nanoseconds_[measured] / nanoseconds_[yardstick], yardstick, nanoseconds_[yardstick]);
        }
    }

private:
    std::map<std::string, double> nanoseconds_;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows, so whatever is left is a mistake.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.failed() ? 1 : 0;
}
