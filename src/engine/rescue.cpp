#include "engine/rescue.h"
#include "analysis/mure.h"
#include "board/legality.h"
#include "engine/connection.h"
#include "engine/sakiyomi.h"

i32 kouhoX[KOUHO_MAX], kouhoY[KOUHO_MAX];
i32 kouhoKazu;

namespace {

// Room for the strings to rescue.
constexpr int SUKUI_MAX = 360;

int inList(const i32* list, int n, int g) {
    for (int i = 0; i < n; i++)
        if (list[i] == g) return 1;
    return 0;
}

} // namespace

int sisi_mawari(int minIsi) {
    kouhoKazu = 0;
    i32 list[SUKUI_MAX];
    int n = 0;
    // At most 181 strings of one colour fit on a 19-line board, so this part
    // of the list can never run out of room.
    for (int g = 1; g <= grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro != teban) continue;
        const MureRec& m = Mure[Grup[g].G_mureNo];
        if (m.M_isikazu >= minIsi && m.M_sikatu > 2 && m.M_sikatu < 10) list[n++] = g;
    }
    // The rest of each endangered cluster joins the list.
    const int found = n;
    for (int i = 0; i < found; i++) {
        const i32 mureNo = Grup[list[i]].G_mureNo;
        for (int g = 1; g <= grupMax && n < SUKUI_MAX; g++)
            if (grupValid[g] && Grup[g].G_mureNo == mureNo && !inList(list, n, g)) list[n++] = g;
    }
    kouho_atume(list, n, teban);
    if (kouhoKazu == 0) return 0;
    return kouho_hyouka(teban);
}

void kouho_tuika(int x, int y) {
    if (kouhoKazu >= KOUHO_LIMIT) return;
    for (int i = 1; i <= kouhoKazu; i++)
        if (kouhoX[i] == x && kouhoY[i] == y) return;
    kouhoKazu++;
    kouhoX[kouhoKazu] = x;
    kouhoY[kouhoKazu] = y;
}

void kouho_atume(const i32* list, int n, int colour) {
    // Cuts: kiri_ten makes its own test moves and leaves its point in teX, teY.
    for (int i = 0; i < n; i++) {
        const GrupRec& g = Grup[list[i]];
        if (g.G_kazu <= 1) continue;
        for (int j = 1; j <= g.G_kazu; j++)
            if (kiri_ten(g.G_isiX[j], g.G_isiY[j])) kouho_tuika(teX, teY);
    }
    // Gap connections, found the same way.
    for (int i = 0; i < n; i++)
        if (tunagi_g(list[i])) kouho_tuika(teX, teY);
    // Liberties in contact with the opponent.
    for (int i = 0; i < n; i++) {
        const GrupRec& g = Grup[list[i]];
        for (int j = 1; j <= g.G_aki; j++) {
            const int x = g.G_akiX[j], y = g.G_akiY[j];
            if (Ban[x][y].mawari_iroC[3 - g.G_iro] >= 1) kouho_tuika(x, y);
        }
    }
    // The liberties of the first neighbour no stronger than the string.
    for (int i = 0; i < n; i++) {
        const GrupRec& g = Grup[list[i]];
        int h = 0;
        for (int j = 1; j <= g.G_kazu && h == 0; j++)
            for (int k = 0; k < 4; k++) {
                const BanRec& q = Ban[g.G_isiX[j] + dirX[k]][g.G_isiY[j] + dirY[k]];
                if (q.iro == 3 - g.G_iro && Grup[q.grupNo].G_aki <= g.G_aki) {
                    h = q.grupNo;
                    break;
                }
            }
        if (h == 0) continue;
        const GrupRec& hg = Grup[h];
        for (int j = 1; j <= hg.G_aki; j++)
            if (utu_kanou(hg.G_akiX[j], hg.G_akiY[j], colour))
                kouho_tuika(hg.G_akiX[j], hg.G_akiY[j]);
    }
    // Knight's moves into open space; the point on the way must be empty,
    // which also keeps the knight's point on the board or its border.
    for (int i = 0; i < n; i++) {
        const GrupRec& g = Grup[list[i]];
        for (int j = 1; j <= g.G_kazu; j++) {
            const int sx = g.G_isiX[j], sy = g.G_isiY[j];
            for (int k = 0; k < 8; k++) {
                const int kx = sx + keimaX[k], ky = sy + keimaY[k];
                if (Ban[sx + dirX[k / 2]][sy + dirY[k / 2]].iro == 0 && utu_kanou(kx, ky, colour) &&
                    ban_naka(kx, ky, 2) && Ban[kx][ky].mawari_iroC[3 - colour] == 0)
                    kouho_tuika(kx, ky);
            }
        }
    }
    // One-point jumps over an empty point.
    for (int i = 0; i < n; i++) {
        const GrupRec& g = Grup[list[i]];
        for (int j = 1; j <= g.G_kazu; j++) {
            const int sx = g.G_isiX[j], sy = g.G_isiY[j];
            for (int k = 0; k < 4; k++) {
                const int jx = sx + 2 * dirX[k], jy = sy + 2 * dirY[k];
                if (Ban[sx + dirX[k]][sy + dirY[k]].iro == 0 && utu_kanou(jx, jy, colour))
                    kouho_tuika(jx, jy);
            }
        }
    }
    // Diagonals.
    for (int i = 0; i < n; i++) {
        const GrupRec& g = Grup[list[i]];
        for (int j = 1; j <= g.G_kazu; j++) {
            const int sx = g.G_isiX[j], sy = g.G_isiY[j];
            for (int k = 4; k < 8; k++)
                if (utu_kanou(sx + dirX[k], sy + dirY[k], colour))
                    kouho_tuika(sx + dirX[k], sy + dirY[k]);
        }
    }
}

int kouho_hyouka(int colour) {
    i32 best = hyouka;
    const i32 sini0 = siniKazu[colour];
    int chosen = 0;
    for (int i = 1; i <= kouhoKazu; i++) {
        const int x = kouhoX[i], y = kouhoY[i];
        // A lone first-line stone saves nothing; the board tells that before
        // any test move.
        if (sen_ue(x, y, 1) && Ban[x][y].yosumi_iroC4 == 0) continue;
        if (!tameshi_te(x, y, colour)) continue;
        if (!(yomi_sini[colour] < sini0)) continue;
        if (yomi_rio > 3) continue;
        // Only a clear gain over the best so far, more than three points.
        if (colour == 1 ? !(yomi_hyouka < best - 30) : !(yomi_hyouka > best + 30)) continue;
        best = yomi_hyouka;
        chosen = i;
    }
    if (chosen == 0) return 0;
    teX = kouhoX[chosen];
    teY = kouhoY[chosen];
    return 1;
}
