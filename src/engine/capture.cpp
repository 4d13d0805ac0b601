#include "engine/capture.h"
#include "analysis/mure.h"
#include "board/legality.h"
#include "engine/sakiyomi.h"

i32 ikitori_F[GRUP_MAX];

namespace {

// An opponent string the rules may attack: in use, of colour c, with n
// liberties and at least minKazu stones.
bool target(int g, int c, int n, int minKazu) {
    const GrupRec& r = Grup[g];
    return grupValid[g] && r.G_aki == n && r.G_iro == c && r.G_kazu >= minKazu;
}

// 相手生き取り for one string in atari.
int ikitori_sub(int g) {
    if (ikitori_F[g]) return 0;
    ikitori_F[g] = 1;
    const GrupRec& r = Grup[g];
    const int px = r.G_akiX[1], py = r.G_akiY[1];
    teX = px;
    teY = py;
    const int col = r.G_iro;
    if (!utu_kanou(px, py, col) || !utu_kanou(px, py, 3 - col)) return 0;
    // A lone stone whose extension would only join one other string of its
    // own, in a spot with no room: capturing it gains nothing yet.
    const BanRec& p = Ban[px][py];
    if (r.G_kazu == 1 && p.aki <= 1 && p.yosumi_iroC[3 - col] == 0 &&
        tonariG_kazu(px, py, col) - 1 == 1)
        return 0;
    // The opponent extends: worth capturing only if that string would live.
    if (!tameshi_te(static_cast<i8>(px), static_cast<i8>(py), static_cast<i8>(col))) return 0;
    return yomi_rio <= 4;
}

// T holds a stone of colour c whose string has more than 2 liberties.
bool strongStone(int tx, int ty, int c) {
    const BanRec& t = Ban[tx][ty];
    return t.iro == c && Grup[t.grupNo].G_aki > 2;
}

// The first-pass and second-pass requirements of アキ三つ攻 at P, the test
// move last; the second pass also wants fewer than 4 own stones around P.
bool aki3_ok(int px, int py, int own, bool second) {
    teX = px;
    teY = py;
    const BanRec& p = Ban[px][py];
    if (kakomare_ten(px, py, own)) return false;
    if (p.yosumi_iroC[own] >= 2) return false;
    if (atari_tonari(px, py, own)) return false;
    if (second && p.mawari_iroC[own] >= 4) return false;
    if (!tameshi_te(static_cast<i8>(px), static_cast<i8>(py), static_cast<i8>(own))) return false;
    return yomi_rio < 2 || yomi_aki >= 3;
}

// アキ三つ攻 for one string with three liberties.
int aki3_sub(int g) {
    const GrupRec& r = Grup[g];
    const int col = r.G_iro, own = 3 - col;
    if (Irome[r.G_iromeNo[own]].irome_F[own]) return 0;
    int s1 = 0, s2 = 0;
    for (int i = 1; i <= r.G_aki; i++) {
        const int px = r.G_akiX[i], py = r.G_akiY[i];
        s1 += atari_ten(px, py, own);
        for (int d = 0; d < 4; d++) {
            const BanRec& q = Ban[px + dirX[d]][py + dirY[d]];
            if (q.iro == col && q.grupNo != g && Grup[q.grupNo].G_aki >= 3) s2++;
        }
    }
    if (s1 >= 2 || s2 >= 2) return 0;
    // First the liberties next to another opponent string, then those next
    // to an own string with room.
    for (int i = 1; i <= r.G_aki; i++) {
        const int px = r.G_akiX[i], py = r.G_akiY[i];
        bool near = false;
        for (int d = 0; d < 8 && !near; d++) {
            const BanRec& q = Ban[px + dirX[d]][py + dirY[d]];
            near = q.iro == col && q.grupNo != g;
        }
        if (near && aki3_ok(px, py, own, false)) return 1;
    }
    for (int i = 1; i <= r.G_aki; i++) {
        const int px = r.G_akiX[i], py = r.G_akiY[i];
        bool near = false;
        for (int d = 0; d < 8 && !near; d++) {
            const BanRec& q = Ban[px + dirX[d]][py + dirY[d]];
            near = q.iro == own && Grup[q.grupNo].G_aki >= 2;
        }
        if (near && aki3_ok(px, py, own, true)) return 1;
    }
    return 0;
}

} // namespace

