#include "engine/neutral.h"
#include "board/legality.h"
#include "engine/sakiyomi.h"

int dame_hantei() {
    // First the neutral points beside own territory, then any; the most
    // open first.
    for (int f = 1; f >= 0; f--)
        for (int t = 5; t >= 0; t--)
            if (dame_ten(t, f)) return 1;
    return 0;
}

int dame_ten(int t, int f) {
    const int own = teban;
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) {
            if (Ban[x][y].dame != 1) continue;
            if (f == 1) {
                int byZi = 0;
                for (int k = 0; k < 4; k++) {
                    const BanRec& q = Ban[x + dirX[k]][y + dirY[k]];
                    if (q.iro == 0 && q.zi == own) byZi = 1;
                }
                if (!byZi) continue;
            }
            int empty = 0;
            for (int k = 0; k < 8; k++) empty += Ban[x + dirX[k]][y + dirY[k]].iro == 0;
            if (empty < t) continue;
            teX = x;
            teY = y;
            const i32 h0 = hyouka;
            // Never a fill that costs the mover on the evaluation.
            if (tameshi_te(x, y, own) && yomi_aki >= 2 &&
                (own == 1 ? yomi_hyouka <= h0 : yomi_hyouka >= h0))
                return 1;
        }
    return 0;
}
