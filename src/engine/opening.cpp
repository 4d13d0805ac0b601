#include "engine/opening.h"
#include "engine/engine.h"
#include "board/legality.h"
#include "engine/random.h"
#include "engine/sakiyomi.h"

int hosi() {
    // Towards the nearer edges of each corner: first the vertical step, then
    // the horizontal one.
    static const int sideX[4] = {-1, 1, -1, 1};
    static const int sideY[4] = {-1, -1, 1, 1};
    for (int v = 0; v < 4; v++) {
        // Drawn for every corner, also for one that is then rejected.
        const int r = random_bit();
        const int x = hosiX[v] + (r == 0 ? 0 : sideX[v]);
        const int y = hosiY[v] + (r == 0 ? sideY[v] : 0);
        teX = x;
        teY = y;
        if (Ban[x][y].mawari_iroC8 == 0 && tameshi_te(x, y, teban) && yomi_rio < 5) return 1;
    }
    return 0;
}

int seiryoku_hen() {
    if (seiryoku_sen(3) || seiryoku_sen(4)) return 1;
    if (banSize >= 13 && seiryoku_sen(5)) return 1;
    if (banSize >= 19 && (seiryoku_sen(6) || seiryoku_sen(7))) return 1;
    return 0;
}

int seiryoku_sen(int m) {
    const int own = teban;
    // Black looks for the highest influence below 50, white for the lowest
    // above -50, neither deep in its own influence.
    i32 best = own == 1 ? -10 : 10;
    int found = 0;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            if (!sen_ue(x, y, m)) continue;
            const BanRec& p = Ban[x][y];
            if (p.iro != 0 || sen_ue(x, y, 1) || p.aki < 3 || p.mawari_iroC8 >= 3) continue;
            const i32 v = p.seiryoku;
            if (own == 1 ? !(best < v && v < 50) : !(-50 < v && v < best)) continue;
            if (playerLevel[own] == 1) {
                if (!(tameshi_te(x, y, own) && (yomi_rio <= 3 || yomi_Mzikazu >= 5))) continue;
            } else if (p.mawari_iroC8 != 0) {
                continue;
            }
            teX = x;
            teY = y;
            best = v;
            found = 1;
        }
    return found;
}
