#include "analysis/connections.h"
#include "board/legality.h"

i32 renrakuGkazu[GRUP_MAX];
i32 renrakuGNo[GRUP_MAX][GRUP_MAX];
i8 deaiKazu[GRUP_MAX];
i32 renrakuOver_F;

namespace {

// The local frame of a liberty N = S + f of stone S in direction d: f is the
// step out, s1 and s2 the perpendicular steps in the order of the diagonal
// table (entries d + 4 and d + 5).
struct Frame {
    int fx, fy;
    int sx[3], sy[3]; // index 1 and 2
};

inline Frame frame(int d) {
    Frame w;
    w.fx = dirX[d];
    w.fy = dirY[d];
    for (int k = 1; k <= 2; k++) {
        w.sx[k] = dirX[d + 3 + k] - w.fx;
        w.sy[k] = dirY[d + 3 + k] - w.fy;
    }
    return w;
}

inline const BanRec& at(int x, int y) {
    return Ban[x][y];
}
inline int libs(int g) {
    return Grup[g].G_aki;
}
inline bool oFree4(int x, int y, int o) {
    return Ban[x][y].yosumi_iroC[o] == 0;
}
inline bool oFree8(int x, int y, int o) {
    return Ban[x][y].mawari_iroC[o] == 0;
}

void append(int g, int h) {
    if (renrakuGkazu[g] >= GRUP_MAX - 1) {
        renrakuOver_F = 1;
        return;
    }
    renrakuGNo[g][++renrakuGkazu[g]] = h;
}

bool listed(int g, int h) {
    for (int i = 1; i <= renrakuGkazu[g]; i++)
        if (renrakuGNo[g][i] == h) return true;
    return false;
}

} // namespace

int renraku_sinki(int h, int g) {
    return !listed(g, h) && !listed(h, g) ? 1 : 0;
}

int renraku_set(int c, int g) {
    renrakuGkazu[g] = 0;
    const GrupRec& s = Grup[g];
    if (s.G_aki == 1) return 0;
    for (int i = 0; i <= grupMax; i++) deaiKazu[i] = 0;
    const int o = 3 - c;
    for (int i = 1; i <= s.G_kazu; i++) {
        const int sx = s.G_isiX[i], sy = s.G_isiY[i];
        for (int d = 0; d < 4; d++) {
            const int qx = sx + dirX[d], qy = sy + dirY[d];
            if (at(qx, qy).iro == 0)
                aki_renraku(sx, sy, qx, qy, d, g);
            else if (at(qx, qy).iro == o)
                tori_renraku(at(qx, qy).grupNo, g);
        }
    }
    return renrakuGkazu[g];
}

void tori_renraku(int T, int g) {
    const GrupRec& t = Grup[T];
    if (t.G_aki >= 2) return;
    for (int i = 1; i <= t.G_aiteGkazu; i++)
        if (libs(t.G_aiteGNo[i]) == 1) return;
    // Every ladder read here leaves its answer in the ladder reader's cache,
    // which later reads may use: read them all, in this order, as they come.
    for (int i = 1; i <= t.G_aki; i++)
        if (!kiken_ten(t.G_akiX[i], t.G_akiY[i], t.G_iro)) return;
    for (int i = 1; i <= t.G_aiteGkazu; i++) {
        const int h = t.G_aiteGNo[i];
        if (h != T && renraku_sinki(h, g)) append(g, h);
    }
}

void aki_renraku(int sx, int sy, int nx, int ny, int d, int g) {
    const int c = Grup[g].G_iro, o = 3 - c;
    ikken_renraku(sx, sy, d, g);
    if (ban_naka(sx, sy, 2) && libs(g) >= 3) {
        keima_renraku(sx, sy, d, 1, g);
        keima_renraku(sx, sy, d, 2, g);
    }
    if (oFree8(nx, ny, o)) {
        niken_renraku(sx, sy, d, g);
        ogeima_renraku(sx, sy, d, g);
    }
    // A point where three own strings already meet and the one opponent
    // stone there is safe needs no diagonal link of its own.
    const BanRec& n = at(nx, ny);
    bool settled = n.aki == 0 && n.yosumi_iroC[c] == 3 && n.yosumi_iroC[o] == 1 &&
                   tonariG_kazu(nx, ny, c) == 3;
    for (int k = 0; k < 4 && settled; k++) {
        const BanRec& q = at(nx + dirX[k], ny + dirY[k]);
        if (q.iro == o && libs(q.grupNo) == 2) settled = false;
        if (q.iro == c && q.grupNo != g && listed(g, q.grupNo)) settled = false;
    }
    if (!settled) {
        kosumi_renraku(sx, sy, d, g);
        kosumi_sityou(sx, sy, d, g);
    }
}

