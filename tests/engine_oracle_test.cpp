// A second reading of the computer player's rules and of the board
// predicates they ask, written apart from src/engine/ and src/board/ on the
// same look-ahead and analysis, and played against them over seeded games:
// every test move with the teX/teY it was made under, every ladder question
// with its answer, and every chosen move with the random state after it must
// come in the same order from both.
#include "analysis/mure.h"
#include "board/ban.h"
#include "board/legality.h"
#include "play/move.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/sakiyomi.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/session.h"
#include "tactics/ladder.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace oracle {

int own() {
    return teban;
}
int opp() {
    return 3 - teban;
}
BanRec& B(int x, int y) {
    return Ban[x][y];
}
GrupRec& G(int x, int y) {
    return Grup[Ban[x][y].grupNo];
}
int Maki(int x, int y) {
    return Mure[G(x, y).G_mureNo].M_aki;
}
int tt(int x, int y, int c) {
    return tameshi_te(static_cast<i8>(x), static_cast<i8>(y), static_cast<i8>(c));
}
void te(int x, int y) {
    teX = x;
    teY = y;
}
bool isStr(int x, int y, int c) {
    return B(x, y).iro == c;
}

i32 F[GRUP_MAX + 1];

// The board predicates, read again.
int ban_naka(int x, int y, int m) {
    return m <= x && x <= banSize - (m - 1) && m <= y && y <= banSize - (m - 1);
}
int sen_ue(int x, int y, int m) {
    return x == m || y == m || x == banSize - (m - 1) || y == banSize - (m - 1);
}
int kou_check(int x, int y, int c) {
    const KifuRec& r = *kifuPtr;
    if (!(r.toriKazu == 1 && r.iro == 3 - c && r.toriX[1] == x && r.toriY[1] == y)) return 0;
    int stones = 0, seen[4], n = 0;
    bool last = false;
    for (int k = 0; k < 4; k++) {
        const int qx = x + dirX[k], qy = y + dirY[k];
        const BanRec& q = Ban[qx][qy];
        if (q.iro != 3 - c || Grup[q.grupNo].G_aki != 1) continue;
        bool dup = false;
        for (int j = 0; j < n; j++) dup = dup || seen[j] == q.grupNo;
        if (dup) continue;
        seen[n++] = q.grupNo;
        stones += Grup[q.grupNo].G_kazu;
        if (qx == r.x && qy == r.y) last = true;
    }
    return stones == 1 && last;
}
int utu_kanou(int x, int y, int c) {
    kou_F = 0;
    if (!ban_naka(x, y, 1)) return 0;
    if (Ban[x][y].iro != 0) return 0;
    if (Ban[x][y].aki != 0) return 1;
    if (kou_check(x, y, c)) {
        kou_F = 1;
        return 0;
    }
    for (int k = 0; k < 4; k++) {
        const BanRec& q = Ban[x + dirX[k]][y + dirY[k]];
        if (q.iro == 3 - c && Grup[q.grupNo].G_aki == 1) return 1;
        if (q.iro == c && Grup[q.grupNo].G_aki >= 2) return 1;
    }
    return 0;
}
int atari_ten(int x, int y, int c) {
    if (!utu_kanou(x, y, c)) return 1;
    if (Ban[x][y].aki > 1) return 0;
    for (int k = 0; k < 4; k++) {
        const BanRec& q = Ban[x + dirX[k]][y + dirY[k]];
        if (q.iro == 3 - c && Grup[q.grupNo].G_aki == 1) return 0;
        if (q.iro == c && Grup[q.grupNo].G_aki >= 3) return 0;
    }
    return 1;
}
int aki_atari_kazu(int g) {
    int n = 0;
    for (int i = 1; i <= Grup[g].G_aki; i++)
        n += atari_ten(Grup[g].G_akiX[i], Grup[g].G_akiY[i], 3 - Grup[g].G_iro);
    return n;
}
int tonariG_kazu(int x, int y, int c) {
    int seen[4], n = 0;
    for (int k = 0; k < 4; k++) {
        const BanRec& q = Ban[x + dirX[k]][y + dirY[k]];
        if (q.iro != c) continue;
        bool dup = false;
        for (int j = 0; j < n; j++) dup = dup || seen[j] == q.grupNo;
        if (!dup) seen[n++] = q.grupNo;
    }
    return n;
}
int atari_tonari(int x, int y, int c) {
    for (int k = 0; k < 4; k++) {
        const int ex = x + dirX[k], ey = y + dirY[k];
        if (Ban[ex][ey].iro != 0) continue;
        for (int j = 0; j < 4; j++) {
            const BanRec& q = Ban[ex + dirX[j]][ey + dirY[j]];
            if (q.iro == c && Grup[q.grupNo].G_aki == 1) return 1;
        }
    }
    return 0;
}

// Atari and capture: 相手生き取り, アキ二つ攻め, ゲタ, ウッテガエシ, アキ三つ攻.
int kakomare(int x, int y, int c) {
    int n = 0;
    for (int k = 0; k < 4; k++) {
        const BanRec& q = B(x + dirX[k], y + dirY[k]);
        if (q.iro == 0 && q.aki == 3 && q.yosumi_iroC[3 - c] >= 1 && q.yosumi_iroC[c] == 0) n++;
    }
    return n >= 2;
}

int ikitori_g(int g) {
    if (F[g]) return 0;
    F[g] = 1;
    const int px = Grup[g].G_akiX[1], py = Grup[g].G_akiY[1];
    te(px, py);
    const int col = Grup[g].G_iro;
    if (!utu_kanou(px, py, col)) return 0;
    if (!utu_kanou(px, py, 3 - col)) return 0;
    if (Grup[g].G_kazu == 1 && B(px, py).aki <= 1 && B(px, py).yosumi_iroC[3 - col] == 0) {
        int seen[4], n = 0;
        for (int k = 0; k < 4; k++) {
            const BanRec& q = B(px + dirX[k], py + dirY[k]);
            if (q.iro != col || q.grupNo == g) continue;
            bool dup = false;
            for (int j = 0; j < n; j++) dup = dup || seen[j] == q.grupNo;
            if (!dup) seen[n++] = q.grupNo;
        }
        if (n == 1) return 0;
    }
    if (!tt(px, py, col)) return 0;
    if (!(yomi_rio <= 4)) return 0;
    return 1;
}

