// The analysis pipeline on fixed positions of every board size.
#include "analysis/bunseki.h"
#include "analysis/influence.h"
#include "analysis/strings.h"
#include "analysis/territory.h"
#include "board/ban.h"
#include "board/legality.h"
#include "play/move.h"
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

long bench_allocations() {
    return allocations.load();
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

void BM_bunseki_quiet(benchmark::State& state) {
    quiet_runs(state, bunseki);
}

void BM_bunseki_zi_quiet(benchmark::State& state) {
    quiet_runs(state, zi_steps);
}

BENCHMARK(BM_bunseki)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bunseki_zi)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bunseki_sakiyomi)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bunseki_quiet)->Apply(positionArgs)->Apply(quietSettings);
BENCHMARK(BM_bunseki_zi_quiet)->Apply(positionArgs)->Apply(quietSettings);

} // namespace
