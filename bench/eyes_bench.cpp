// The eye steps alone, on the fixed positions, after a full analysis.
#include "analysis/bunseki.h"
#include "analysis/eyes.h"
#include "board/ban.h"
#include "game/game.h"
#include "bench_position.h"
#include <benchmark/benchmark.h>

namespace {

void setUp(benchmark::State& state) {
    bench_position(state);
    bunseki();
    state.counters["regions"] = grupMax;
}

void BM_irome_set(benchmark::State& state) {
    setUp(state);
    for (auto _ : state) {
        irome_set();
        benchmark::DoNotOptimize(Irome);
    }
}

void BM_me_set(benchmark::State& state) {
    setUp(state);
    for (auto _ : state) {
        me_set();
        benchmark::DoNotOptimize(Grup);
    }
}

BENCHMARK(BM_irome_set)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_me_set)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);

} // namespace
