// The analysis pipeline on fixed positions of every board size.
#include "analysis/bunseki.h"
#include "analysis/influence.h"
#include "analysis/strings.h"
#include "analysis/territory.h"
#include "board/ban.h"
#include "board/legality.h"
#include "board/move.h"
#include "game/game.h"
#include "bench_position.h"
#include "reference.h"
#include <algorithm>
#include <chrono>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

// Every allocation of the program is counted, so that a run of the pipeline
// can show it allocates nothing.  The replacements pair malloc with free,
// which the compiler cannot see through once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

void BM_bunseki(benchmark::State& state) {
    bench_position(state);
    int stones = 0;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) stones += Ban[x][y].iro != 0;
    const long before = allocations.load();
    for (auto _ : state) {
        bunseki();
        benchmark::DoNotOptimize(hyouka);
    }
    state.counters["allocs"] = static_cast<double>(allocations.load() - before);
    state.counters["stones"] = stones;
}

// The steps of bunseki that do not build clusters, eyes or life and death:
// influence, territory, the string features and the evaluation, in the
// pipeline's order, on the life and death a full run left.
void zi_steps() {
    for (const BunsekiStep& s : bunsekiSteps)
        if (s.zi) s.run();
}

void BM_bunseki_zi(benchmark::State& state) {
    bench_position(state);
    bunseki();
    const long before = allocations.load();
    for (auto _ : state) {
        zi_steps();
        benchmark::DoNotOptimize(hyouka);
    }
    state.counters["allocs"] = static_cast<double>(allocations.load() - before);
}

// bunseki as the look-ahead runs it: after a trial stone is put on the
// board, and again after it is taken back, each time on a board the last
// run did not see.  The trial points are every legal point of the side to
// move in turn; the board changes themselves are not timed.
void BM_bunseki_sakiyomi(benchmark::State& state) {
    bench_position(state);
    const int c = teban;
    int tenX[362], tenY[362], tenKazu = 0;
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++)
            if (utu_kanou(x, y, c)) tenX[tenKazu] = x, tenY[tenKazu] = y, tenKazu++;
    int k = 0;
    bool placed = false;
    KifuRec* rec = &sakiyomiKifu[1];
    for (auto _ : state) {
        state.PauseTiming();
        if (!placed) {
            const int x = tenX[k], y = tenY[k];
            k = (k + 1) % tenKazu;
            sakiyomi_F = 1;
            sakiyomiPtr = rec;
            rec->toriKazu = 0;
            Ban[x][y].iro = static_cast<i8>(c);
            const int n = tori_syori(x, y, c);
            rec->x = x, rec->y = y, rec->iro = c, rec->toriKazu = n;
            rebuild_after_change(x, y, c, 1);
        } else {
            te_modosu(rec, 0, 0);
            rebuild_after_change(rec->x, rec->y, c, 0);
            sakiyomiPtr = &sakiyomiKifu[0];
            sakiyomi_F = 0;
        }
        placed = !placed;
        state.ResumeTiming();
        bunseki();
        benchmark::DoNotOptimize(hyouka);
    }
    if (placed) {
        te_modosu(rec, 0, 1);
        sakiyomi_F = 0;
    }
    state.counters["points"] = tenKazu;
}

// A run of f on a core of its own.  Slices of runs alternate with short slices
// of the yardstick (reference.h).  The counter quiet_us is the median time of
// a run over the slices whose yardstick on both sides ran at 85 % or more of
// its usual best rate (the 90th percentile, top_adds, per second);
// quiet_share is the part of the slices that did.  On a core shared all the
// while, top_adds itself reads low.  The time is the mean over all slices.
void quiet_runs(benchmark::State& state, void (*f)()) {
    using Clock = std::chrono::steady_clock;
    bench_position(state);
    bunseki();
    constexpr int RUNS = 10, SLICES = 4096;
    constexpr long ROUNDS = 2000;
    static double rate[SLICES + 1], perRun[SLICES];
    auto yardstick = [] {
        const Clock::time_point t = Clock::now();
        reference_adds(ROUNDS);
        const double s = std::chrono::duration<double>(Clock::now() - t).count();
        return static_cast<double>(ROUNDS * REFERENCE_ADDS_PER_ROUND) / s;
    };
    int n = 0;
    rate[0] = yardstick();
    for (auto _ : state) {
        const Clock::time_point t = Clock::now();
        for (int i = 0; i < RUNS; i++) f();
        const double s = std::chrono::duration<double>(Clock::now() - t).count() / RUNS;
        state.SetIterationTime(s);
        if (n < SLICES) {
            perRun[n] = s;
            rate[++n] = yardstick();
        }
    }
    static double sorted[SLICES + 1];
    std::copy(rate, rate + n + 1, sorted);
    std::nth_element(sorted, sorted + n * 9 / 10, sorted + n + 1);
    const double top = sorted[n * 9 / 10];
    double quiet[SLICES];
    int q = 0;
    for (int k = 0; k < n; k++)
        if (std::min(rate[k], rate[k + 1]) >= 0.85 * top) quiet[q++] = perRun[k];
    std::nth_element(quiet, quiet + q / 2, quiet + q);
    state.counters["quiet_us"] = q > 0 ? quiet[q / 2] * 1e6 : 0;
    state.counters["quiet_share"] = n > 0 ? static_cast<double>(q) / n : 0;
    state.counters["top_adds"] = top;
}

void BM_bunseki_quiet(benchmark::State& state) {
    quiet_runs(state, bunseki);
}

void BM_bunseki_zi_quiet(benchmark::State& state) {
    quiet_runs(state, zi_steps);
}

BENCHMARK(BM_bunseki)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bunseki_zi)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bunseki_sakiyomi)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bunseki_quiet)
    ->Apply(positionArgs)
    ->UseManualTime()
    ->MinTime(0.05)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bunseki_zi_quiet)
    ->Apply(positionArgs)
    ->UseManualTime()
    ->MinTime(0.05)
    ->Unit(benchmark::kMicrosecond);

} // namespace