int ikitori(int minKazu) {
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        if (Grup[g].G_aki == 1 && Grup[g].G_iro == opp() && Grup[g].G_kazu >= minKazu)
            if (ikitori_g(g)) return 1;
    }
    return 0;
}

int geta(int g) {
    const int col = Grup[g].G_iro, o = 3 - col;
    const int l1x = Grup[g].G_akiX[1], l1y = Grup[g].G_akiY[1];
    const int l2x = Grup[g].G_akiX[2], l2y = Grup[g].G_akiY[2];
    if (!(B(l1x, l1y).aki <= 2 && B(l1x, l1y).yosumi_iroC[col] == 1)) return 0;
    if (!(B(l2x, l2y).aki <= 2 && B(l2x, l2y).yosumi_iroC[col] == 1)) return 0;
    for (int k = 0; k < 4; k++) {
        const int k1 = (k + 1) % 4;
        const int ax = l1x + dirX[k], ay = l1y + dirY[k];
        const int bx = l1x + dirX[k1], by = l1y + dirY[k1];
        const int dx = l1x + dirX[k] + dirX[k1], dy = l1y + dirY[k] + dirY[k1];
        if (!ban_naka(ax, ay, 1) || !ban_naka(bx, by, 1) || !ban_naka(dx, dy, 1)) continue;
        if (!(dx == l2x && dy == l2y)) continue;
        if (B(ax, ay).iro == col && B(bx, by).iro == 0 && !sen_ue(bx, by, 1) &&
            B(bx, by).mawari_iroC[o] < 2) {
            const int tx = ax + dirX[k], ty = ay + dirY[k];
            if (B(tx, ty).iro == o && G(tx, ty).G_aki > 2) {
                te(bx, by);
                if (utu_kanou(bx, by, teban)) return 1;
            }
        } else if (B(bx, by).iro == col && B(ax, ay).iro == 0 && !sen_ue(ax, ay, 1) &&
                   B(ax, ay).mawari_iroC[o] < 2) {
            const int tx = bx + dirX[k1], ty = by + dirY[k1];
            if (B(tx, ty).iro == o && G(tx, ty).G_aki > 2) {
                te(ax, ay);
                if (utu_kanou(ax, ay, teban)) return 1;
            }
        }
    }
    return 0;
}

int uttegaesi(int g) {
    const int col = Grup[g].G_iro;
    if (Grup[g].G_aki > 2) return 0;
    const int lx[2] = {Grup[g].G_akiX[1], Grup[g].G_akiX[2]};
    const int ly[2] = {Grup[g].G_akiY[1], Grup[g].G_akiY[2]};
    if (B(lx[0], ly[0]).grupNo != B(lx[1], ly[1]).grupNo) return 0;
    if (G(lx[0], ly[0]).G_kazu != 2) return 0;
    if (B(lx[0], ly[0]).aki != 1 || B(lx[1], ly[1]).aki != 1) return 0;
    for (int i = 0; i < 2; i++)
        for (int k = 0; k < 4; k++) {
            const BanRec& q = B(lx[i] + dirX[k], ly[i] + dirY[k]);
            if (q.iro == col && q.grupNo != g) {
                te(lx[i], ly[i]);
                if (utu_kanou(lx[i], ly[i], teban)) return 1;
            }
        }
    return 0;
}

int aki2_seme(int minKazu) {
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro != opp() || Grup[g].G_aki != 2 ||
            Grup[g].G_kazu < minKazu)
            continue;
        for (int i = 1; i <= 2; i++) {
            const int px = Grup[g].G_akiX[i], py = Grup[g].G_akiY[i];
            if (tt(px, py, own()) && yomi_rio < 4) {
                te(px, py);
                return 1;
            }
        }
        if (geta(g)) return 1;
        if (uttegaesi(g)) return 1;
    }
    return 0;
}

int aki3_g(int g) {
    const int col = Grup[g].G_iro, o = 3 - col;
    if (Irome[Grup[g].G_iromeNo[o]].irome_F[o]) return 0;
    int s1 = 0, s2 = 0;
    for (int i = 1; i <= Grup[g].G_aki; i++) {
        const int px = Grup[g].G_akiX[i], py = Grup[g].G_akiY[i];
        if (atari_ten(px, py, o)) s1++;
        for (int k = 0; k < 4; k++) {
            const BanRec& q = B(px + dirX[k], py + dirY[k]);
            if (q.iro == col && q.grupNo != g && Grup[q.grupNo].G_aki >= 3) s2++;
        }
    }
    if (s1 >= 2 || s2 >= 2) return 0;
    for (int pass = 1; pass <= 2; pass++)
        for (int i = 1; i <= Grup[g].G_aki; i++) {
            const int px = Grup[g].G_akiX[i], py = Grup[g].G_akiY[i];
            bool q8 = false;
            for (int k = 0; k < 8; k++) {
                const BanRec& q = B(px + dirX[k], py + dirY[k]);
                if (pass == 1 && q.iro == col && q.grupNo != g) q8 = true;
                if (pass == 2 && q.iro == o && Grup[q.grupNo].G_aki >= 2) q8 = true;
            }
            if (!q8) continue;
            te(px, py);
            if (kakomare(px, py, o)) continue;
            if (!(B(px, py).yosumi_iroC[o] < 2)) continue;
            if (atari_tonari(px, py, o)) continue;
            if (pass == 2 && !(B(px, py).mawari_iroC[o] < 4)) continue;
            if (!tt(px, py, o)) continue;
            if (yomi_rio < 2 || yomi_aki >= 3) return 1;
        }
    return 0;
}

