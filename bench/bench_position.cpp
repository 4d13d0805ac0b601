#include "bench_position.h"
#include "board/ban.h"
#include "game/game.h"

const TestPosition& bench_position(benchmark::State& state) {
    const TestPosition& p = testPositions[state.range(0)];
    gameMode = 0;
    sakiyomi_F = 0;
    komi = 55;
    set_test_position(p);
    state.SetLabel(p.name);
    return p;
}

void positionArgs(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < testPositionCount; i++) b->Arg(i);
}
