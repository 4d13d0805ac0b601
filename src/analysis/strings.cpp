#include "analysis/strings.h"

namespace {

// The points already in the current string's territory list carry the
// string's mark, so a point is found listed without searching the list.
i32 ziMark[BAN_DIM][BAN_DIM];
i32 ziMarkNo;

inline void next_mark() {
    if (++ziMarkNo == 0x7fffffff) {
        for (auto& col : ziMark)
            for (i32& m : col) m = 0;
        ziMarkNo = 1;
    }
}

// Adds (x, y) to g's territory list if it is an empty board point of
// territory c not listed yet.  The cells looked at are board points or the
// border ring, and only board points are ever empty.
inline void zi_tuika(GrupRec& r, int x, int y, int c) {
    const BanRec& p = Ban[x][y];
    if (p.iro != 0 || p.zi != c || ziMark[x][y] == ziMarkNo) return;
    ziMark[x][y] = ziMarkNo;
    r.G_zikazu++;
    r.G_ziX[r.G_zikazu] = x;
    r.G_ziY[r.G_zikazu] = y;
}

} // namespace

void grup_zi_set() {
    for (int g = 1; g <= grupMax; g++) Grup[g].G_zikazu = 0;
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        GrupRec& r = Grup[g];
        const int c = r.G_iro;
        if (c == 0) continue;
        next_mark();
        for (int i = 1; i <= r.G_kazu; i++) {
            const int sx = r.G_isiX[i], sy = r.G_isiY[i];
            for (int d = 0; d < 4; d++) {
                const int nx = sx + dirX[d], ny = sy + dirY[d];
                // Points further out count only through an empty neighbour.
                if (Ban[nx][ny].iro != 0) continue;
                zi_tuika(r, sx + dirX[d + 4], sy + dirY[d + 4], c);
                zi_tuika(r, nx, ny, c);
                zi_tuika(r, nx + dirX[d], ny + dirY[d], c);
                zi_tuika(r, nx + dirX[d + 4], ny + dirY[d + 4], c);
                zi_tuika(r, nx + dirX[d + 5], ny + dirY[d + 5], c);
            }
        }
    }
}

void aiteG_set() {
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        GrupRec& r = Grup[g];
        const int c = r.G_iro;
        if (c == 0) continue;
        r.G_aiteGkazu = 0;
        for (int i = 1; i <= r.G_kazu; i++) {
            const int sx = r.G_isiX[i], sy = r.G_isiY[i];
            for (int d = 0; d < 4; d++) {
                const BanRec& n = Ban[sx + dirX[d]][sy + dirY[d]];
                if (n.iro != 3 - c) continue;
                int j = 1;
                while (j <= r.G_aiteGkazu && r.G_aiteGNo[j] != n.grupNo) j++;
                if (j > r.G_aiteGkazu) r.G_aiteGNo[++r.G_aiteGkazu] = n.grupNo;
            }
        }
    }
}
