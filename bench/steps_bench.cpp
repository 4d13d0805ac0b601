// Where the time of one analysis goes: bunseki's steps run in its order, one
// board repeated, each step timed on its own, and beside them the floor pass
// (floor.h), timed the same way.  The counters give microseconds per run of
// each step, and as "<step>/pass" each step's time as a multiple of the
// pass; "bunseki/pass" is the whole run in passes.  Their sum is a little
// above BM_bunseki because of the clock reads, which the pass pays as well.
#include "analysis/bunseki.h"
#include "board/ban.h"
#include "bench_position.h"
#include "floor.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

void BM_bunseki_steps(benchmark::State& state) {
    bench_position(state);
    bunseki();
    Clock::duration spent[BUNSEKI_STEP_KAZU] = {};
    Clock::duration pass{};
    for (auto _ : state) {
        Clock::time_point t = Clock::now();
        floor_pass();
        Clock::time_point u = Clock::now();
        pass += u - t;
        t = u;
        for (int k = 0; k < BUNSEKI_STEP_KAZU; k++) {
            bunsekiSteps[k].run();
            u = Clock::now();
            spent[k] += u - t;
            t = u;
        }
        benchmark::DoNotOptimize(hyouka);
    }
    const double runs = static_cast<double>(state.iterations());
    const double passUs = std::chrono::duration<double, std::micro>(pass).count() / runs;
    double sum = 0;
    state.counters["pass"] = passUs;
    for (int k = 0; k < BUNSEKI_STEP_KAZU; k++) {
        const double us = std::chrono::duration<double, std::micro>(spent[k]).count() / runs;
        sum += us;
        state.counters[bunsekiSteps[k].name] = us;
        state.counters[std::string(bunsekiSteps[k].name) + "/pass"] = us / passUs;
    }
    state.counters["bunseki/pass"] = sum / passUs;
}

BENCHMARK(BM_bunseki_steps)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);

} // namespace
