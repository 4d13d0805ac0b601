// The computer player: one test move, and a whole move choice per level.
#include "board/ban.h"
#include "board/legality.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/sakiyomi.h"
#include "game/game.h"
#include "bench_position.h"
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Positions of testPositions: the middle games of 9, 13 and 19 lines.
constexpr int MIDDLE9 = 1, MIDDLE13 = 4, MIDDLE19 = 7;

// The test point: the empty point nearest the centre that black may play.
i8 tx, ty;
void testPoint() {
    bench_test_point(tx, ty);
    teban = 1;
}

void tameshi() {
    tameshi_te(tx, ty, 1);
}

void BM_tameshi_te(benchmark::State& state) {
    bench_position(state);
    testPoint();
    const long before = bench_allocations();
    for (auto _ : state) {
        tameshi_te(tx, ty, 1);
        benchmark::DoNotOptimize(yomi_rio);
    }
    state.counters["allocs"] = static_cast<double>(bench_allocations() - before);
}

// Each half on its own: the other half runs outside the timed part.
void BM_sakiyomi_half(benchmark::State& state) {
    bench_position(state);
    testPoint();
    const bool play = state.range(1) == 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        sakiyomi_utsu(tx, ty, 1);
        const Clock::time_point t1 = Clock::now();
        sakiyomi_modosu();
        const Clock::time_point t2 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(play ? t1 - t0 : t2 - t1).count());
    }
    state.SetLabel(std::string(testPositions[state.range(0)].name) +
                   (play ? ", sakiyomi_utsu" : ", sakiyomi_modosu"));
}

void BM_tameshi_te_quiet(benchmark::State& state) {
    bench_position(state);
    testPoint();
    quiet_runs(state, tameshi);
}

// A whole move choice for black at the level of the second argument.  The
// ladder cache, dame and the random state carry on from choice to choice,
// as from move to move in a game.
i32 level;
void kime() {
    teban = 1;
    playerLevel[1] = level;
    benchmark::DoNotOptimize(te_kime());
}

void setLevel(benchmark::State& state) {
    level = static_cast<i32>(state.range(1));
    state.SetLabel(std::string(testPositions[state.range(0)].name) + ", level " +
                   std::to_string(state.range(1)));
}

void BM_te_kime(benchmark::State& state) {
    bench_position(state);
    setLevel(state);
    const long before = bench_allocations();
    for (auto _ : state) kime();
    state.counters["allocs"] = static_cast<double>(bench_allocations() - before);
}

void BM_te_kime_quiet(benchmark::State& state) {
    bench_position(state);
    setLevel(state);
    quiet_runs(state, kime);
}

void middleGames(benchmark::internal::Benchmark* b) {
    for (int p : {MIDDLE9, MIDDLE13, MIDDLE19})
        for (int level = 1; level <= 3; level++) b->Args({p, level});
}

BENCHMARK(BM_tameshi_te)->Arg(MIDDLE19)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_sakiyomi_half)
    ->Args({MIDDLE19, 0})
    ->Args({MIDDLE19, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_tameshi_te_quiet)->Arg(MIDDLE19)->Apply(quietSettings);
BENCHMARK(BM_te_kime)->Apply(middleGames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_te_kime_quiet)
    ->Apply(middleGames)
    ->UseManualTime()
    ->MinTime(0.05)
    ->Unit(benchmark::kMillisecond);

} // namespace
