#include "bench_position.h"
#include "board/ban.h"
#include "board/legality.h"
#include "analysis/bunseki.h"
#include "game/game.h"
#include "reference.h"
#include <algorithm>
#include <chrono>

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

// A run of f on a core of its own.  Slices of runs alternate with short slices
// of the yardstick (reference.h).  The counter quiet_us is the median time of
// a run over the slices whose yardstick on both sides ran at 85 % or more of
// its usual best rate (the 90th percentile, top_adds, per second);
// quiet_share is the part of the slices that did.  On a core shared all the
// while, top_adds itself reads low.  The time is the mean over all slices.
void quiet_runs(benchmark::State& state, void (*f)()) {
    using Clock = std::chrono::steady_clock;
    bench_position(state);
    bunseki();
    constexpr int RUNS = 10, SLICES = 4096;
    constexpr long ROUNDS = 2000;
    static double rate[SLICES + 1], perRun[SLICES];
    auto yardstick = [] {
        const Clock::time_point t = Clock::now();
        reference_adds(ROUNDS);
        const double s = std::chrono::duration<double>(Clock::now() - t).count();
        return static_cast<double>(ROUNDS * REFERENCE_ADDS_PER_ROUND) / s;
    };
    int n = 0;
    rate[0] = yardstick();
    for (auto _ : state) {
        const Clock::time_point t = Clock::now();
        for (int i = 0; i < RUNS; i++) f();
        const double s = std::chrono::duration<double>(Clock::now() - t).count() / RUNS;
        state.SetIterationTime(s);
        if (n < SLICES) {
            perRun[n] = s;
            rate[++n] = yardstick();
        }
    }
    static double sorted[SLICES + 1];
    std::copy(rate, rate + n + 1, sorted);
    std::nth_element(sorted, sorted + n * 9 / 10, sorted + n + 1);
    const double top = sorted[n * 9 / 10];
    double quiet[SLICES];
    int q = 0;
    for (int k = 0; k < n; k++)
        if (std::min(rate[k], rate[k + 1]) >= 0.85 * top) quiet[q++] = perRun[k];
    std::nth_element(quiet, quiet + q / 2, quiet + q);
    state.counters["quiet_us"] = q > 0 ? quiet[q / 2] * 1e6 : 0;
    state.counters["quiet_share"] = n > 0 ? static_cast<double>(q) / n : 0;
    state.counters["top_adds"] = top;
}

void bench_test_point(i8& tx, i8& ty) {
    int best = 1 << 30;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            const int c = banSize / 2 + 1, d = (x - c) * (x - c) + (y - c) * (y - c);
            if (d < best && utu_kanou(x, y, 1))
                best = d, tx = static_cast<i8>(x), ty = static_cast<i8>(y);
        }
}

void quietSettings(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->MinTime(0.05)->Unit(benchmark::kMicrosecond);
}