int aki3_seme(int minKazu) {
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        const GrupRec& r = Grup[g];
        if (r.G_iro == opp() && r.G_aki == 3 && r.G_mekazu < 2 && Mure[r.G_mureNo].M_sikatu <= 1 &&
            r.G_kazu >= minKazu)
            if (aki3_g(g)) return 1;
    }
    return 0;
}

// Second and first line: わたり, 飛び込み, 一線判断.
int wata(int px, int py, int dx, int dy, int ex, int ey) {
    const int p1x = px + dx, p1y = py + dy, p2x = px + 2 * dx, p2y = py + 2 * dy;
    const int wx = p1x + ex, wy = p1y + ey;
    if (!(B(px, py).iro == own() && B(p2x, p2y).iro == own() && B(p1x, p1y).iro == opp() &&
          B(wx, wy).iro == 0))
        return 0;
    if (!(G(px, py).G_aki >= 2 && G(p1x, p1y).G_aki >= 2 && G(p2x, p2y).G_aki >= 2)) return 0;
    if (!(B(wx, wy).aki >= 2)) return 0;
    if (B(px, py).G_rio < 2 && B(p1x, p1y).G_rio >= 5 && B(p2x, p2y).G_rio < 2) return 0;
    if (B(px, py).G_rio >= 5 || B(p2x, p2y).G_rio >= 5) return 0;
    for (int k = 0; k < 4; k++) {
        const int nx = wx + dirX[k], ny = wy + dirY[k];
        if (sen_ue(nx, ny, 1) && B(nx, ny).yosumi_iroC[opp()] >= 1) return 0;
    }
    te(wx, wy);
    return utu_kanou(wx, wy, own()) ? 1 : 0;
}

int tobikomi(int px, int py, int dx, int dy, int ex, int ey) {
    const int p1x = px + dx, p1y = py + dy, p2x = px + 2 * dx, p2y = py + 2 * dy;
    if (!(B(px, py).iro == own() && B(px, py).G_rio <= 1 && G(px, py).G_aki >= 3)) return 0;
    if (!(B(p1x, p1y).iro == 0 && B(p2x, p2y).iro == 0 && B(p1x + ex, p1y + ey).iro == 0)) return 0;
    if (!(B(p1x, p1y).yosumi_iroC[opp()] == 1)) return 0;
    if (!(B(p2x, p2y).yosumi_iroC[opp()] == 0 && B(p2x, p2y).yosumi_iroC[own()] == 0)) return 0;
    te(p2x, p2y);
    if (p2x == 1 || p2y == 1 || p2x == banSize || p2y == banSize) return 0;
    return utu_kanou(p2x, p2y, own()) ? 1 : 0;
}

int nisen() {
    const int n = banSize;
    for (int i = 2; i <= n - 1; i++) {
        if (wata(i, 2, 1, 0, 0, -1)) return 1;
        if (tobikomi(i, 2, 1, 0, 0, -1)) return 1;
        if (wata(i, n - 1, 1, 0, 0, 1)) return 1;
        if (tobikomi(i, n - 1, 1, 0, 0, 1)) return 1;
    }
    for (int i = 2; i <= n - 1; i++) {
        if (wata(2, i, 0, 1, -1, 0)) return 1;
        if (tobikomi(2, i, 0, 1, -1, 0)) return 1;
        if (wata(n - 1, i, 0, 1, 1, 0)) return 1;
        if (tobikomi(n - 1, i, 0, 1, 1, 0)) return 1;
    }
    return 0;
}

int issen_ten(int ax, int ay, int bx, int by, int dx, int dy) {
    if (B(bx, by).iro == opp() && (B(bx, by).G_rio < 2 || G(bx, by).G_zikazu >= 2) &&
        B(ax, ay).iro == 0) {
        for (int j = 1; j <= 2; j++) {
            const int s = j == 1 ? -1 : 1;
            const int qx = bx + s * dx, qy = by + s * dy, rx = ax + s * dx, ry = ay + s * dy;
            if (!(B(qx, qy).iro == own() && B(qx, qy).G_rio < 5)) continue;
            te(ax, ay);
            if (B(ax, ay).aki >= 1 && tt(ax, ay, own()) && yomi_rio < 4) return 1;
            te(rx, ry);
            if (tt(rx, ry, own()) && yomi_rio < 4) return 1;
        }
    }
    if (B(bx, by).iro == own() && B(bx, by).G_rio < 2 && B(ax, ay).iro == 0) {
        const BanRec& l = B(ax - dx, ay - dy);
        const BanRec& r = B(ax + dx, ay + dy);
        if ((l.iro == opp() && l.G_rio < 2) || (r.iro == opp() && r.G_rio < 2)) {
            te(ax, ay);
            if (tt(ax, ay, own()) && yomi_rio < 4) return 1;
        }
    }
    return 0;
}

int issen() {
    const int n = banSize;
    for (int i = 2; i <= n - 1; i++) {
        if (issen_ten(i, 1, i, 2, 1, 0)) return 1;
        if (issen_ten(i, n, i, n - 1, 1, 0)) return 1;
        if (issen_ten(1, i, 2, i, 0, 1)) return 1;
        if (issen_ten(n, i, n - 1, i, 0, 1)) return 1;
    }
    return 0;
}

// Contact: 出, 出二, つきだし, つっこみ, おさえ, まがり, のび.
bool oppStr(int x, int y) {
    return B(x, y).iro == opp();
}

