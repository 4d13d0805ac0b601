#include "engine/contact.h"
#include "board/legality.h"
#include "engine/rule_points.h"
#include "engine/sakiyomi.h"

namespace {

// Both points opponent strings (the region record of the point has the
// opponent colour: an empty point or a border cell never is one), and one of
// their clusters with 3 liberties.
inline bool aite_tuyoi_tui(int x1, int y1, int x2, int y2, int aite) {
    return grup(x1, y1).G_iro == aite && grup(x2, y2).G_iro == aite &&
           (mure(x1, y1).M_aki >= 3 || mure(x2, y2).M_aki >= 3);
}
inline int tameshi(int x, int y, int c) {
    return tameshi_te(static_cast<i8>(x), static_cast<i8>(y), static_cast<i8>(c));
}

// The five pushing-out shapes at liberty (lx, ly) of an own string whose stone
// lies in direction k.  The first that passes gives the move.
int deru_katati(int lx, int ly, int k, int own, int aite) {
    const int k1 = (k + 1) % 4, k2 = (k + 2) % 4, k3 = (k + 3) % 4;
    const int sx = lx + dirX[k], sy = ly + dirY[k];
    const int ax = lx + dirX[k1], ay = ly + dirY[k1];
    const int rx = lx + dirX[k3], ry = ly + dirY[k3];
    const int bx = lx + dirX[k2], by = ly + dirY[k2];
    const int fx = sx + dirX[k1], fy = sy + dirY[k1];
    const int ex = sx + dirX[k3], ey = sy + dirY[k3];
    const int gx = bx + dirX[k1], gy = by + dirY[k1];
    const int hx = bx + dirX[k3], hy = by + dirY[k3];
    const BanRec& L = Ban[lx][ly];

    // 出
    if ((aite_tuyoi_tui(ax, ay, hx, hy, aite) || aite_tuyoi_tui(rx, ry, gx, gy, aite)) &&
        L.aki >= 2 && tameshi(lx, ly, own) && yomi_rio < 4)
        return 1;
    // 出二: the single-liberty case only along the edge.
    if ((aite_tuyoi_tui(fx, fy, rx, ry, aite) || aite_tuyoi_tui(ex, ey, ax, ay, aite)) &&
        (L.aki >= 2 || (L.aki == 1 && sen_ue(lx, ly, 1))) && tameshi(lx, ly, own) && yomi_rio < 4)
        return 1;
    // つきだし一: between two opponent strings.
    const BanRec& A = Ban[ax][ay];
    const BanRec& R = Ban[rx][ry];
    if (A.iro == aite && R.iro == aite && A.grupNo != R.grupNo && L.aki >= 1 &&
        tameshi(lx, ly, own) && yomi_rio < 4)
        return 1;
    // つきだし二: between two opponent stones beside our own.
    if (Ban[fx][fy].iro == aite && grup(fx, fy).G_aki >= 2 && Ban[ex][ey].iro == aite &&
        grup(ex, ey).G_aki >= 2 && L.aki >= 1 && (L.aki != 1 || L.yosumi_iroC[aite] >= 1) &&
        tameshi(lx, ly, own) && yomi_rio < 4)
        return 1;
    // つっこみ: into a point without liberties, touching three opponent strings.
    if (L.aki == 0 && L.yosumi_iroC[own] == 1 && L.yosumi_iroC[aite] == 3 &&
        tonariG_kazu(lx, ly, aite) == 3 && tameshi(lx, ly, own) && yomi_rio < 4)
        return 1;
    return 0;
}

// One blocking point P diagonal to own stone X; teX/teY already hold it.
int osae_ten(int px, int py, int X_g, int variant, int own, int aite) {
    const BanRec& P = Ban[px][py];
    if (P.iro != 0 || sen_ue(px, py, 1)) return 0;
    bool hiroi = false;
    for (int d = 0; d < 4 && !hiroi; d++) hiroi = Ban[px + dirX[d]][py + dirY[d]].aki >= 3;
    if (!hiroi) return 0;
    if (!(P.yosumi_iroC[own] < 3 || P.mawari_iroC[own] < 3)) return 0;
    // The shape of the variant first: the test move is the last requirement.
    bool katati = false;
    if (variant == 1) {
        // おさえ一: beside an own stone, both strings with territory.
        if (P.aki >= 2 && P.mawari_iroC[own] <= 3 && Grup[X_g].G_zikazu >= 1)
            for (int d = 0; d < 4 && !katati; d++) {
                const BanRec& Q = Ban[px + dirX[d]][py + dirY[d]];
                katati = Q.iro == own && Grup[Q.grupNo].G_zikazu >= 1;
            }
    } else {
        // おさえ二, else おさえ二線 on the second line.
        katati = (P.yosumi_iroC[own] < 2 && P.mawari_iroC[aite] == 1) ||
                 (sen_ue(px, py, 2) && ban_naka(px, py, 2) && P.yosumi_iroC[aite] == 1 &&
                  P.mawari_iroC[own] < 4);
    }
    return katati && tameshi(px, py, own) && yomi_Maki >= 4 && yomi_Mzikazu >= 3;
}

} // namespace

