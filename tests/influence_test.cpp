// Influence carries its sums from one run of a pass to the next and brings
// them up to date from the points that changed.  Whatever changes between
// runs, the result must be the one a fresh count gives.
#include "analysis/influence.h"
#include "board/ban.h"
#include "support/diagram.h"
#include <gtest/gtest.h>
#include <random>

namespace {

// The influence counted afresh, source by source, the plain way.
void fresh_count(int pass, i32 (&out)[BAN_DIM][BAN_DIM]) {
    const int n = banSize;
    for (auto& col : out)
        for (i32& v : col) v = 0;
    for (int x = 2; x <= n - 1; x++)
        for (int y = 2; y <= n - 1; y++) {
            const BanRec& s = Ban[x][y];
            const int c = s.iro;
            if (c != 1 && c != 2) continue;
            if (pass == 1 && s.G_rio >= 5) continue;
            int r[4];
            for (int d = 0; d < 4; d++) {
                r[d] = 6;
                for (int k = 1; k <= 6; k++)
                    if (Ban[x + k * dirX[d]][y + k * dirY[d]].iro != 0) {
                        r[d] = k;
                        break;
                    }
            }
            for (int dx = -r[2]; dx <= r[0]; dx++)
                for (int dy = -r[1]; dy <= r[3]; dy++) {
                    const int tx = x + dx, ty = y + dy;
                    if (tx < 1 || tx > n || ty < 1 || ty > n) continue;
                    const BanRec& t = Ban[tx][ty];
                    const bool takes = pass == 0 ? t.iro == 0 && t.mawari_iroC[3 - c] == 0
                                                 : t.iro == 0 || t.G_rio >= 5;
                    const int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
                    if (takes) out[tx][ty] += eikyou[ax][ay] * (2 * c - 3);
                }
        }
}

// Random changes of colour, neighbour counts and life between runs, few or
// many at a time, on every board size; the passes run in either order or
// alone, as the pipeline, the end-of-game judgement and single tests do.
TEST(Influence, CarriedSumsMatchAFreshCountAfterAnyChanges) {
    std::mt19937 rng(20261218);
    const int sizes[] = {19, 9, 13, 19};
    for (int size : sizes) {
        empty_board(size);
        for (int step = 0; step < 150; step++) {
            const int changes = rng() % 4 == 0 ? 10 + rng() % 6 : 1 + rng() % 3;
            for (int i = 0; i < changes; i++) {
                BanRec& b = Ban[1 + rng() % size][1 + rng() % size];
                b.iro = static_cast<i8>(rng() % 3);
                b.G_rio = static_cast<i32>(rng() % 8);
                b.mawari_iroC[1] = static_cast<i8>(rng() % 2);
                b.mawari_iroC[2] = static_cast<i8>(rng() % 2);
            }
            const int order = rng() % 4;
            const int passes[4][2] = {{0, 1}, {1, 0}, {0, -1}, {1, -1}};
            for (int pass : passes[order]) {
                if (pass < 0) continue;
                seiryoku_set(pass);
                static i32 want[BAN_DIM][BAN_DIM];
                fresh_count(pass, want);
                for (int x = 1; x <= size; x++)
                    for (int y = 1; y <= size; y++) {
                        const i32 got = pass == 0 ? Ban[x][y].sei_aki : Ban[x][y].seiryoku;
                        ASSERT_EQ(got, want[x][y]) << "size " << size << " step " << step
                                                   << " pass " << pass << " at " << x << "," << y;
                    }
            }
        }
    }
}

} // namespace