int deru() {
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro != own()) continue;
        for (int i = 1; i <= Grup[g].G_aki; i++) {
            const int lx = Grup[g].G_akiX[i], ly = Grup[g].G_akiY[i];
            for (int k = 0; k < 4; k++) {
                const int sx = lx + dirX[k], sy = ly + dirY[k];
                if (B(sx, sy).grupNo != g || B(sx, sy).iro != own()) continue;
                const int k1 = (k + 1) % 4, k2 = (k + 2) % 4, k3 = (k + 3) % 4;
                const int ax = lx + dirX[k1], ay = ly + dirY[k1];
                const int rx = lx + dirX[k3], ry = ly + dirY[k3];
                const int bx = lx + dirX[k2], by = ly + dirY[k2];
                const int fx = sx + dirX[k1], fy = sy + dirY[k1];
                const int ex = sx + dirX[k3], ey = sy + dirY[k3];
                const int gx = bx + dirX[k1], gy = by + dirY[k1];
                const int hx = bx + dirX[k3], hy = by + dirY[k3];
                const int aki = B(lx, ly).aki;
                auto pair = [&](int x1, int y1, int x2, int y2) {
                    return oppStr(x1, y1) && oppStr(x2, y2) &&
                           (Maki(x1, y1) >= 3 || Maki(x2, y2) >= 3);
                };
                bool ok = false;
                if ((pair(ax, ay, hx, hy) || pair(rx, ry, gx, gy)) && aki >= 2 &&
                    tt(lx, ly, own()) && yomi_rio < 4)
                    ok = true;
                if (!ok && (pair(fx, fy, rx, ry) || pair(ex, ey, ax, ay)) &&
                    (aki >= 2 || (aki == 1 && sen_ue(lx, ly, 1))) && tt(lx, ly, own()) &&
                    yomi_rio < 4)
                    ok = true;
                if (!ok && B(ax, ay).iro == opp() && B(rx, ry).iro == opp() &&
                    B(ax, ay).grupNo != B(rx, ry).grupNo && aki >= 1 && tt(lx, ly, own()) &&
                    yomi_rio < 4)
                    ok = true;
                if (!ok && B(fx, fy).iro == opp() && G(fx, fy).G_aki >= 2 &&
                    B(ex, ey).iro == opp() && G(ex, ey).G_aki >= 2 && aki >= 1 &&
                    !(aki == 1 && B(lx, ly).yosumi_iroC[opp()] < 1) && tt(lx, ly, own()) &&
                    yomi_rio < 4)
                    ok = true;
                if (!ok && aki == 0 && B(lx, ly).yosumi_iroC[own()] == 1 &&
                    B(lx, ly).yosumi_iroC[opp()] == 3 && tonariG_kazu(lx, ly, opp()) == 3 &&
                    tt(lx, ly, own()) && yomi_rio < 4)
                    ok = true;
                if (ok) {
                    te(lx, ly);
                    return 1;
                }
            }
        }
    }
    return 0;
}

int osae(int variant) {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            if (B(x, y).iro != own() || G(x, y).G_aki < 3) continue;
            for (int k = 0; k < 4; k++) {
                const int nx = x + dirX[k], ny = y + dirY[k];
                if (B(nx, ny).iro != opp() || G(nx, ny).G_aki < 3) continue;
                for (int s = 0; s < 2; s++) {
                    const int kk = s == 0 ? (k + 3) % 4 : (k + 1) % 4;
                    const int px = nx + dirX[kk], py = ny + dirY[kk];
                    te(px, py);
                    const BanRec& p = B(px, py);
                    if (p.iro != 0 || sen_ue(px, py, 1)) continue;
                    bool wide = false;
                    for (int d = 0; d < 4; d++)
                        if (B(px + dirX[d], py + dirY[d]).aki >= 3) wide = true;
                    if (!wide) continue;
                    if (!(p.yosumi_iroC[own()] < 3 || p.mawari_iroC[own()] < 3)) continue;
                    bool shape = false;
                    if (variant == 1) {
                        for (int d = 0; d < 4; d++) {
                            const int qx = px + dirX[d], qy = py + dirY[d];
                            if (B(qx, qy).iro == own() && G(x, y).G_zikazu >= 1 &&
                                G(qx, qy).G_zikazu >= 1 && p.aki >= 2 && p.mawari_iroC[own()] <= 3)
                                shape = true;
                        }
                    } else {
                        if (p.yosumi_iroC[own()] < 2 && p.mawari_iroC[opp()] == 1)
                            shape = true;
                        else if (sen_ue(px, py, 2) && ban_naka(px, py, 2) &&
                                 p.yosumi_iroC[opp()] == 1 && p.mawari_iroC[own()] < 4)
                            shape = true;
                    }
                    if (!shape) continue;
                    if (!tt(px, py, own())) continue;
                    if (yomi_Maki >= 4 && yomi_Mzikazu >= 3) return 1;
                }
            }
        }
    return 0;
}

int magari() {
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro != own() || Grup[g].G_aki < 3) continue;
        for (int i = 1; i <= Grup[g].G_aki; i++) {
            const int px = Grup[g].G_akiX[i], py = Grup[g].G_akiY[i];
            if (B(px, py).aki < 1) continue;
            te(px, py);
            bool strong = false;
            for (int k = 0; k < 4; k++) {
                const int qx = px + dirX[k], qy = py + dirY[k];
                if (B(qx, qy).iro == opp() && G(qx, qy).G_aki >= 3 && G(qx, qy).G_kazu >= 1)
                    strong = true;
            }
            if (strong && tt(px, py, own()) && yomi_Maki >= 4) return 1;
        }
    }
    return 0;
}

