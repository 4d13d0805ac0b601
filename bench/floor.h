// The floor under the analysis: what the plainest walks over the point table
// cost, to weigh each step against.  floor_pass reads one field of every
// point and writes another, floor_stencil reads the four neighbours of every
// point; both walk Ban itself, with the size as a constant like the steps,
// and write only the overlay's territory mark, which the analysis never reads.
#pragma once
#include "analysis/ban_size.h"
#include "board/ban.h"

template <int N> inline void floor_pass_n() {
    const int n = N != 0 ? N : banSize;
    for (int x = 1; x <= n; x++) {
        BanRec* p = &Ban[x][0];
        for (int y = 1; y <= n; y++) p[y].ziHyouzi = p[y].iro;
    }
}

template <int N> inline void floor_stencil_n() {
    const int n = N != 0 ? N : banSize;
    for (int x = 1; x <= n; x++) {
        BanRec* p = &Ban[x][0];
        const BanRec* l = &Ban[x - 1][0];
        const BanRec* r = &Ban[x + 1][0];
        for (int y = 1; y <= n; y++)
            p[y].ziHyouzi = l[y].iro + r[y].iro + p[y - 1].iro + p[y + 1].iro;
    }
}

[[gnu::noinline]] inline void floor_pass() {
    ban_size_call([](auto n) { floor_pass_n<decltype(n)::value>(); });
}

[[gnu::noinline]] inline void floor_stencil() {
    ban_size_call([](auto n) { floor_stencil_n<decltype(n)::value>(); });
}