int tobi_aite(int x, int y, int g) {
    if (!ban_naka(x, y, 1)) return 0;
    const BanRec& p = at(x, y);
    const int c = Grup[g].G_iro;
    if (p.iro != c) return 0;
    const int h = p.grupNo;
    return libs(h) >= 2 && h != g && renraku_sinki(h, g) ? 1 : 0;
}

void ikken_renraku(int sx, int sy, int d, int g) {
    const int c = Grup[g].G_iro, o = 3 - c;
    const Frame w = frame(d);
    const int nx = sx + w.fx, ny = sy + w.fy;
    const int px = sx + 2 * w.fx, py = sy + 2 * w.fy;
    if (at(nx, ny).yosumi_iroC[c] >= 3 || !tobi_aite(px, py, g)) return;
    const int h = at(px, py).grupNo;
    if (oFree4(nx, ny, o) && !sen_ue(nx, ny, 2) && libs(g) + libs(h) >= 4) append(g, h);
    if (libs(g) >= 4 && libs(h) >= 3 && sen_ue(px, py, 2) && sen_ue(sx, sy, 2) &&
        sen_ue(nx, ny, 2)) {
        for (int k = 0; k < 4; k++) {
            const int qx = nx + dirX[k], qy = ny + dirY[k];
            if (at(qx, qy).iro == 0 && sen_ue(qx, qy, 1) && oFree4(qx, qy, o)) append(g, h);
        }
    }
    if (++deaiKazu[h] == 2) append(g, h);
}

void keima_renraku(int sx, int sy, int d, int k, int g) {
    const int c = Grup[g].G_iro, o = 3 - c;
    const Frame w = frame(d);
    const int kx = sx + keimaX[2 * d + k - 1], ky = sy + keimaY[2 * d + k - 1];
    if (!ban_naka(kx, ky, 1) || at(kx, ky).iro != c) return;
    const int h = at(kx, ky).grupNo;
    if (libs(h) < 3 || h == g) return;
    const int nx = sx + w.fx, ny = sy + w.fy;
    const int px = nx + w.fx, py = ny + w.fy;
    const int dx = nx + w.sx[k], dy = ny + w.sy[k];
    bool linked = false;
    // (a) a knight's move along the first line
    if (sen_ue(nx, ny, 1) && libs(g) >= 4 && libs(h) >= 4 && oFree4(nx, ny, o)) linked = true;
    // (b) on the second line, with room underneath
    if (!linked && sen_ue(nx, ny, 2) && oFree4(nx, ny, o)) {
        for (int j = 0; j < 4 && !linked; j++) {
            const int qx = nx + dirX[j], qy = ny + dirY[j];
            if (!ban_naka(qx, qy, 1) || !sen_ue(qx, qy, 2)) continue;
            bool strong = false;
            for (int e = 0; e < 4; e++) {
                const BanRec& r = at(qx + dirX[e], qy + dirY[e]);
                if (r.iro == o && libs(r.grupNo) >= 3) strong = true;
            }
            if (!strong) linked = true;
        }
    }
    // (c) an open knight's move
    if (!linked && libs(h) >= 4 && libs(g) >= 4 && at(px, py).iro == 0 && at(dx, dy).iro == 0 &&
        oFree8(dx, dy, o) &&
        (sen_ue(dx, dy, 2) || (oFree4(dx, dy, o) && oFree4(sx, sy, o) && oFree8(nx, ny, o))))
        linked = true;
    if (linked && renraku_sinki(h, g)) append(g, h);
}

void niken_renraku(int sx, int sy, int d, int g) {
    const int c = Grup[g].G_iro, o = 3 - c;
    const Frame w = frame(d);
    const int px = sx + 2 * w.fx, py = sy + 2 * w.fy;
    const int qx = sx + 3 * w.fx, qy = sy + 3 * w.fy;
    if (!ban_naka(qx, qy, 1)) return;
    if (at(px, py).iro != 0 || !oFree8(px, py, o) || at(qx, qy).iro != c) return;
    if (!oFree4(sx, sy, o) || !oFree4(qx, qy, o)) return;
    const int h = at(qx, qy).grupNo;
    if (Grup[h].G_zikazu > 3 && h != g && renraku_sinki(h, g)) append(g, h);
}

