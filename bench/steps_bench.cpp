// Where the time of one analysis goes: bunseki's steps run in its order, one
// board repeated, each step timed on its own.  The counters give microseconds
// per run of each step; their sum is a little above BM_bunseki because of the
// clock reads.
#include "analysis/bunseki.h"
#include "analysis/clusters.h"
#include "analysis/eyes.h"
#include "analysis/influence.h"
#include "analysis/life.h"
#include "analysis/strings.h"
#include "analysis/territory.h"
#include "board/ban.h"
#include "bench_position.h"
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

struct Step {
    const char* name;
    void (*run)();
};

const Step steps[] = {
    {"seiryoku0", [] { seiryoku_set(0); }},
    {"dame", dame_set},
    {"zi0", [] { zi_set(0); }},
    {"grup_zi", grup_zi_set},
    {"aiteG", aiteG_set},
    {"sub1", mureset_sub1},
    {"valid", mureValid_set},
    {"isikazu", mure_isikazu_set},
    {"irome", irome_set},
    {"me", me_set},
    {"sub2", mureset_sub2},
    {"mure_irome", mure_irome_set},
    {"sikatu", sikatu_set},
    {"G_rio", G_rio_set},
    {"seiryoku1", [] { seiryoku_set(1); }},
    {"zi1",
     [] {
         zi_kesu_F = 1;
         zi_set(1);
         zi_kesu_F = 0;
     }},
    {"ziKazu",
     [] {
         ziKazu_set();
         hyouka_set();
     }},
};
constexpr int STEPS = sizeof steps / sizeof steps[0];

void BM_bunseki_steps(benchmark::State& state) {
    bench_position(state);
    bunseki();
    Clock::duration spent[STEPS] = {};
    for (auto _ : state) {
        Clock::time_point t = Clock::now();
        for (int k = 0; k < STEPS; k++) {
            steps[k].run();
            const Clock::time_point u = Clock::now();
            spent[k] += u - t;
            t = u;
        }
        benchmark::DoNotOptimize(hyouka);
    }
    const double runs = static_cast<double>(state.iterations());
    for (int k = 0; k < STEPS; k++)
        state.counters[steps[k].name] =
            std::chrono::duration<double, std::micro>(spent[k]).count() / runs;
}

BENCHMARK(BM_bunseki_steps)->Apply(positionArgs)->Unit(benchmark::kMicrosecond);

} // namespace
