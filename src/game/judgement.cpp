// End-of-game judgement: dead stones are lifted and counted as prisoners,
// territory is assessed again and counted, and the result is painted.  After
// it the players may correct the dead stones string by string; every
// correction counts again.
#include "analysis/bunseki.h"
#include "analysis/influence.h"
#include "analysis/mure.h"
#include "analysis/territory.h"
#include "display/display.h"
#include "game/game.h"
#include <cstdio>
#include <cstring>

HanteiRec hantei;
i32 seiti_F = 0;

namespace {

// The work list of the region fill: every empty point at most once.
i32 nokoriX[BAN_DIM * BAN_DIM], nokoriY[BAN_DIM * BAN_DIM];
i8 mita[BAN_DIM][BAN_DIM];

// The empty region holding (x0, y0): its points into nokoriX/Y (returned
// count) and the colours of the stones beside it as bits (1 black, 2 white).
int aki_ryouiki(int x0, int y0, int* tonari) {
    int n = 0, i = 0;
    *tonari = 0;
    mita[x0][y0] = 1;
    nokoriX[n] = x0, nokoriY[n] = y0, n++;
    while (i < n) {
        const int x = nokoriX[i], y = nokoriY[i];
        i++;
        for (int d = 0; d < 4; d++) {
            const int nx = x + dirX[d], ny = y + dirY[d];
            const int c = Ban[nx][ny].iro;
            if (c == 1 || c == 2) *tonari |= c;
            if (c != 0 || mita[nx][ny]) continue;
            mita[nx][ny] = 1;
            nokoriX[n] = nx, nokoriY[n] = ny, n++;
        }
    }
    return n;
}

// Lifts (dead) or puts back (alive) the string that stood on (x, y) before
// the judgement, and moves its stones between the prisoners.
void sini_settei(int x, int y, int sini) {
    const int c = hantei.iro[x][y];
    if ((c != 1 && c != 2) || hantei.sini[x][y] == sini) return;
    const GrupRec& g = Grup[Ban[x][y].grupNo];
    for (int i = 1; i <= g.G_kazu; i++) {
        const int sx = g.G_isiX[i], sy = g.G_isiY[i];
        BanRec& b = Ban[sx][sy];
        hantei.sini[sx][sy] = static_cast<i8>(sini);
        b.ziHyouzi = 0;
        b.isiHyouzi = 0;
        b.zi = 0;
        if (sini) {
            b.iro = 0;
            b.G_rio = 0;
        } else {
            b.iro = static_cast<i8>(c);
            // A string the players call alive counts as alive.
            b.G_rio = hantei.rio[sx][sy] >= 5 ? 0 : hantei.rio[sx][sy];
        }
    }
    agehama[3 - c] += sini ? g.G_kazu : -g.G_kazu;
}

} // namespace

void zi_seiri() {
    std::memset(mita, 0, sizeof mita);
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            if (Ban[x][y].iro != 0) {
                Ban[x][y].zi = 0;
                continue;
            }
            if (mita[x][y]) continue;
            int tonari;
            const int n = aki_ryouiki(x, y, &tonari);
            if (tonari != 1 && tonari != 2) continue; // keeps the assessment
            for (int i = 0; i < n; i++) Ban[nokoriX[i]][nokoriY[i]].zi = static_cast<i8>(tonari);
        }
    ziKazu_set();
}

int hantei_tatteiru() {
    if (hantei_tesuu < 0 || hantei_tesuu != tesuu || hantei.banSize != banSize) return 0;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++)
            if (Ban[x][y].iro != (hantei.sini[x][y] ? 0 : hantei.iro[x][y])) return 0;
    return 1;
}

void hantei_keisan() {
    seiryoku_set(1);
    zi_set(1);
    zi_seiri();

    banBMPput();
    komasubeteput();
    const i32 mode = zihyouziMode;
    zihyouziMode = 11;
    hyouziOUT();
    zihyouziMode = mode;

    hyouka = (ziKazu[2] - agehama[1]) * 10 - ((ziKazu[1] - agehama[2]) * 10 - komi);
    hantei_hyouka = hyouka;
    // The result of the game, as the record writes it.
    const i32 m = hyouka < 0 ? -hyouka : hyouka;
    if (hyouka == 0)
        std::snprintf(kifuKekka, sizeof kifuKekka, "0");
    else
        std::snprintf(kifuKekka, sizeof kifuKekka, "%c+%d.%d", hyouka > 0 ? 'W' : 'B', m / 10,
                      m % 10);
    kifuKekka_tesuu = tesuu;
    hantei_F = 1;
    textout(teban);
    hantei_F = 0;
}

void syuukyoku_hantei() {
    // Judged again on the judged board: the marking stands, the count is
    // made again and comes out the same.
    if (hantei_tatteiru()) {
        hantei_keisan();
        return;
    }
    hantei.banSize = banSize;
    hantei.agehama[1] = agehama[1];
    hantei.agehama[2] = agehama[2];
    for (int x = 0; x < BAN_DIM; x++)
        for (int y = 0; y < BAN_DIM; y++) {
            hantei.iro[x][y] = Ban[x][y].iro;
            hantei.rio[x][y] = Ban[x][y].G_rio;
            hantei.sini[x][y] = 0;
        }

    agehama[1] += siniKazu[2];
    agehama[2] += siniKazu[1];
    siniKazu[1] = siniKazu[2] = 0;

    // Only the colours change: strings, clusters and the record keep
    // describing the position as it was before the lifting, which is what
    // lets the players put a string back.
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            BanRec& b = Ban[x][y];
            if (Mure[Grup[b.grupNo].G_mureNo].M_sikatu >= 5) {
                if (b.iro != 0) hantei.sini[x][y] = 1;
                b.iro = 0;
                b.ziHyouzi = 0;
                b.G_rio = 0;
            }
        }
    hantei_tesuu = tesuu;
    hantei_keisan();
}

int sini_kirikae(int x, int y) {
    if (!hantei_tatteiru() || x < 1 || x > banSize || y < 1 || y > banSize) return 0;
    const int c = hantei.iro[x][y];
    if (c != 1 && c != 2) return 0;
    sini_settei(x, y, !hantei.sini[x][y]);
    hantei_keisan();
    return 1;
}

int sini_mark_set(const i8 sini[BAN_DIM][BAN_DIM]) {
    if (!hantei_tatteiru()) return 0;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) sini_settei(x, y, sini[x][y] != 0);
    hantei_keisan();
    return 1;
}

int hantei_modosu() {
    if (!hantei_tatteiru()) return 0;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) sini_settei(x, y, 0);
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) Ban[x][y].G_rio = hantei.rio[x][y];
    agehama[1] = hantei.agehama[1];
    agehama[2] = hantei.agehama[2];
    hantei_tesuu = -1;
    kifuKekka[0] = 0;
    seiti_F = 0;
    return 1;
}

void seiti_click(long position) {
    const i32 tx = teX, ty = teY;
    if (click_ban(position)) {
        const int x = teX, y = teY;
        teX = tx, teY = ty;
        sini_kirikae(x, y);
    }
}
