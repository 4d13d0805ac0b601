#include "engine/extension.h"
#include "analysis/mure.h"
#include "board/legality.h"
#include "engine/sakiyomi.h"

namespace {

// The best offer of the current seme: its first-pass influence and point.
i32 semeBest;
int semeX, semeY;
int semeFound;

int ofG(int x, int y, int g) {
    return Ban[x][y].iro == Grup[g].G_iro && Ban[x][y].grupNo == g;
}

} // namespace

int seme() {
    semeBest = 0;
    semeFound = 0;
    for (int g = 1; g <= grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro != teban) continue;
        if (Mure[Grup[g].G_mureNo].M_sikatu >= 4) continue;
        // The test moves of naname_kouho rebuild the records the same way,
        // so the string's liberty list stays as it is.
        for (int i = 1; i <= Grup[g].G_aki; i++) {
            const int lx = Grup[g].G_akiX[i], ly = Grup[g].G_akiY[i];
            keima_kouho(lx, ly, g);
            tobi_kouho(lx, ly, g);
            naname_kouho(lx, ly, g);
            aki_kouho(lx, ly);
        }
    }
    if (!semeFound) return 0;
    teX = semeX;
    teY = semeY;
    return 1;
}

void seme_best(int x, int y) {
    const i32 v = Ban[x][y].sei_aki;
    // From best 0, black takes only white's influence and white only black's.
    const int better = teban == 1 ? v >= -9 && v > semeBest : v < 10 && v < semeBest;
    if (!better) return;
    semeBest = v;
    semeX = x;
    semeY = y;
    semeFound = 1;
}

void keima_kouho(int lx, int ly, int g) {
    const int col = Grup[g].G_iro;
    for (int k = 0; k < 4; k++) {
        const int nx = lx + dirX[k], ny = ly + dirY[k];
        if (!ofG(nx, ny, g)) continue;
        const int mx = lx + dirX[(k + 2) % 4], my = ly + dirY[(k + 2) % 4];
        const int side[2] = {(k + 1) % 4, (k + 3) % 4};
        for (int s = 0; s < 2; s++) {
            const int px = mx + dirX[side[s]], py = my + dirY[side[s]];
            if (utu_kanou(px, py, col) && !(sen_ue(px, py, 1) && sen_ue(nx, ny, 3)) &&
                Ban[px][py].aki == 4)
                seme_best(px, py);
        }
    }
}

void tobi_kouho(int lx, int ly, int g) {
    const int col = Grup[g].G_iro;
    if (Ban[lx][ly].yosumi_iroC[3 - col] != 0) return;
    for (int k = 0; k < 4; k++) {
        const int nx = lx + dirX[k], ny = ly + dirY[k];
        if (!ofG(nx, ny, g)) continue;
        const int px = lx + dirX[(k + 2) % 4], py = ly + dirY[(k + 2) % 4];
        const BanRec& p = Ban[px][py];
        if (!(sen_ue(px, py, 1) && ban_naka(nx, ny, 3)) && p.zi != col && p.mawari_iroC[col] == 0 &&
            utu_kanou(px, py, col) && p.aki >= 3)
            seme_best(px, py);
    }
}

void naname_kouho(int lx, int ly, int g) {
    const int own = teban;
    int sx = 0, sy = 0;
    for (int k = 0; k < 4; k++)
        if (ofG(lx + dirX[k], ly + dirY[k], g)) {
            sx = lx + dirX[k];
            sy = ly + dirY[k];
        }
    for (int k = 4; k < 8; k++) {
        const int px = sx + dirX[k], py = sy + dirY[k];
        const BanRec& p = Ban[px][py];
        if (utu_kanou(px, py, own) && p.yosumi_iroC[own] == 0 && p.aki >= 2 && p.zi != own &&
            tameshi_te(px, py, own) && yomi_rio <= 3)
            seme_best(px, py);
    }
}

void aki_kouho(int lx, int ly) {
    const int own = teban;
    const BanRec& p = Ban[lx][ly];
    if (p.mawari_iroC[3 - own] >= 1 && p.aki >= 2 && p.yosumi_iroC[own] < 2 &&
        utu_kanou(lx, ly, own))
        seme_best(lx, ly);
}
