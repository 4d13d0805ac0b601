// The connection rules alone, on the fixed positions, after a full analysis:
// every string's partner list built in number order, as the cluster build
// does.
#include "analysis/bunseki.h"
#include "analysis/connections.h"
#include "board/ban.h"
#include "game/game.h"
#include "bench_position.h"
#include <benchmark/benchmark.h>

namespace {

void BM_renraku_set(benchmark::State& state) {
    bench_position(state);
    bunseki();
    int partners = 0;
    renraku_junbi();
    for (auto _ : state) {
        for (int g = 0; g < GRUP_MAX; g++) renrakuGkazu[g] = 0;
        partners = 0;
        for (int g = 1; g <= grupMax; g++)
            if (grupValid[g] && Grup[g].G_iro != 0) partners += renraku_set(Grup[g].G_iro, g);
        benchmark::DoNotOptimize(renrakuGNo);
    }
    renraku_sumi();
    state.counters["partners"] = partners;
}

BENCHMARK(BM_renraku_set)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);

} // namespace