int ikitori(int minKazu) {
    const int aite = 3 - teban;
    for (int g = 1; g < grupMax; g++)
        if (target(g, aite, 1, minKazu) && ikitori_sub(g)) return 1;
    return 0;
}

int aki2_seme(int minKazu) {
    const int own = teban;
    for (int g = 1; g < grupMax; g++) {
        if (!target(g, 3 - own, 2, minKazu)) continue;
        for (int i = 1; i <= 2; i++) {
            const int px = Grup[g].G_akiX[i], py = Grup[g].G_akiY[i];
            // teX/teY stay as they are during the test move: the ladder
            // reader's cache keys on them.
            if (tameshi_te(static_cast<i8>(px), static_cast<i8>(py), static_cast<i8>(own)) &&
                yomi_rio < 4) {
                teX = px;
                teY = py;
                return 1;
            }
        }
        if (geta(g)) return 1;
        if (uttegaesi(g)) return 1;
    }
    return 0;
}

int geta(int g) {
    const GrupRec& r = Grup[g];
    const int col = r.G_iro, own = 3 - col;
    const int x1 = r.G_akiX[1], y1 = r.G_akiY[1];
    const int x2 = r.G_akiX[2], y2 = r.G_akiY[2];
    const BanRec& l1 = Ban[x1][y1];
    const BanRec& l2 = Ban[x2][y2];
    if (l1.aki > 2 || l1.yosumi_iroC[col] != 1 || l2.aki > 2 || l2.yosumi_iroC[col] != 1) return 0;
    for (int k = 0; k < 4; k++) {
        const int k1 = (k + 1) % 4;
        const int ax = x1 + dirX[k], ay = y1 + dirY[k];
        const int bx = x1 + dirX[k1], by = y1 + dirY[k1];
        const int dx = ax + dirX[k1], dy = ay + dirY[k1];
        if (!ban_naka(ax, ay, 1) || !ban_naka(bx, by, 1) || !ban_naka(dx, dy, 1)) continue;
        if (dx != x2 || dy != y2) continue;
        const BanRec& a = Ban[ax][ay];
        const BanRec& b = Ban[bx][by];
        if (a.iro == col && b.iro == 0 && !sen_ue(bx, by, 1) && b.mawari_iroC[own] < 2) {
            if (strongStone(ax + dirX[k], ay + dirY[k], own)) {
                teX = bx;
                teY = by;
                if (utu_kanou(bx, by, teban)) return 1;
            }
        } else if (b.iro == col && a.iro == 0 && !sen_ue(ax, ay, 1) && a.mawari_iroC[own] < 2) {
            if (strongStone(bx + dirX[k1], by + dirY[k1], own)) {
                teX = ax;
                teY = ay;
                if (utu_kanou(ax, ay, teban)) return 1;
            }
        }
    }
    return 0;
}

int uttegaesi(int g) {
    const GrupRec& r = Grup[g];
    const int col = r.G_iro;
    if (r.G_aki > 2) return 0;
    const int lx[2] = {r.G_akiX[1], r.G_akiX[2]}, ly[2] = {r.G_akiY[1], r.G_akiY[2]};
    const BanRec& l1 = Ban[lx[0]][ly[0]];
    const BanRec& l2 = Ban[lx[1]][ly[1]];
    if (l1.grupNo != l2.grupNo || Grup[l1.grupNo].G_kazu != 2 || l1.aki != 1 || l2.aki != 1)
        return 0;
    for (int i = 0; i < 2; i++)
        for (int k = 0; k < 4; k++) {
            const BanRec& q = Ban[lx[i] + dirX[k]][ly[i] + dirY[k]];
            if (q.iro == col && q.grupNo != g) {
                teX = lx[i];
                teY = ly[i];
                if (utu_kanou(lx[i], ly[i], teban)) return 1;
            }
        }
    return 0;
}

int aki3_seme(int minKazu) {
    const int aite = 3 - teban;
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        const GrupRec& r = Grup[g];
        if (r.G_iro != aite || r.G_aki != 3 || r.G_mekazu >= 2 || Mure[r.G_mureNo].M_sikatu > 1 ||
            r.G_kazu < minKazu)
            continue;
        if (aki3_sub(g)) return 1;
    }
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
