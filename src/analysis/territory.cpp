#include "analysis/territory.h"
#include "board/legality.h"

const i32 zi_sikii[4][4] = {
    {5, 10, 16, 22},
    {10, 18, 20, 30},
    {16, 20, 30, 44},
    {22, 30, 44, 50},
};

namespace {

// Line of a coordinate counted from the nearer edge, 1 to 4 (4 or more).
inline int sen(int v) {
    int l = banSize + 1 - v;
    if (v < l) l = v;
    return l < 4 ? l : 4;
}

inline void clear_if(int x, int y, int c) {
    if (Ban[x][y].zi == c) Ban[x][y].zi = 0;
}

} // namespace

int zi_hantei(int x, int y, int pass) {
    const BanRec& p = Ban[x][y];
    const int v = pass == 0 ? p.sei_aki : p.seiryoku;
    const int a = v < 0 ? -v : v;
    if (a < zi_sikii[sen(x) - 1][sen(y) - 1]) return 0;
    const int owner = v < 0 ? 1 : 2;
    const int opp = 3 - owner;

    // A live opponent stone touching the point spoils it; in the final pass a
    // dead one does not, a stone in seki does.
    for (int d = 0; d < 4; d++) {
        const int nx = x + dirX[d], ny = y + dirY[d];
        if (!ban_naka(nx, ny, 1)) continue;
        const BanRec& n = Ban[nx][ny];
        if (n.iro != opp) continue;
        if (pass == 0 || n.G_rio < 4) return 0;
    }

    // On the edge line an opponent stone diagonally next to the point may
    // still slide in, unless a stone there would be illegal or caught.
    if (sen_ue(x, y, 1)) {
        for (int d = 4; d < 8; d++) {
            const int nx = x + dirX[d], ny = y + dirY[d];
            if (!ban_naka(nx, ny, 1)) continue;
            const BanRec& n = Ban[nx][ny];
            if (n.iro != opp) continue;
            if (pass == 1 && n.G_rio > 3) continue;
            if (!kiken_ten(x, y, opp)) return 0;
        }
    }
    return owner;
}

void zi_set(int pass) {
    const int n = banSize;
    // Stones get 0 as well: a stone captured by a test move and put back
    // must not keep what its empty point was given meanwhile.
    for (int y = 1; y <= n; y++)
        for (int x = 1; x <= n; x++) Ban[x][y].zi = Ban[x][y].iro == 0 ? zi_hantei(x, y, pass) : 0;

    // Opponent territory next to the liberties of a strong string is neutral.
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        const GrupRec& r = Grup[g];
        const int c = r.G_iro;
        if (c == 0 || r.G_aki < 3) continue;
        const int opp = 3 - c;
        for (int i = 1; i <= r.G_aki; i++) {
            const int lx = r.G_akiX[i], ly = r.G_akiY[i];
            for (int d = 0; d < 4; d++) {
                const int nx = lx + dirX[d], ny = ly + dirY[d];
                const BanRec& nb = Ban[nx][ny];
                if (ban_naka(nx, ny, 1) && nb.iro == 0 && nb.zi == opp) Ban[nx][ny].zi = 0;
                if (nb.iro != c) continue;

                // Beside the stone: the two points diagonal to L towards n,
                // each reaching the orthogonal neighbour of L next to it.
                for (int k = 0; k < 2; k++) {
                    const int px = lx + dirX[d + 4 + k], py = ly + dirY[d + 4 + k];
                    if (!ban_naka(px, py, 1) || Ban[px][py].iro != 0 || !utu_kanou(px, py, c))
                        continue;
                    const int e = k == 0 ? (d + 3) % 4 : (d + 1) % 4;
                    const int qx = lx + dirX[e], qy = ly + dirY[e];
                    if (!ban_naka(qx, qy, 1) || !utu_kanou(qx, qy, c)) continue;
                    clear_if(qx, qy, opp);
                    for (int f = 0; f < 4; f++) {
                        const int rx = qx + dirX[f], ry = qy + dirY[f];
                        if (ban_naka(rx, ry, 1) && Ban[rx][ry].iro == 0) clear_if(rx, ry, opp);
                    }
                }

                // Straight out: the point beyond L away from n and its
                // neighbours where c could play.
                const int e = (d + 2) % 4;
                const int qx = lx + dirX[e], qy = ly + dirY[e];
                if (!ban_naka(qx, qy, 1) || Ban[qx][qy].iro != 0 || !utu_kanou(qx, qy, c)) continue;
                clear_if(qx, qy, opp);
                for (int f = 0; f < 4; f++) {
                    const int rx = qx + dirX[f], ry = qy + dirY[f];
                    if (ban_naka(rx, ry, 1) && Ban[rx][ry].iro == 0 && utu_kanou(rx, ry, c))
                        clear_if(rx, ry, opp);
                }
            }
        }
    }
}
