// Where the time of one analysis goes: bunseki's steps run in its order, one
// board repeated, each step timed on its own.  The counters give microseconds
// per run of each step; their sum is a little above BM_bunseki because of the
// clock reads.
#include "analysis/bunseki.h"
#include "board/ban.h"
#include "bench_position.h"
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void BM_bunseki_steps(benchmark::State& state) {
    bench_position(state);
    bunseki();
    Clock::duration spent[BUNSEKI_STEP_KAZU] = {};
    for (auto _ : state) {
        Clock::time_point t = Clock::now();
        for (int k = 0; k < BUNSEKI_STEP_KAZU; k++) {
            bunsekiSteps[k].run();
            const Clock::time_point u = Clock::now();
            spent[k] += u - t;
            t = u;
        }
        benchmark::DoNotOptimize(hyouka);
    }
    const double runs = static_cast<double>(state.iterations());
    for (int k = 0; k < BUNSEKI_STEP_KAZU; k++)
        state.counters[bunsekiSteps[k].name] =
            std::chrono::duration<double, std::micro>(spent[k]).count() / runs;
}

BENCHMARK(BM_bunseki_steps)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);

} // namespace
