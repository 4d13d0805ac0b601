#include "analysis/strings.h"
#include "board/legality.h"

namespace {

// Adds (x, y) to g's territory list if it is an empty board point of
// territory c not listed yet.
inline void zi_tuika(GrupRec& r, int x, int y, int c) {
    if (!ban_naka(x, y, 1)) return;
    const BanRec& p = Ban[x][y];
    if (p.iro != 0 || p.zi != c) return;
    for (int i = 1; i <= r.G_zikazu; i++)
        if (r.G_ziX[i] == x && r.G_ziY[i] == y) return;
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
        for (int i = 1; i <= r.G_kazu; i++) {
            const int sx = r.G_isiX[i], sy = r.G_isiY[i];
            for (int d = 0; d < 4; d++) {
                const int nx = sx + dirX[d], ny = sy + dirY[d];
                // Points further out count only through an empty neighbour.
                if (!ban_naka(nx, ny, 1) || Ban[nx][ny].iro != 0) continue;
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
