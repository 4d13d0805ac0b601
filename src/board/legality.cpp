#include "board/legality.h"

namespace {

inline const BanRec& nb(int x, int y, int d) {
    return Ban[x + dirX[d]][y + dirY[d]];
}

} // namespace

namespace {

// kou_check past its first test: the retake would capture exactly the one
// stone that was just played.  Taking back a larger string (a snapback) is
// legal.
int kou_kakunin(int x, int y, int c, const KifuRec& r) {
    int stones = 0;
    bool lastMove = false;
    int seen[4], k = 0;
    for (int d = 0; d < 4; d++) {
        const BanRec& n = nb(x, y, d);
        if (n.iro != 3 - c || Grup[n.grupNo].G_aki != 1) continue;
        bool dup = false;
        for (int j = 0; j < k; j++) dup |= seen[j] == n.grupNo;
        if (dup) continue;
        seen[k++] = n.grupNo;
        stones += Grup[n.grupNo].G_kazu;
        lastMove |= x + dirX[d] == r.x && y + dirY[d] == r.y;
    }
    return stones == 1 && lastMove ? 1 : 0;
}

// Only a point where the last move took one stone can be a ko.
inline int kou_check_inline(int x, int y, int c) {
    // Always the real record, also while a test move is on the board.
    const KifuRec& r = *kifuPtr;
    if (r.toriKazu != 1 || r.iro != 3 - c || r.toriX[1] != x || r.toriY[1] != y) return 0;
    return kou_kakunin(x, y, c, r);
}

// Capture, or a side string of c with a liberty to spare.
inline int kakomi_ok(const BanRec& n, int c) {
    if (n.iro == 3 - c && Grup[n.grupNo].G_aki == 1) return 1;
    if (n.iro == c && Grup[n.grupNo].G_aki >= 2) return 1;
    return 0;
}

} // namespace

int utu_kanou_kakomi(int x, int y, int c) {
    if (kou_check_inline(x, y, c)) {
        kou_F = 1;
        return 0;
    }
    // The four sides at fixed offsets from the point's record.
    const BanRec* p = ban_ptr(x, y);
    return kakomi_ok(p[dirStep[0]], c) || kakomi_ok(p[dirStep[1]], c) ||
           kakomi_ok(p[dirStep[2]], c) || kakomi_ok(p[dirStep[3]], c);
}

int kou_check(int x, int y, int c) {
    return kou_check_inline(x, y, c);
}

int sumi_check(int x, int y) {
    return (x == 1 || x == banSize) && (y == 1 || y == banSize) ? 1 : 0;
}

int tonariG_kazu(int x, int y, int c) {
    // The region number of each side of colour c, else -1; then the distinct
    // numbers are counted without a branch.
    const BanRec* p = ban_ptr(x, y);
    int g[4];
    for (int d = 0; d < 4; d++) {
        const BanRec& n = p[dirStep[d]];
        g[d] = n.iro == c ? n.grupNo : -1;
    }
    return (g[0] >= 0) + ((g[1] >= 0) & (g[1] != g[0])) +
           ((g[2] >= 0) & (g[2] != g[0]) & (g[2] != g[1])) +
           ((g[3] >= 0) & (g[3] != g[0]) & (g[3] != g[1]) & (g[3] != g[2]));
}

int atari_ten(int x, int y, int c) {
    if (!utu_kanou(x, y, c)) return 1;
    if (Ban[x][y].aki > 1) return 0;
    for (int d = 0; d < 4; d++) {
        const BanRec& q = nb(x, y, d);
        if (q.iro == 3 - c && Grup[q.grupNo].G_aki == 1) return 0;
        if (q.iro == c && Grup[q.grupNo].G_aki >= 3) return 0;
    }
    return 1;
}

int aki_atari_kazu(int g) {
    const GrupRec& r = Grup[g];
    int n = 0;
    for (int i = 1; i <= r.G_aki; i++) n += atari_ten(r.G_akiX[i], r.G_akiY[i], 3 - r.G_iro);
    return n;
}

int tonari_tuyoi(int x, int y, int c, int minAki, int minZi, int minMe, int minKazu) {
    for (int d = 0; d < 4; d++) {
        const BanRec& q = nb(x, y, d);
        if (q.iro != c) continue;
        const GrupRec& r = Grup[q.grupNo];
        if (r.G_aki >= minAki && r.G_zikazu >= minZi && r.G_mekazu >= minMe && r.G_kazu >= minKazu)
            return 1;
    }
    return 0;
}

int atari_tonari(int x, int y, int c) {
    for (int d = 0; d < 4; d++) {
        const int ex = x + dirX[d], ey = y + dirY[d];
        if (Ban[ex][ey].iro != 0) continue;
        for (int e = 0; e < 4; e++) {
            const BanRec& q = nb(ex, ey, e);
            if (q.iro == c && Grup[q.grupNo].G_aki == 1) return 1;
        }
    }
    return 0;
}
