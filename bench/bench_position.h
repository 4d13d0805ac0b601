// What every benchmark on the fixed positions does first.
#pragma once
#include "board/ban.h"
#include "support/positions.h"
#include <benchmark/benchmark.h>

// Sets up the position of the benchmark's argument in a plain analysed game
// (no look-ahead, komi 5.5) and labels the result with its name.
const TestPosition& bench_position(benchmark::State& state);
// One benchmark argument per fixed position.
void positionArgs(benchmark::internal::Benchmark* b);
// The settings of every quiet benchmark: the time quiet_runs reports, in
// microseconds, over at least 0.05 s.
void quietSettings(benchmark::internal::Benchmark* b);
// Times f on the benchmark's position while the core is not shared: runs of
// f in slices between slices of a yardstick (reference.h); the counter
// quiet_us is the median time of a run while the core ran at its full rate.
void quiet_runs(benchmark::State& state, void (*f)());
// The empty point nearest the centre that black may play.
void bench_test_point(i8& x, i8& y);
// Allocations made by the program so far (operator new is counted).
long bench_allocations();
