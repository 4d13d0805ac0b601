#include "engine/connection.h"
#include "board/legality.h"
#include "engine/capture.h"
#include "engine/rule_points.h"
#include "engine/sakiyomi.h"

int pintugi() {
    for (int y = 2; y <= banSize - 1; y++)
        for (int x = 2; x <= banSize - 1; x++)
            if (pintugi_ten(x, y)) return 1;
    return 0;
}

int pintugi_ten(int x, int y) {
    const int own = teban, opp = 3 - teban;
    const BanRec& q = ban(x, y);
    for (int k = 0; k < 4; k++) {
        const int k1 = (k + 1) % 4;
        const int ax = x + dirX[k], ay = y + dirY[k];
        const int bx = x + dirX[k1], by = y + dirY[k1];
        const int dx = x + dirX[k] + dirX[k1], dy = y + dirY[k] + dirY[k1];
        if (q.iro != 0 || ban(ax, ay).iro != own || ban(bx, by).iro != own ||
            ban(dx, dy).iro != opp)
            continue;
        // Only a stone judged dead is worth the connection.
        if (!(ban(ax, ay).G_rio >= 5 || ban(bx, by).G_rio >= 5)) continue;
        if (grup(dx, dy).G_aki <= 1) continue;
        if (kakomare_ten(x, y, opp)) continue;
        // An own eye is never filled.
        if (q.yosumi_iroC[own] == 4) return 0;
        if (q.yosumi_iroC[own] == 3) {
            if (q.yosumi_iroC[opp] == 0) return 0;
            int pressed = 0;
            for (int d = 0; d < 4; d++) {
                const BanRec& n = ban(x + dirX[d], y + dirY[d]);
                if ((n.iro == own && Grup[n.grupNo].G_aki < 3) || n.G_rio >= 5) pressed = 1;
            }
            if (!pressed) return 0;
        }
        if (kaketugi(x, y)) return 1;
        teX = x;
        teY = y;
        if (q.mawari_iroC[own] < 5 && tameshi_te(x, y, own) && yomi_rio <= 1 && yomi_aki > 2)
            return 1;
    }
    return 0;
}

int kaketugi(int x, int y) {
    const int own = teban, opp = 3 - teban;
    const BanRec& q = ban(x, y);
    if (q.yosumi_iroC[opp] != 0 || q.aki >= 3) return 0;
    int weak = -1; // direction of the last own neighbour short of liberties
    for (int k = 0; k < 4; k++) {
        const BanRec& n = ban(x + dirX[k], y + dirY[k]);
        if (n.iro != own || Grup[n.grupNo].G_aki > 2) continue;
        weak = k;
        // A weak string the opponent cannot atari from any liberty needs no help.
        if (aki_atari_kazu(n.grupNo) == 0) return 0;
    }
    if (weak < 0) {
        for (int k = 0; k < 4; k++) {
            const int nx = x + dirX[k], ny = y + dirY[k];
            const BanRec& n = ban(nx, ny);
            if (n.iro == 0 && n.aki >= 1 && n.yosumi_iroC[opp] < 2) {
                teX = nx;
                teY = ny;
                if (tameshi_te(nx, ny, own) && yomi_rio < 2) return 1; // 欠け継ぎ
            }
        }
        return 0;
    }
    // 欠け継ぎ見方空き二: across the weak neighbour, on either side.
    const int side[2] = {(weak + 1) % 4, (weak + 3) % 4};
    for (int s = 0; s < 2; s++) {
        const int px = x + dirX[side[s]], py = y + dirY[side[s]];
        teX = px;
        teY = py;
        if (tameshi_te(px, py, own) && yomi_rio <= 1) return 1;
    }
    return 0;
}

int kiri() {
    for (int y = 2; y <= banSize - 1; y++)
        for (int x = 2; x <= banSize - 1; x++)
            if (ban(x, y).iro == teban && kiri_ten(x, y)) return 1;
    return 0;
}

int kiri_ten(int x, int y) {
    const int own = teban, opp = 3 - teban;
    if (grup(x, y).G_aki == 1) return 0;
    for (int k = 0; k < 4; k++) {
        const int k1 = (k + 1) % 4;
        const int ax = x + dirX[k], ay = y + dirY[k];
        const int bx = x + dirX[k1], by = y + dirY[k1];
        const int tx = x + dirX[k] + dirX[k1], ty = y + dirY[k] + dirY[k1];
        if (ban(ax, ay).iro != opp || ban(bx, by).iro != opp || ban(tx, ty).iro != 0) continue;
        teX = tx;
        teY = ty;
        // Both cut stones dead already, with few liberties, and S alive: no need.
        if (ban(ax, ay).G_rio >= 5 && ban(bx, by).G_rio >= 5 &&
            mure(ax, ay).M_aki + mure(bx, by).M_aki < 4 && ban(x, y).G_rio < 2)
            continue;
        if (!tameshi_te(tx, ty, own) || yomi_aki < 2) continue;
        // The cluster records read here are those of the position taken back.
        if (yomi_rio < 5 || yomi_zikazu >= 3 || yomi_Maki >= 4 ||
            mure(ax, ay).M_zikazu < yomi_Mzikazu || mure(bx, by).M_zikazu < yomi_Mzikazu)
            return 1;
    }
    return 0;
}

int tunagi() {
    for (int g = 1; g <= grupMax; g++)
        if (grupValid[g] && Grup[g].G_iro == teban && tunagi_g(g)) return 1;
    return 0;
}

int tunagi_g(int g) {
    const int col = Grup[g].G_iro;
    for (int i = 1; i <= Grup[g].G_kazu; i++) {
        const int sx = Grup[g].G_isiX[i], sy = Grup[g].G_isiY[i];
        for (int k = 0; k < 4; k++) {
            const int k1 = (k + 1) % 4;
            const int n1x = sx + dirX[k], n1y = sy + dirY[k];
            const BanRec& n1 = ban(n1x, n1y);
            // N1 empty first: beyond a border cell N2 would lie off the table.
            if (n1.iro != 0) continue;
            if (ban(sx + 2 * dirX[k], sy + 2 * dirY[k]).iro != col) continue;
            if (ban(n1x + dirX[k1], n1y + dirY[k1]).iro != 3 - col) continue;
            if (n1.mawari_iroC[col] >= 4 || n1.yosumi_iroC[col] >= 3) continue;
            teX = n1x;
            teY = n1y;
            if (tameshi_te(n1x, n1y, teban) && yomi_rio < 3) return 1;
        }
    }
    return 0;
}
