// Influence and dame as the look-ahead sees them: a trial stone put on the
// board and taken off again, the steps run after each change.
#include "analysis/bunseki.h"
#include "analysis/influence.h"
#include "board/ban.h"
#include "play/move.h"
#include "game/game.h"
#include "bench_position.h"
#include <benchmark/benchmark.h>

namespace {

void steps() {
    seiryoku_set(0);
    dame_set();
    seiryoku_set(1);
}

// One iteration is two runs of the steps: with the trial stone and without.
void BM_seiryoku_sakiyomi(benchmark::State& state) {
    bench_position(state);
    // The trial point: the first empty point next to a stone, from the centre.
    int tx = 0, ty = 0;
    const int mid = (banSize + 1) / 2;
    for (int r = 0; r <= mid && tx == 0; r++)
        for (int x = mid - r; x <= mid + r && tx == 0; x++)
            for (int y = mid - r; y <= mid + r && tx == 0; y++)
                if (x >= 1 && x <= banSize && y >= 1 && y <= banSize && Ban[x][y].iro == 0 &&
                    Ban[x][y].mawari_iroC8 != 0)
                    tx = x, ty = y;
    const int c = 1;
    for (auto _ : state) {
        Ban[tx][ty].iro = static_cast<i8>(c);
        mawari_kousin(tx, ty, c, +1);
        steps();
        Ban[tx][ty].iro = 0;
        mawari_kousin(tx, ty, c, -1);
        steps();
        benchmark::DoNotOptimize(Ban[mid][mid].seiryoku);
    }
}

BENCHMARK(BM_seiryoku_sakiyomi)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);

} // namespace
