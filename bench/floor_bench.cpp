// The floor passes on every fixed position, plain and while the core is not
// shared (see bench_position.h).
#include "bench_position.h"
#include "floor.h"
#include <benchmark/benchmark.h>

namespace {

// Setup stays outside the timed loop: the passes write only ziHyouzi, never the iro they read, so
// each iteration repeats the same work.
void BM_floor_pass(benchmark::State& state) {
    bench_position(state);
    for (auto _ : state) {
        floor_pass();
        // Makes the compiler assume the marks are read, so it cannot drop the stores.
        benchmark::ClobberMemory();
    }
}

void BM_floor_stencil(benchmark::State& state) {
    bench_position(state);
    for (auto _ : state) {
        floor_stencil();
        benchmark::ClobberMemory();
    }
}

void BM_floor_pass_quiet(benchmark::State& state) {
    // quiet_runs sets up the position itself.
    quiet_runs(state, floor_pass);
}

void BM_floor_stencil_quiet(benchmark::State& state) {
    quiet_runs(state, floor_stencil);
}

BENCHMARK(BM_floor_pass)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_floor_stencil)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);
// quietSettings selects manual time, which quiet_runs reports per single pass.
BENCHMARK(BM_floor_pass_quiet)->Apply(positionArgs)->Apply(quietSettings);
BENCHMARK(BM_floor_stencil_quiet)->Apply(positionArgs)->Apply(quietSettings);

} // namespace