void ogeima_renraku(int sx, int sy, int d, int g) {
    const int c = Grup[g].G_iro, o = 3 - c;
    const Frame w = frame(d);
    const int px = sx + 2 * w.fx, py = sy + 2 * w.fy;
    // P2 empty means P2 is on the board, so P3 is at worst on the border ring.
    if (at(px, py).iro != 0 || at(px + w.fx, py + w.fy).iro == o) return;
    for (int k = 1; k <= 2; k++) {
        const int ox = sx + ogeimaX[2 * d + k - 1], oy = sy + ogeimaY[2 * d + k - 1];
        if (!ban_naka(ox, oy, 1)) continue;
        const int dx = sx + w.fx + w.sx[k], dy = sy + w.fy + w.sy[k];
        const int kx = sx + keimaX[2 * d + k - 1], ky = sy + keimaY[2 * d + k - 1];
        if (at(dx, dy).iro != 0 || at(kx, ky).iro != 0 || at(ox, oy).iro != c) continue;
        if (!oFree8(kx, ky, o)) continue;
        const int h = at(ox, oy).grupNo;
        if (libs(h) >= 4 && libs(g) >= 4 && h != g && renraku_sinki(h, g)) append(g, h);
    }
}

int naname_aite(int x, int y, int g) {
    if (!ban_naka(x, y, 1)) return 0;
    const BanRec& p = at(x, y);
    const int h = p.grupNo;
    return h != g && p.iro == Grup[g].G_iro && libs(h) >= 2 ? 1 : 0;
}

void kosumi_renraku(int sx, int sy, int d, int g) {
    const int o = 3 - Grup[g].G_iro;
    const Frame w = frame(d);
    const int nx = sx + w.fx, ny = sy + w.fy;
    for (int k = 1; k <= 2; k++) {
        const int dx = nx + w.sx[k], dy = ny + w.sy[k];
        if (!naname_aite(dx, dy, g)) continue;
        const int h = at(dx, dy).grupNo;
        if (!renraku_sinki(h, g)) continue;
        deaiKazu[h]++;
        if (deaiKazu[h] >= 2 || sen_ue(nx, ny, 1)) {
            append(g, h);
            return;
        }
        const int cx = sx + w.sx[k], cy = sy + w.sy[k];
        if (at(cx, cy).iro != 0 && kiken_ten(nx, ny, o)) append(g, h);
    }
}

void kosumi_sityou(int sx, int sy, int d, int g) {
    const int c = Grup[g].G_iro;
    const Frame w = frame(d);
    const int nx = sx + w.fx, ny = sy + w.fy;
    for (int k = 1; k <= 2; k++) {
        const int dx = nx + w.sx[k], dy = ny + w.sy[k];
        if (!ban_naka(dx, dy, 1)) continue;
        const BanRec& p = at(dx, dy);
        const int h = p.grupNo;
        if (h == g || p.iro != c || libs(h) < 2 || !renraku_sinki(h, g)) continue;
        if (sityou_check(nx, ny, c)) append(g, h);
    }
}

int sityou_check(int x, int y, int c) {
    const int o = 3 - c;
    if (tonari_aki_ika(x, y, 2, c)) return 0;
    if (jisatu_ten(x, y, o)) return 1;
    int dx = 0, dy = 0;
    if (at(x - 1, y).iro == 0)
        dx = -1;
    else if (at(x + 1, y).iro == 0)
        dx = 1;
    if (at(x, y - 1).iro == 0)
        dy = -1;
    else if (at(x, y + 1).iro == 0)
        dy = 1;
    if (dx == 0 || dy == 0) return 0;
    int px = x + dx, py = y + dy;
    for (;;) {
        int r = sityou_ten(px, py, c);
        if (r != 2) return r;
        px += dx;
        if (px < 1 || px > banSize) return 1;
        r = sityou_ten(px, py, c);
        if (r != 2) return r;
        py += dy;
        if (py < 1 || py > banSize) return 1;
    }
}

int sityou_ten(int x, int y, int c) {
    const int o = 3 - c;
    if (at(x, y).iro != 0) return 2;
    if (jisatu_ten(x, y, o)) return 1;
    bool own = false;
    for (int d = 0; d < 4; d++) {
        const int qx = x + dirX[d], qy = y + dirY[d];
        if (!ban_naka(qx, qy, 1)) continue;
        const BanRec& q = at(qx, qy);
        if (q.iro == o && libs(q.grupNo) >= 3) return 0;
        if (q.iro == c && libs(q.grupNo) >= 3) own = true;
    }
    return own ? 1 : 2;
}
