// The region rebuild alone, without the analysis: the whole rebuild, and the
// two rebuilds of a test move (played, then taken back), on the fixed
// positions.
#include "board/ban.h"
#include "board/legality.h"
#include "board/regions.h"
#include "play/move.h"
#include "bench_position.h"
#include <benchmark/benchmark.h>

namespace {

void rebuild() {
    grup_set();
}

// The test point: the empty point nearest the centre that black may play.
i8 tx, ty;
void testPoint() {
    bench_test_point(tx, ty);
}

// What a test move and its take-back do to the board and the regions, the
// analysis left out.
void testMoveRegions() {
    sakiyomi_F++;
    sakiyomiPtr++;
    KifuRec* rec = sakiyomiPtr;
    rec->toriKazu = 0;
    rec->toriX[1] = 0;
    Ban[tx][ty].iro = 1;
    const int n = tori_syori(tx, ty, 1);
    rebuild_after_change(tx, ty, 1, 1);
    rec->x = tx;
    rec->y = ty;
    rec->iro = 1;
    rec->toriKazu = n;
    te_modosu(rec, 0, 0);
    rebuild_after_change(tx, ty, 1, 0);
    sakiyomiPtr--;
    sakiyomi_F--;
}

void BM_grup_set_quiet(benchmark::State& state) {
    bench_position(state);
    quiet_runs(state, rebuild);
}

void BM_test_move_regions_quiet(benchmark::State& state) {
    bench_position(state);
    testPoint();
    quiet_runs(state, testMoveRegions);
}

BENCHMARK(BM_grup_set_quiet)->Arg(1)->Arg(4)->Arg(7)->Apply(quietSettings);
BENCHMARK(BM_test_move_regions_quiet)->Arg(1)->Arg(4)->Arg(7)->Apply(quietSettings);

} // namespace