int nobi() {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            if (B(x, y).iro != own() || B(x, y).G_rio > 1) continue;
            for (int k = 0; k < 4; k++) {
                const int nx = x + dirX[k], ny = y + dirY[k];
                if (B(nx, ny).iro != 0) continue;
                const int v = B(nx, ny).seiryoku;
                if (own() == 1 && !(v > 0)) continue;
                if (own() == 2 && !(v < 0)) continue;
                te(nx, ny);
                if (B(nx, ny).aki >= 2 && tt(nx, ny, own()) && yomi_rio <= 1) return 1;
            }
        }
    return 0;
}

// Connections and cuts: ピンツギ, 欠け継ぎ, 切り１, ツナギ.
int kaketugi(int x, int y) {
    if (B(x, y).yosumi_iroC[opp()] >= 1 || B(x, y).aki >= 3) return 0;
    int last = -1;
    bool hopeless = false;
    for (int k = 0; k < 4; k++) {
        const BanRec& n = B(x + dirX[k], y + dirY[k]);
        if (n.iro == own() && Grup[n.grupNo].G_aki <= 2) {
            last = k;
            if (aki_atari_kazu(n.grupNo) == 0) hopeless = true;
        }
    }
    if (hopeless) return 0;
    if (last < 0) {
        for (int k = 0; k < 4; k++) {
            const int nx = x + dirX[k], ny = y + dirY[k];
            if (B(nx, ny).iro == 0 && B(nx, ny).aki >= 1 && B(nx, ny).yosumi_iroC[opp()] < 2) {
                te(nx, ny);
                if (tt(nx, ny, own()) && yomi_rio < 2) return 1;
            }
        }
        return 0;
    }
    for (int s = 0; s < 2; s++) {
        const int kk = s == 0 ? (last + 1) % 4 : (last + 3) % 4;
        const int px = x + dirX[kk], py = y + dirY[kk];
        te(px, py);
        if (tt(px, py, own()) && yomi_rio <= 1) return 1;
    }
    return 0;
}

int pintugi_ten(int x, int y) {
    for (int k = 0; k < 4; k++) {
        const int k1 = (k + 1) % 4;
        const int ax = x + dirX[k], ay = y + dirY[k], bx = x + dirX[k1], by = y + dirY[k1];
        const int dx = x + dirX[k] + dirX[k1], dy = y + dirY[k] + dirY[k1];
        if (!(B(x, y).iro == 0 && B(ax, ay).iro == own() && B(bx, by).iro == own() &&
              B(dx, dy).iro == opp()))
            continue;
        if (!((B(ax, ay).G_rio >= 5 || B(bx, by).G_rio >= 5) && G(dx, dy).G_aki > 1 &&
              !kakomare(x, y, opp())))
            continue;
        if (B(x, y).yosumi_iroC[own()] == 4) return 0;
        if (B(x, y).yosumi_iroC[own()] == 3) {
            if (B(x, y).yosumi_iroC[opp()] == 0) return 0;
            bool some = false;
            for (int d = 0; d < 4; d++) {
                const int qx = x + dirX[d], qy = y + dirY[d];
                if ((B(qx, qy).iro == own() && G(qx, qy).G_aki < 3) || B(qx, qy).G_rio >= 5)
                    some = true;
            }
            if (!some) return 0;
        }
        if (kaketugi(x, y)) return 1;
        te(x, y);
        if (B(x, y).mawari_iroC[own()] < 5 && tt(x, y, own()) && yomi_rio <= 1 && yomi_aki > 2)
            return 1;
    }
    return 0;
}

int pintugi() {
    for (int y = 2; y <= banSize - 1; y++)
        for (int x = 2; x <= banSize - 1; x++)
            if (pintugi_ten(x, y)) return 1;
    return 0;
}

int kiri_ten(int x, int y) {
    if (G(x, y).G_aki == 1) return 0;
    for (int k = 0; k < 4; k++) {
        const int k1 = (k + 1) % 4;
        const int ax = x + dirX[k], ay = y + dirY[k], bx = x + dirX[k1], by = y + dirY[k1];
        const int tx = x + dirX[k] + dirX[k1], ty = y + dirY[k] + dirY[k1];
        if (!(B(ax, ay).iro == opp() && B(bx, by).iro == opp() && B(tx, ty).iro == 0)) continue;
        te(tx, ty);
        if (B(ax, ay).G_rio >= 5 && B(bx, by).G_rio >= 5 && Maki(ax, ay) + Maki(bx, by) < 4 &&
            B(x, y).G_rio < 2)
            continue;
        if (!tt(tx, ty, own())) continue;
        if (!(yomi_aki >= 2)) continue;
        const int za = Mure[G(ax, ay).G_mureNo].M_zikazu, zb = Mure[G(bx, by).G_mureNo].M_zikazu;
        if (yomi_rio < 5 || yomi_zikazu >= 3 || yomi_Maki >= 4 || za < yomi_Mzikazu ||
            zb < yomi_Mzikazu)
            return 1;
    }
    return 0;
}

int kiri() {
    for (int y = 2; y <= banSize - 1; y++)
        for (int x = 2; x <= banSize - 1; x++)
            if (B(x, y).iro == own() && kiri_ten(x, y)) return 1;
    return 0;
}

int tunagi_g(int g) {
    const int col = Grup[g].G_iro;
    for (int i = 1; i <= Grup[g].G_kazu; i++) {
        const int sx = Grup[g].G_isiX[i], sy = Grup[g].G_isiY[i];
        for (int k = 0; k < 4; k++) {
            const int k1 = (k + 1) % 4;
            const int n1x = sx + dirX[k], n1y = sy + dirY[k];
            if (B(n1x, n1y).iro != 0) continue;
            const int n2x = sx + 2 * dirX[k], n2y = sy + 2 * dirY[k];
            const int tx = n1x + dirX[k1], ty = n1y + dirY[k1];
            if (B(n2x, n2y).iro != col || B(tx, ty).iro != 3 - col) continue;
            if (!(B(n1x, n1y).mawari_iroC[col] < 4 && B(n1x, n1y).yosumi_iroC[col] < 3)) continue;
            te(n1x, n1y);
            if (tt(n1x, n1y, own()) && yomi_rio < 3) return 1;
        }
    }
    return 0;
}

