// A yardstick for the other figures.  On a shared or virtual machine the
// same binary runs twice as slow at some moments as at others: a core can be
// shared with a busy sibling thread or with other guests.  This loop is one
// chain of dependent additions, one per clock cycle on a core of its own; its
// counter adds (per second) is about the clock rate then, and falls to about
// half when the core is shared.  Run it interleaved with the benchmark being
// judged (--benchmark_enable_random_interleaving): figures taken while it
// reads far below its usual rate do not compare with others.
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
