#include "analysis/bunseki.h"
#include "analysis/clusters.h"
#include "analysis/eyes.h"
#include "analysis/influence.h"
#include "analysis/life.h"
#include "analysis/strings.h"
#include "analysis/territory.h"

// G_rio is read as the previous analysis left it: life and death is only
// decided later in the run.
void dame_set() {
    const int n = banSize;
    for (int x = 1; x <= n; x++)
        for (int y = 1; y <= n; y++) {
            BanRec& p = Ban[x][y];
            // Without a branch per neighbour: the colours seen among the
            // neighbours that are not dead, one bit per colour.
            int seen = 0;
            for (int d = 0; d < 4; d++) {
                const BanRec& q = Ban[x + dirX[d]][y + dirY[d]];
                seen |= (q.G_rio < 5) << q.iro;
            }
            p.dame = static_cast<i8>(p.iro == 0 && (seen & 6) == 6);
        }
}

void ziKazu_set() {
    ziKazu[1] = ziKazu[2] = 0;
    const int n = banSize;
    for (int x = 1; x <= n; x++)
        for (int y = 1; y <= n; y++) {
            const int z = Ban[x][y].zi;
            if (z == 1 || z == 2) ziKazu[z]++;
        }
}

void hyouka_set() {
    const i32 siro = 10 * (ziKazu[2] - (agehama[1] + 2 * siniKazu[2]));
    const i32 kuro = 10 * (ziKazu[1] - (agehama[2] + 2 * siniKazu[1])) - komi;
    hyouka = siro - kuro;
}

void bunseki() {
    seiryoku_set(0);
    dame_set();
    zi_set(0);
    grup_zi_set();
    aiteG_set();
    mureset_sub1();
    mureValid_set();
    mure_isikazu_set();
    irome_set();
    me_set();
    mureset_sub2();
    mure_irome_set();
    sikatu_set();
    G_rio_set();
    seiryoku_set(1);
    // The board is still the one of the first territory pass.
    zi_kesu_F = 1;
    zi_set(1);
    zi_kesu_F = 0;
    ziKazu_set();
    hyouka_set();
}