int tunagi() {
    for (int g = 1; g < grupMax; g++)
        if (grupValid[g] && Grup[g].G_iro == own() && tunagi_g(g)) return 1;
    return 0;
}

// Rescue of endangered groups: 死石の周り判断１.
i32 kx[501], ky[501], kn;
void tuika(int x, int y) {
    if (kn >= 300) return;
    for (int i = 1; i <= kn; i++)
        if (kx[i] == x && ky[i] == y) return;
    kn++;
    kx[kn] = x;
    ky[kn] = y;
}

void atume(const std::vector<int>& L, int colour) {
    for (int g : L)
        if (Grup[g].G_kazu > 1)
            for (int j = 1; j <= Grup[g].G_kazu; j++)
                if (kiri_ten(Grup[g].G_isiX[j], Grup[g].G_isiY[j])) tuika(teX, teY);
    for (int g : L)
        if (tunagi_g(g)) tuika(teX, teY);
    for (int g : L)
        for (int j = 1; j <= Grup[g].G_aki; j++) {
            const int x = Grup[g].G_akiX[j], y = Grup[g].G_akiY[j];
            if (B(x, y).mawari_iroC[3 - Grup[g].G_iro] >= 1) tuika(x, y);
        }
    for (int g : L) {
        int h = 0;
        for (int j = 1; j <= Grup[g].G_kazu && !h; j++)
            for (int k = 0; k < 4 && !h; k++) {
                const BanRec& q = B(Grup[g].G_isiX[j] + dirX[k], Grup[g].G_isiY[j] + dirY[k]);
                if (q.iro == 3 - Grup[g].G_iro && Grup[q.grupNo].G_aki <= Grup[g].G_aki)
                    h = q.grupNo;
            }
        if (!h) continue;
        for (int j = 1; j <= Grup[h].G_aki; j++)
            if (utu_kanou(Grup[h].G_akiX[j], Grup[h].G_akiY[j], colour))
                tuika(Grup[h].G_akiX[j], Grup[h].G_akiY[j]);
    }
    for (int g : L)
        for (int j = 1; j <= Grup[g].G_kazu; j++) {
            const int sx = Grup[g].G_isiX[j], sy = Grup[g].G_isiY[j];
            for (int k = 0; k < 8; k++) {
                const int x = sx + keimaX[k], y = sy + keimaY[k];
                if (B(sx + dirX[k / 2], sy + dirY[k / 2]).iro != 0) continue;
                if (!utu_kanou(x, y, colour)) continue;
                if (!ban_naka(x, y, 2)) continue;
                if (B(x, y).mawari_iroC[3 - colour] != 0) continue;
                tuika(x, y);
            }
        }
    for (int g : L)
        for (int j = 1; j <= Grup[g].G_kazu; j++) {
            const int sx = Grup[g].G_isiX[j], sy = Grup[g].G_isiY[j];
            for (int k = 0; k < 4; k++)
                if (B(sx + dirX[k], sy + dirY[k]).iro == 0 &&
                    utu_kanou(sx + 2 * dirX[k], sy + 2 * dirY[k], colour))
                    tuika(sx + 2 * dirX[k], sy + 2 * dirY[k]);
        }
    for (int g : L)
        for (int j = 1; j <= Grup[g].G_kazu; j++) {
            const int sx = Grup[g].G_isiX[j], sy = Grup[g].G_isiY[j];
            for (int k = 4; k <= 7; k++)
                if (utu_kanou(sx + dirX[k], sy + dirY[k], colour))
                    tuika(sx + dirX[k], sy + dirY[k]);
        }
}

int hyouka_(int colour) {
    i32 best = hyouka;
    const i32 sini0 = siniKazu[colour];
    int cx = 0, cy = 0;
    bool any = false;
    for (int i = 1; i <= kn; i++) {
        const int x = kx[i], y = ky[i];
        if (sen_ue(x, y, 1) && B(x, y).yosumi_iroC[1] + B(x, y).yosumi_iroC[2] == 0) continue;
        if (!tt(x, y, colour)) continue;
        if (!(yomi_sini[colour] < sini0)) continue;
        if (yomi_rio > 3) continue;
        const bool acc = colour == 1 ? yomi_hyouka < best - 30 : yomi_hyouka > best + 30;
        if (!acc) continue;
        best = yomi_hyouka;
        cx = x, cy = y, any = true;
    }
    if (!any) return 0;
    te(cx, cy);
    return 1;
}

int sisi_mawari(int minIsi) {
    kn = 0;
    std::vector<int> L;
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro != own()) continue;
        const MureRec& m = Mure[Grup[g].G_mureNo];
        if (m.M_isikazu >= minIsi && m.M_sikatu > 2 && m.M_sikatu < 10) L.push_back(g);
    }
    const size_t found = L.size();
    for (size_t i = 0; i < found; i++)
        for (int g = 1; g < grupMax; g++) {
            if (!grupValid[g] || Grup[g].G_mureNo != Grup[L[i]].G_mureNo) continue;
            bool in = false;
            for (int h : L) in = in || h == g;
            if (!in && L.size() < 360) L.push_back(g);
        }
    atume(L, own());
    if (kn == 0) return 0;
    return hyouka_(own());
}

