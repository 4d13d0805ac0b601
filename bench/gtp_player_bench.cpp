// The window's tick while a GTP engine thinks: what the user waits for at
// most between two ticks.  The engine (the tests' fake, told never to answer
// its first genmove) thinks in its own process; the tick only looks at its
// pipes.
#include "board/ban.h"
#include "game/engine_list.h"
#include "game/game.h"
#include "game/gtp_player.h"
#include "platform/headless/headless.h"
#include "platform/process.h"
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

void BM_tick_while_an_engine_thinks(benchmark::State& state) {
    headless_reset();
    engineList = {{"Fake", "python3 " IGO_TEST_SOURCE_DIR "/support/fake_gtp.py --silent 1"}};
    engineTimeoutMs = 1LL << 40;
    banSel = 2;
    teaiSel = 0;
    kuroSel = ENGINE_SEL0;
    siroSel = 0;
    taikyoku_kaisi(0);
    for (long long end = pf_now_ms() + 10000; engineThinking != 1 && pf_now_ms() < end;) {
        tick();
        usleep(1000);
    }
    if (engineThinking != 1) state.SkipWithError("the engine did not start thinking");
    for (auto _ : state) tick();
    engine_syuuryou(2000);
    engineList.clear();
}
BENCHMARK(BM_tick_while_an_engine_thinks)->Unit(benchmark::kMicrosecond);

} // namespace
