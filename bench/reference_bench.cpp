// A yardstick for the other figures.  On a shared or virtual machine the
// speed of a core moves from minute to minute (turbo, other guests, a busy
// sibling thread), so a time alone says little.  This loop is one chain of
// dependent additions, one per clock cycle on any current x86 core: its
// counter adds (per second) is the clock the core is giving right now.  Run it interleaved
// with the benchmark to be judged (--benchmark_enable_random_interleaving)
// and divide: time x GHz = cycles.
#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

constexpr long ADDS = 1000000;

void BM_reference_adds(benchmark::State& state) {
    for (auto _ : state) {
        uint64_t x = 0;
        for (long i = 0; i < ADDS; i++) {
#if defined(__x86_64__) || defined(__i386__)
            asm volatile("add $1, %0" : "+r"(x));
#else
            benchmark::DoNotOptimize(x += 1);
#endif
        }
        benchmark::DoNotOptimize(x);
    }
    state.counters["adds"] =
        benchmark::Counter(ADDS, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_reference_adds)->Unit(benchmark::kMicrosecond);

} // namespace
