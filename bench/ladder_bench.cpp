// The ladder reader: a fresh search each time, and the cached answer.
#include "analysis/bunseki.h"
#include "board/ban.h"
#include "tactics/ladder.h"
#include "bench_position.h"
#include "game/game.h"
#include "support/diagram.h"
#include <benchmark/benchmark.h>
#include <string>

namespace {

// White would play (4,4) under black (4,3) and (3,4)-(3,5): black's ataris
// would chase it down the long diagonal of an empty 19-line board.
void longLadder19() {
    std::string rows;
    for (int y = 1; y <= 19; y++) {
        std::string r(19, '.');
        if (y == 3) r[3] = 'X';
        if (y == 4 || y == 5) r[2] = 'X';
        rows += r + "\n";
    }
    set_position(19, rows);
}

// A white stone on the second line chased along the edge of a 19-line board.
void edgeLadder19() {
    std::string rows;
    for (int y = 1; y <= 19; y++) {
        std::string r(19, '.');
        if (y == 2) r[8] = 'X';
        if (y == 3) r[9] = 'X';
        rows += r + "\n";
    }
    set_position(19, rows);
}

void run(benchmark::State& state, int x, int y, int tx, int ty) {
    int caught = 0;
    for (auto _ : state) {
        caught = sityou_yomi(static_cast<i8>(tx), static_cast<i8>(ty), static_cast<i8>(x),
                             static_cast<i8>(y), 2);
        benchmark::DoNotOptimize(caught);
    }
    state.counters["caught"] = caught;
    state.counters["nodes"] = sityou_kazu;
}

// The move under consideration touches the searched point: every call searches.
void BM_sityou_yomi_long_ladder_19(benchmark::State& state) {
    longLadder19();
    run(state, 4, 4, 5, 5);
}
BENCHMARK(BM_sityou_yomi_long_ladder_19);

void BM_sityou_yomi_edge_ladder_19(benchmark::State& state) {
    edgeLadder19();
    run(state, 10, 2, 11, 3);
}
BENCHMARK(BM_sityou_yomi_edge_ladder_19);

// Far from the ladder: after the first call the cache answers.
void BM_sityou_yomi_cached_19(benchmark::State& state) {
    longLadder19();
    run(state, 4, 4, 16, 16);
}
BENCHMARK(BM_sityou_yomi_cached_19);

// The ladder questions one analysis of a position asks (kiken_ten's, as the
// hook sees them, with the move under consideration), asked again in order
// with the cache off, so that every run reads what the questions need: the
// questions and the reading without the rest of the analysis.
struct Toi {
    i32 teX, teY;
    int x, y, c;
};
Toi tois[4096];
int toiKazu = 0;

void toi_note(i8, i8, i8 x, i8 y, i8 c, int) {
    if (toiKazu < 4096) tois[toiKazu++] = {teX, teY, x, y, c};
}

void toi_again() {
    const i32 keepX = teX, keepY = teY;
    const i32 keepF = sityou_cache_F;
    sityou_cache_F = 0;
    int r = 0;
    for (int k = 0; k < toiKazu; k++) {
        const Toi& t = tois[k];
        teX = t.teX, teY = t.teY;
        r += kiken_ten(t.x, t.y, t.c);
    }
    teX = keepX, teY = keepY;
    sityou_cache_F = keepF;
    benchmark::DoNotOptimize(r);
}

void BM_kiken_ten_bunseki_quiet(benchmark::State& state) {
    bench_position(state);
    toiKazu = 0;
    sityou_hook = toi_note;
    bunseki();
    sityou_hook = nullptr;
    state.counters["questions"] = toiKazu;
    quiet_runs(state, toi_again);
}
BENCHMARK(BM_kiken_ten_bunseki_quiet)->Arg(4)->Arg(7)->Apply(quietSettings);

} // namespace