// Opening, influence, extension, neutral points: 星, 勢力判定(辺), 攻め, ダメ判定一.
int hosi() {
    for (int v = 0; v < 4; v++) {
        const int hx = hosiX[v], hy = hosiY[v];
        const int r = (random_next() & 1);
        int px, py;
        if (v == 0)
            px = r == 0 ? hx : hx - 1, py = r == 0 ? hy - 1 : hy;
        else if (v == 1)
            px = r == 0 ? hx : hx + 1, py = r == 0 ? hy - 1 : hy;
        else if (v == 2)
            px = r == 0 ? hx : hx - 1, py = r == 0 ? hy + 1 : hy;
        else
            px = r == 0 ? hx : hx + 1, py = r == 0 ? hy + 1 : hy;
        te(px, py);
        if (B(px, py).mawari_iroC8 == 0 && tt(px, py, own()) && yomi_rio < 5) return 1;
    }
    return 0;
}

int seiryoku_sen(int m) {
    i32 best = own() == 1 ? -10 : 10;
    bool any = false;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            if (!sen_ue(x, y, m)) continue;
            const BanRec& p = B(x, y);
            if (!(p.iro == 0 && !sen_ue(x, y, 1) && p.aki >= 3 && p.mawari_iroC8 < 3)) continue;
            const i32 v = p.seiryoku;
            if (own() == 1 && !(best < v && v < 50)) continue;
            if (own() == 2 && !(-50 < v && v < best)) continue;
            if (playerLevel[teban] == 1) {
                if (!tt(x, y, own())) continue;
                if (!(yomi_rio <= 3 || yomi_Mzikazu >= 5)) continue;
            } else if (p.mawari_iroC8 != 0) {
                continue;
            }
            te(x, y);
            best = v;
            any = true;
        }
    return any;
}

int seiryoku_hen() {
    if (seiryoku_sen(3)) return 1;
    if (seiryoku_sen(4)) return 1;
    if (banSize >= 13 && seiryoku_sen(5)) return 1;
    if (banSize >= 19 && seiryoku_sen(6)) return 1;
    if (banSize >= 19 && seiryoku_sen(7)) return 1;
    return 0;
}

i32 sbest;
int sx_, sy_;
bool sany;
void seme_best(int x, int y) {
    const i32 v = B(x, y).sei_aki;
    if (teban == 1 ? (v >= -9 && v > sbest) : (v < 10 && v < sbest)) {
        sbest = v;
        sx_ = x, sy_ = y, sany = true;
    }
}
bool ofg(int x, int y, int g) {
    return B(x, y).iro != 0 && B(x, y).iro != 3 && B(x, y).grupNo == g;
}
void keima_kouho(int lx, int ly, int g) {
    const int col = Grup[g].G_iro;
    for (int k = 0; k < 4; k++) {
        const int nx = lx + dirX[k], ny = ly + dirY[k];
        if (!ofg(nx, ny, g)) continue;
        const int mx = lx + dirX[(k + 2) % 4], my = ly + dirY[(k + 2) % 4];
        for (int s = 0; s < 2; s++) {
            const int kk = s == 0 ? (k + 1) % 4 : (k + 3) % 4;
            const int px = mx + dirX[kk], py = my + dirY[kk];
            if (!utu_kanou(px, py, col)) continue;
            if (sen_ue(px, py, 1) && sen_ue(nx, ny, 3)) continue;
            if (B(px, py).aki != 4) continue;
            seme_best(px, py);
        }
    }
}
void tobi_kouho(int lx, int ly, int g) {
    const int col = Grup[g].G_iro;
    if (B(lx, ly).yosumi_iroC[3 - col] != 0) return;
    for (int k = 0; k < 4; k++) {
        const int nx = lx + dirX[k], ny = ly + dirY[k];
        if (!ofg(nx, ny, g)) continue;
        const int px = lx + dirX[(k + 2) % 4], py = ly + dirY[(k + 2) % 4];
        if (sen_ue(px, py, 1) && ban_naka(nx, ny, 3)) continue;
        if (!utu_kanou(px, py, col)) continue; // the board reads below need a board point
        if (B(px, py).zi == col) continue;
        if (B(px, py).mawari_iroC[col] != 0) continue;
        if (B(px, py).aki < 3) continue;
        seme_best(px, py);
    }
}
void naname_kouho(int lx, int ly, int g) {
    int sx = 0, sy = 0;
    for (int k = 0; k < 4; k++)
        if (ofg(lx + dirX[k], ly + dirY[k], g)) sx = lx + dirX[k], sy = ly + dirY[k];
    for (int k = 4; k <= 7; k++) {
        const int px = sx + dirX[k], py = sy + dirY[k];
        if (!utu_kanou(px, py, own())) continue;
        if (B(px, py).yosumi_iroC[own()] != 0 || B(px, py).aki < 2 || B(px, py).zi == own())
            continue;
        if (tt(px, py, own()) && yomi_rio <= 3) seme_best(px, py);
    }
}
void aki_kouho(int lx, int ly) {
    const BanRec& p = B(lx, ly);
    if (p.mawari_iroC[opp()] >= 1 && p.aki >= 2 && p.yosumi_iroC[own()] < 2 &&
        utu_kanou(lx, ly, own()))
        seme_best(lx, ly);
}
int seme() {
    sbest = 0;
    sany = false;
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro != own()) continue;
        if (!(Mure[Grup[g].G_mureNo].M_sikatu < 4)) continue;
        for (int i = 1; i <= Grup[g].G_aki; i++) {
            const int lx = Grup[g].G_akiX[i], ly = Grup[g].G_akiY[i];
            keima_kouho(lx, ly, g);
            tobi_kouho(lx, ly, g);
            naname_kouho(lx, ly, g);
            aki_kouho(lx, ly);
        }
    }
    if (!sany) return 0;
    te(sx_, sy_);
    return 1;
}