int deru() {
    const int own = teban, aite = 3 - teban;
    for (int g = 1; g <= grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro != own) continue;
        for (int i = 1; i <= Grup[g].G_aki; i++) {
            const int lx = Grup[g].G_akiX[i], ly = Grup[g].G_akiY[i];
            for (int k = 0; k < 4; k++) {
                if (Ban[lx + dirX[k]][ly + dirY[k]].grupNo != g) continue;
                if (deru_katati(lx, ly, k, own, aite)) {
                    teX = lx;
                    teY = ly;
                    return 1;
                }
            }
        }
    }
    return 0;
}

int osae(int variant) {
    const int own = teban, aite = 3 - teban;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            const BanRec& X = Ban[x][y];
            if (X.iro != own || Grup[X.grupNo].G_aki < 3) continue;
            for (int k = 0; k < 4; k++) {
                const int nx = x + dirX[k], ny = y + dirY[k];
                if (Ban[nx][ny].iro != aite || grup(nx, ny).G_aki < 3) continue;
                const int side[2] = {(k + 3) % 4, (k + 1) % 4};
                for (int s : side) {
                    const int px = nx + dirX[s], py = ny + dirY[s];
                    teX = px;
                    teY = py;
                    if (osae_ten(px, py, X.grupNo, variant, own, aite)) return 1;
                }
            }
        }
    return 0;
}

int magari() {
    const int own = teban, aite = 3 - teban;
    for (int g = 1; g <= grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro != own || Grup[g].G_aki < 3) continue;
        for (int i = 1; i <= Grup[g].G_aki; i++) {
            const int px = Grup[g].G_akiX[i], py = Grup[g].G_akiY[i];
            if (Ban[px][py].aki < 1) continue;
            teX = px;
            teY = py;
            if (tonari_tuyoi(px, py, aite, 3, 0, 0, 1) && tameshi(px, py, own) && yomi_Maki >= 4)
                return 1;
        }
    }
    return 0;
}

int nobi() {
    const int own = teban;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            const BanRec& X = Ban[x][y];
            if (X.iro != own || X.G_rio > 1) continue;
            for (int k = 0; k < 4; k++) {
                const int nx = x + dirX[k], ny = y + dirY[k];
                const BanRec& N = Ban[nx][ny];
                if (N.iro != 0) continue;
                // Only into the opponent's sphere.
                if (own == 1 ? N.seiryoku <= 0 : N.seiryoku >= 0) continue;
                teX = nx;
                teY = ny;
                if (N.aki >= 2 && tameshi(nx, ny, own) && yomi_rio <= 1) return 1;
            }
        }
    return 0;
}
