#include "analysis/influence.h"

const i32 eikyou[7][7] = {
    {100, 45, 33, 25, 14, 0, 0}, {45, 30, 21, 18, 5, 0, 0}, {33, 21, 18, 5, 3, 0, 0},
    {25, 18, 5, 3, 2, 0, 0},     {14, 5, 3, 2, 1, 0, 0},    {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0},
};

namespace {

// The reach in a direction is the distance (1 to 6) to the first cell that
// is not empty, the blocking cell included.  The weights are 0 from distance
// 5 on, so a reach beyond 4 adds nothing and is cut to 4.
constexpr int EIKYOU_REACH = 4;

inline int reach(int x, int y, int d) {
    for (int k = 1; k < EIKYOU_REACH; k++)
        if (Ban[x + k * dirX[d]][y + k * dirY[d]].iro != 0) return k;
    return EIKYOU_REACH;
}

} // namespace

void seiryoku_set(int pass) {
    const int n = banSize;
    for (int x = 1; x <= n; x++)
        for (int y = 1; y <= n; y++) {
            if (pass == 0)
                Ban[x][y].sei_aki = 0;
            else
                Ban[x][y].seiryoku = 0;
        }

    // Stones on the edge line never radiate.
    for (int x = 2; x <= n - 1; x++)
        for (int y = 2; y <= n - 1; y++) {
            const BanRec& s = Ban[x][y];
            const int c = s.iro;
            if (c != 1 && c != 2) continue;
            if (pass == 1 && s.G_rio >= 5) continue;
            // Only the stones and the border on the four axes shape the
            // rectangle; a stone off the axes blocks nothing behind it.
            const int right = reach(x, y, 0);
            const int up = reach(x, y, 1);
            const int left = reach(x, y, 2);
            const int down = reach(x, y, 3);
            const int sign = 2 * c - 3;
            const int opp = 3 - c;
            for (int dx = -left; dx <= right; dx++) {
                const int ax = dx < 0 ? -dx : dx;
                BanRec* col = Ban[x + dx];
                for (int dy = -up; dy <= down; dy++) {
                    BanRec& t = col[y + dy];
                    const int ay = dy < 0 ? -dy : dy;
                    if (pass == 0) {
                        if (t.iro == 0 && t.mawari_iroC[opp] == 0)
                            t.sei_aki += eikyou[ax][ay] * sign;
                    } else {
                        if (t.iro == 0 || ((t.iro == 1 || t.iro == 2) && t.G_rio >= 5))
                            t.seiryoku += eikyou[ax][ay] * sign;
                    }
                }
            }
        }
}