int dame_ten(int t, int f) {
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) {
            if (B(x, y).dame != 1) continue;
            if (f == 1) {
                bool z = false;
                for (int k = 0; k < 4; k++) {
                    const BanRec& q = B(x + dirX[k], y + dirY[k]);
                    if (q.iro == 0 && q.zi == own()) z = true;
                }
                if (!z) continue;
            }
            int e = 0;
            for (int k = 0; k < 8; k++) e += B(x + dirX[k], y + dirY[k]).iro == 0;
            if (e < t) continue;
            te(x, y);
            const i32 h0 = hyouka;
            if (!tt(x, y, own())) continue;
            if (!(yomi_aki >= 2)) continue;
            if (own() == 1 ? yomi_hyouka <= h0 : yomi_hyouka >= h0) return 1;
        }
    return 0;
}

int dame_hantei() {
    for (int f = 1; f >= 0; f--)
        for (int t = 5; t >= 0; t--)
            if (dame_ten(t, f)) return 1;
    return 0;
}

int te_kime() {
    for (int g = 1; g <= grupMax; g++) F[g] = 0;
    const int lv = playerLevel[teban];
    if (lv != 3 && sisi_mawari(1)) return 1;
    if (ikitori(1)) return 1;
    if (lv == 1 && aki2_seme(1)) return 1;
    if (lv == 1 && aki3_seme(1)) return 1;
    if (nisen()) return 1;
    if (issen()) return 1;
    if (deru()) return 1;
    if (osae(1)) return 1;
    if (osae(0)) return 1;
    if (pintugi()) return 1;
    if (kiri()) return 1;
    if (magari()) return 1;
    if (hosi()) return 1;
    if (seiryoku_hen()) return 1;
    if (seme()) return 1;
    if (tunagi()) return 1;
    if (lv == 3 && sisi_mawari(1)) return 1;
    if (nobi()) return 1;
    if (dame_hantei()) return 1;
    return 0;
}

} // namespace oracle

namespace {

std::vector<std::string> trace;
std::vector<std::string> diagrams;

void testMoveSeen(i8 x, i8 y, i8 c) {
    trace.push_back("test " + std::to_string(x) + "," + std::to_string(y) + " c" +
                    std::to_string(c) + " te " + std::to_string(teX) + "," + std::to_string(teY));
}
void ladderSeen(i8 tx, i8 ty, i8 x, i8 y, i8 c, int kekka) {
    trace.push_back("ladder " + std::to_string(tx) + "," + std::to_string(ty) + " at " +
                    std::to_string(x) + "," + std::to_string(y) + " c" + std::to_string(c) +
                    " -> " + std::to_string(kekka));
}

// One seeded game, the moves chosen by one of the two readings; the trace
// of everything observable, and a diagram before every choice.
std::vector<std::string> playGame(bool useOracle, int size, int lv1, int lv2, int opening,
                                  int moves, unsigned seed, std::vector<std::string>& boards) {
    trace.clear();
    boards.clear();
    headless_reset();
    reset_session();
    empty_board(size);
    gameMode = 0;
    komi = 55;
    playerLevel[1] = lv1;
    playerLevel[2] = lv2;
    random_state = seed;
    std::mt19937 rng(seed);
    teban = 1;
    for (int m = 0; m < moves; m++) {
        int x = 0, y = 0;
        if (m >= opening) {
            boards.push_back(board_diagram());
            trace.push_back("move " + std::to_string(m) + " teban " + std::to_string(teban));
            const int chose = useOracle ? oracle::te_kime() : te_kime();
            trace.push_back("chose " + std::to_string(chose) + " " + std::to_string(teX) + "," +
                            std::to_string(teY) + " rnd " + std::to_string(random_state));
            if (chose) x = teX, y = teY;
        }
        if (x == 0 || !utu_kanou(x, y, teban)) randomPoint(rng, teban, x, y);
        kou_F = 0;
        teX = x;
        teY = y;
        te_utu(x, y, teban);
        teban = 3 - teban;
    }
    return trace;
}

TEST(EngineOracle, TheRulesAgreeWithASecondReadingMoveByMove) {
    struct Case {
        int size, lv1, lv2, games, opening, moves;
    } cases[] = {
        {9, 1, 2, 4, 4, 90},   {9, 3, 1, 4, 4, 90},   {9, 2, 3, 3, 2, 90},   {13, 1, 3, 2, 6, 140},
        {13, 2, 1, 2, 6, 140}, {19, 1, 2, 1, 8, 200}, {19, 3, 3, 1, 8, 200},
    };
    sakiyomi_hook = testMoveSeen;
    sityou_hook = ladderSeen;
    long events = 0;
    for (const Case& k : cases)
        for (int g = 0; g < k.games; g++) {
            const unsigned seed =
                static_cast<unsigned>(7000 + 100 * k.size + 10 * k.lv1 + k.lv2 + g);
            std::vector<std::string> b1, b2;
            const std::vector<std::string> a =
                playGame(false, k.size, k.lv1, k.lv2, k.opening, k.moves, seed, b1);
            const std::vector<std::string> o =
                playGame(true, k.size, k.lv1, k.lv2, k.opening, k.moves, seed, b2);
            events += static_cast<long>(a.size());
            size_t i = 0, move = 0;
            while (i < a.size() && i < o.size() && a[i] == o[i]) {
                if (a[i].rfind("move ", 0) == 0) move++;
                i++;
            }
            if (i < a.size() || i < o.size()) {
                std::string ctx;
                for (size_t j = i >= 6 ? i - 6 : 0; j < i; j++) ctx += "  " + a[j] + "\n";
                ADD_FAILURE() << k.size << " lines, levels " << k.lv1 << "/" << k.lv2 << ", seed "
                              << seed << ": first difference at event " << i << "\n"
                              << ctx << "code:   " << (i < a.size() ? a[i] : "(end)") << "\n"
                              << "oracle: " << (i < o.size() ? o[i] : "(end)") << "\n"
                              << (move >= 1 && move - 1 < b1.size() ? b1[move - 1] : "");
            }
        }
    sakiyomi_hook = nullptr;
    sityou_hook = nullptr;
    EXPECT_GT(events, 1000);
}

} // namespace
