// The lead graph of a loaded record: every value computed by replaying a
// 300-move record on 19 lines with the analysis, and the game put back.
#include "board/ban.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/game_record.h"
#include <benchmark/benchmark.h>

namespace {

void BM_keisei_saigen_300(benchmark::State& state) {
    // The moves are painted as a game paints them, without the picture files.
    headless_draw_without_files(true);
    empty_board(19);
    gameMode = 0;
    komi = 55;
    play_game(300, 34);
    gameMode = 50;
    if (kifuLen != 300) state.SkipWithError("the record is not 300 moves long");
    for (auto _ : state) {
        // Another komi makes every value of the record unknown.
        komi = komi == 55 ? 65 : 55;
        keisei_saigen();
        benchmark::DoNotOptimize(keisei_hyouka(300));
    }
    state.counters["us_per_move"] = benchmark::Counter(
        300.0 * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    gameMode = 0;
    headless_draw_without_files(false);
}

BENCHMARK(BM_keisei_saigen_300)->Unit(benchmark::kMillisecond);

} // namespace
