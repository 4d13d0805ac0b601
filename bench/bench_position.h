// What every benchmark on the fixed positions does first.
#pragma once
#include "support/positions.h"
#include <benchmark/benchmark.h>

// Sets up the position of the benchmark's argument in a plain analysed game
// (no look-ahead, komi 5.5) and labels the result with its name.
const TestPosition& bench_position(benchmark::State& state);
// One benchmark argument per fixed position.
void positionArgs(benchmark::internal::Benchmark* b);
