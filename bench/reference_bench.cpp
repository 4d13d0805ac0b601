// The yardstick alone: its counter adds (per second) is the rate the core
// gives at the moment.  Run it interleaved with the benchmark being judged
// (--benchmark_enable_random_interleaving): figures taken while it reads far
// below its usual rate do not compare with others.  BM_bunseki_quiet does
// this pairing itself.
#include "reference.h"

namespace {

constexpr long ROUNDS = 100000;

void BM_reference_adds(benchmark::State& state) {
    for (auto _ : state) reference_adds(ROUNDS);
    state.counters["adds"] = benchmark::Counter(ROUNDS * REFERENCE_ADDS_PER_ROUND,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_reference_adds)->Unit(benchmark::kMicrosecond);

} // namespace
