// The string-feature and cluster steps alone, each on the fields a full run
// of the pipeline left, so that their own cost can be told apart from the
// rest of bunseki.
#include "analysis/bunseki.h"
#include "analysis/clusters.h"
#include "analysis/mure.h"
#include "analysis/strings.h"
#include "board/ban.h"
#include "game/game.h"
#include "bench_position.h"
#include <benchmark/benchmark.h>

namespace {

void setUp(benchmark::State& state) {
    bench_position(state);
    bunseki();
}

void BM_grup_zi_set(benchmark::State& state) {
    setUp(state);
    for (auto _ : state) {
        grup_zi_set();
        benchmark::DoNotOptimize(Grup[1].G_zikazu);
    }
}

void BM_aiteG_set(benchmark::State& state) {
    setUp(state);
    for (auto _ : state) {
        aiteG_set();
        benchmark::DoNotOptimize(Grup[1].G_aiteGkazu);
    }
}

// The cluster build reads the connection rules as well.
void BM_mureset_sub1(benchmark::State& state) {
    setUp(state);
    for (auto _ : state) {
        mureset_sub1();
        mureValid_set();
        mure_isikazu_set();
        benchmark::DoNotOptimize(mureMax);
    }
}

void BM_mureset_sub2(benchmark::State& state) {
    setUp(state);
    for (auto _ : state) {
        mureset_sub2();
        mure_irome_set();
        benchmark::DoNotOptimize(mureMax);
    }
}

BENCHMARK(BM_grup_zi_set)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_aiteG_set)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_mureset_sub1)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_mureset_sub2)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);

} // namespace
