// The eye steps alone, on the fixed positions, after a full analysis.
#include "analysis/bunseki.h"
#include "analysis/eyes.h"
#include "board/ban.h"
#include "game/game.h"
#include "support/positions.h"
#include <benchmark/benchmark.h>

namespace {

void setUp(benchmark::State& state) {
    const TestPosition& p = testPositions[state.range(0)];
    gameMode = 0;
    sakiyomi_F = 0;
    komi = 55;
    set_test_position(p);
    bunseki();
    state.counters["regions"] = grupMax;
    state.SetLabel(p.name);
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

void positionArgs(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < testPositionCount; i++) b->Arg(i);
}
BENCHMARK(BM_irome_set)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_me_set)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);

} // namespace
