#include "engine/edge_lines.h"
#include "board/legality.h"
#include "engine/rule_points.h"
#include "engine/sakiyomi.h"

int nisen() {
    const int far = banSize - 1;
    for (int i = 2; i <= banSize - 1; i++) {
        if (wata(i, 2, 1, 0, 0, -1) || tobikomi(i, 2, 1, 0, 0, -1)) return 1;
        if (wata(i, far, 1, 0, 0, 1) || tobikomi(i, far, 1, 0, 0, 1)) return 1;
    }
    for (int i = 2; i <= banSize - 1; i++) {
        if (wata(2, i, 0, 1, -1, 0) || tobikomi(2, i, 0, 1, -1, 0)) return 1;
        if (wata(far, i, 0, 1, 1, 0) || tobikomi(far, i, 0, 1, 1, 0)) return 1;
    }
    return 0;
}

int wata(int px, int py, int dx, int dy, int ex, int ey) {
    const int own = teban, opp = 3 - teban;
    const int p1x = px + dx, p1y = py + dy;
    const int p2x = px + 2 * dx, p2y = py + 2 * dy;
    const int wx = p1x + ex, wy = p1y + ey;
    const BanRec &p = ban(px, py), &p1 = ban(p1x, p1y), &p2 = ban(p2x, p2y), &w = ban(wx, wy);
    if (p.iro != own || p2.iro != own || p1.iro != opp || w.iro != 0) return 0;
    if (grup(px, py).G_aki < 2 || grup(p1x, p1y).G_aki < 2 || grup(p2x, p2y).G_aki < 2) return 0;
    if (w.aki < 2) return 0;
    // Safe own stones around a dead opponent stone need no link.
    if (p.G_rio < 2 && p1.G_rio >= 5 && p2.G_rio < 2) return 0;
    if (p.G_rio >= 5 || p2.G_rio >= 5) return 0;
    // An opponent stone next to the first-line points beside W would cut
    // the link off.
    for (int k = 0; k < 4; k++) {
        const int nx = wx + dirX[k], ny = wy + dirY[k];
        if (sen_ue(nx, ny, 1) && ban(nx, ny).yosumi_iroC[opp] >= 1) return 0;
    }
    teX = wx;
    teY = wy;
    return utu_kanou(wx, wy, own);
}

int tobikomi(int px, int py, int dx, int dy, int ex, int ey) {
    const int own = teban, opp = 3 - teban;
    const int p1x = px + dx, p1y = py + dy;
    const int p2x = px + 2 * dx, p2y = py + 2 * dy;
    const BanRec &p = ban(px, py), &p1 = ban(p1x, p1y), &p2 = ban(p2x, p2y);
    if (p.iro != own || p.G_rio > 1 || grup(px, py).G_aki < 3) return 0;
    if (p1.iro != 0 || p2.iro != 0 || ban(p1x + ex, p1y + ey).iro != 0) return 0;
    if (p1.yosumi_iroC[opp] != 1 || p2.yosumi_iroC[opp] != 0 || p2.yosumi_iroC[own] != 0) return 0;
    teX = p2x;
    teY = p2y;
    if (p2x == 1 || p2y == 1 || p2x == banSize || p2y == banSize) return 0;
    return utu_kanou(p2x, p2y, own);
}

int issen() {
    const int far = banSize;
    for (int i = 2; i <= banSize - 1; i++) {
        if (issen_ten(i, 1, i, 2, 1, 0)) return 1;
        if (issen_ten(i, far, i, far - 1, 1, 0)) return 1;
        if (issen_ten(1, i, 2, i, 0, 1)) return 1;
        if (issen_ten(far, i, far - 1, i, 0, 1)) return 1;
    }
    return 0;
}

int issen_ten(int ax, int ay, int bx, int by, int dx, int dy) {
    const int own = teban, opp = 3 - teban;
    const BanRec &a = ban(ax, ay), &b = ban(bx, by);
    // Under an opponent stone that is healthy or holds territory.
    if (b.iro == opp && (b.G_rio < 2 || grup(bx, by).G_zikazu >= 2) && a.iro == 0) {
        for (int j = 0; j < 2; j++) {
            const int s = j == 0 ? -1 : 1;
            const BanRec& qj = ban(bx + s * dx, by + s * dy);
            if (qj.iro != own || qj.G_rio >= 5) continue;
            teX = ax;
            teY = ay;
            if (a.aki >= 1 && tameshi_te(ax, ay, own) && yomi_rio < 4) return 1; // 一線判断１
            const int rx = ax + s * dx, ry = ay + s * dy;
            teX = rx;
            teY = ry;
            if (tameshi_te(rx, ry, own) && yomi_rio < 4) return 1; // 一線判断２
        }
    }
    // Beside own stones, against a healthy opponent stone on the edge.
    if (b.iro == own && b.G_rio < 2 && a.iro == 0) {
        const BanRec &l = ban(ax - dx, ay - dy), &r = ban(ax + dx, ay + dy);
        if ((l.iro == opp && l.G_rio < 2) || (r.iro == opp && r.G_rio < 2)) {
            teX = ax;
            teY = ay;
            if (tameshi_te(ax, ay, own) && yomi_rio < 4) return 1; // 一線判断３
        }
    }
    return 0;
}
