#include "engine/capture.h"
#include "board/legality.h"

i32 ikitori_F[GRUP_MAX];

// Not built yet: no move.
int ikitori(int) {
    return 0;
}
int aki2_seme(int) {
    return 0;
}
int geta(int) {
    return 0;
}
int uttegaesi(int) {
    return 0;
}
int aki3_seme(int) {
    return 0;
}

int kakomare_ten(int x, int y, int colour) {
    int n = 0;
    for (int d = 0; d < 4; d++) {
        const BanRec& q = Ban[x + dirX[d]][y + dirY[d]];
        if (q.iro == 0 && q.aki == 3 && q.yosumi_iroC[3 - colour] >= 1 &&
            q.yosumi_iroC[colour] == 0)
            n++;
    }
    return n >= 2;
}
