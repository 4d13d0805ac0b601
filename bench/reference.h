// A yardstick for the other figures.  On a shared or virtual machine the
// same binary runs twice as slow at some moments as at others: a core can be
// shared with a busy sibling thread or with other guests.  reference_adds is
// four independent chains of additions, long enough between jumps that only
// the core's adders bound it: the rate it runs at halves when the core is
// shared.
#pragma once
#include <benchmark/benchmark.h>
#include <cstdint>

constexpr long REFERENCE_ADDS_PER_ROUND = 64;

#define IGO_ADD4 "add $1, %0\n\tadd $1, %1\n\tadd $1, %2\n\tadd $1, %3\n\t"
#define IGO_ADD16 IGO_ADD4 IGO_ADD4 IGO_ADD4 IGO_ADD4

inline void reference_adds(long rounds) {
    uint64_t a = 0, b = 0, c = 0, d = 0;
    for (long i = 0; i < rounds; i++) {
#if defined(__x86_64__)
        asm volatile(IGO_ADD16 IGO_ADD16 IGO_ADD16 IGO_ADD16 : "+r"(a), "+r"(b), "+r"(c), "+r"(d));
#else
        for (int k = 0; k < 16; k++)
            benchmark::DoNotOptimize(a += 1), benchmark::DoNotOptimize(b += 1),
                benchmark::DoNotOptimize(c += 1), benchmark::DoNotOptimize(d += 1);
#endif
    }
    benchmark::DoNotOptimize(a + b + c + d);
}

#undef IGO_ADD16
#undef IGO_ADD4
