// Move execution: one move and its take-back, with the full rebuild each way.
#include "board/ban.h"
#include "play/move.h"
#include "game/game.h"
#include "support/diagram.h"
#include <benchmark/benchmark.h>

namespace {

// A 19-line middle game with about 150 stones.
void middleGame19() {
    random_position(19, 170, 7);
}

void BM_te_utu_te_modosu_19(benchmark::State& state) {
    middleGame19();
    // An empty point near the middle.
    int x = 10, y = 10;
    while (Ban[x][y].iro != 0) x = x % 19 + 1;
    const int c = teban;
    for (auto _ : state) {
        te_utu(x, y, c);
        te_modosu(kifuPtr, 0, 1);
        kifuPtr--;
        tesuu--;
    }
    int stones = 0;
    for (int i = 1; i <= 19; i++)
        for (int j = 1; j <= 19; j++) stones += Ban[i][j].iro != 0;
    state.counters["stones"] = stones;
}
BENCHMARK(BM_te_utu_te_modosu_19)->Unit(benchmark::kMicrosecond);

} // namespace
