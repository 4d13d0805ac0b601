// A yardstick for the other figures.  On a shared or virtual machine the
// same binary runs twice as slow at some moments as at others: a core can be
// shared with a busy sibling thread or with other guests.  This loop is four
// independent chains of additions, long enough between jumps that only the
// core's adders bound it: its counter adds (per second) halves when the core
// is shared.  Run it interleaved with the benchmark being judged
// (--benchmark_enable_random_interleaving): figures taken while it reads far
// below its usual rate do not compare with others.
#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

constexpr long ROUNDS = 100000;
constexpr long ADDS = ROUNDS * 64;

#define IGO_ADD4 "add $1, %0\n\tadd $1, %1\n\tadd $1, %2\n\tadd $1, %3\n\t"
#define IGO_ADD16 IGO_ADD4 IGO_ADD4 IGO_ADD4 IGO_ADD4

void BM_reference_adds(benchmark::State& state) {
    for (auto _ : state) {
        uint64_t a = 0, b = 0, c = 0, d = 0;
        for (long i = 0; i < ROUNDS; i++) {
#if defined(__x86_64__)
            asm volatile(IGO_ADD16 IGO_ADD16 IGO_ADD16 IGO_ADD16
                         : "+r"(a), "+r"(b), "+r"(c), "+r"(d));
#else
            for (int k = 0; k < 16; k++)
                benchmark::DoNotOptimize(a += 1), benchmark::DoNotOptimize(b += 1),
                    benchmark::DoNotOptimize(c += 1), benchmark::DoNotOptimize(d += 1);
#endif
        }
        benchmark::DoNotOptimize(a + b + c + d);
    }
    state.counters["adds"] =
        benchmark::Counter(ADDS, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_reference_adds)->Unit(benchmark::kMicrosecond);

} // namespace
