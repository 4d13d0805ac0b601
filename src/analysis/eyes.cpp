#include "analysis/eyes.h"
#include "board/legality.h"

i32 meninaruTen_C[GRUP_MAX];

namespace {

inline GrupRec& grupAt(int x, int y) {
    return Grup[Ban[x][y].grupNo];
}

// Where a merged eye-region number went (itself while it is current).
i32 iromeLink[GRUP_MAX];

int iromeFind(int n) {
    while (iromeLink[n] != n) {
        iromeLink[n] = iromeLink[iromeLink[n]];
        n = iromeLink[n];
    }
    return n;
}

// Eye regions already judged in the current scan of irome_F_set.
i8 judged[GRUP_MAX];

bool inList(const i32* list, int n, int v) {
    for (int i = 1; i <= n; i++)
        if (list[i] == v) return true;
    return false;
}

} // namespace

void irome_set() {
    iromeNo_set(1);
    irome_kazu_set(1);
    iromeNo_set(2);
    irome_kazu_set(2);
    irome_F_set(1);
    irome_F_set(2);
}

void iromeNo_set(int c) {
    // Renumbering "every region carrying the old number" is kept as a link
    // from the old number to the new one and resolved at the end: the same
    // numbers, without a pass over all regions at every merge.
    for (int g = 1; g <= grupMax; g++) Grup[g].G_iromeNo[c] = 0;
    int n = 0;
    for (int g = 1; g <= grupMax; g++) {
        if (!grupValid[g]) continue;
        GrupRec& s = Grup[g];
        if (s.G_iro == c) {
            for (int i = 1; i <= s.G_akiGkazu; i++) {
                GrupRec& e = Grup[s.G_akiGNo[i]];
                if (e.G_iromeNo[c] == 0) {
                    e.G_iromeNo[c] = ++n;
                    iromeLink[n] = n;
                }
            }
        } else if (s.G_iro == 3 - c) {
            const int no = ++n;
            iromeLink[no] = no;
            s.G_iromeNo[c] = no;
            for (int i = 1; i <= s.G_akiGkazu; i++) {
                GrupRec& e = Grup[s.G_akiGNo[i]];
                if (e.G_iromeNo[c] == 0) {
                    e.G_iromeNo[c] = no;
                } else {
                    const int old = iromeFind(e.G_iromeNo[c]);
                    if (old != no) iromeLink[old] = no;
                }
            }
        }
    }
    for (int g = 1; g <= grupMax; g++)
        if (Grup[g].G_iromeNo[c] != 0) Grup[g].G_iromeNo[c] = iromeFind(Grup[g].G_iromeNo[c]);
}

void irome_kazu_set(int c) {
    for (int r = 0; r <= grupMax; r++) Irome[r].irome_kazu[c] = 0;
    for (int g = 1; g <= grupMax; g++)
        if (grupValid[g]) Irome[Grup[g].G_iromeNo[c]].irome_kazu[c] += Grup[g].G_kazu;
}

void irome_F_set(int c) {
    // A region without an empty point is never judged; clearing keeps it from
    // showing a verdict of an earlier position.
    for (int r = 0; r <= grupMax; r++) {
        Irome[r].irome_F[c] = 0;
        judged[r] = 0;
    }
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) {
            if (Ban[x][y].iro != 0) continue;
            const int r = grupAt(x, y).G_iromeNo[c];
            if (judged[r]) continue;
            judged[r] = 1;
            // Number 0 gathers whatever has no eye region (an empty board).
            if (r != 0) Irome[r].irome_F[c] = me_hantei(r, Irome[r].irome_kazu[c], c);
        }
}

int me_hantei(int r, int K, int c) {
    if (K > 20) return 0;
    int px[21], py[21], k = 0;
    int corners = 0, edges = 0, strings = 0, S = 0, twoStoneStrings = 0;
    for (int g = 1; g <= grupMax && k < K; g++) {
        if (!grupValid[g] || Grup[g].G_iromeNo[c] != r) continue;
        const GrupRec& m = Grup[g];
        if (m.G_iro == 3 - c) {
            strings++;
            S += m.G_kazu;
            if (m.G_kazu == 2) twoStoneStrings++;
        }
        for (int i = 1; i <= m.G_kazu && k < 20; i++) {
            px[k] = m.G_isiX[i];
            py[k] = m.G_isiY[i];
            k++;
        }
    }
    for (int i = 0; i < k; i++) {
        for (int d = 0; d < 4; d++) {
            const BanRec& n = Ban[px[i] + dirX[d]][py[i] + dirY[d]];
            if (n.iro == c && Grup[n.grupNo].G_aki == 1) return 0;
        }
        corners += sumi_check(px[i], py[i]);
        edges += sen_ue(px[i], py[i], 1);
    }
    if (K <= 2) {
        for (int i = 0; i < k; i++)
            if (kakeme_ten(px[i], py[i], c)) return 0;
        return 1;
    }
    if (K == 3) {
        int f = 0;
        for (int i = 0; i < k; i++) f += kakeme_ten(px[i], py[i], c);
        if (f >= 2) return 0;
        if (f == 1 && strings == 1 && twoStoneStrings == 1) return 0;
        return 1;
    }
    if (corners > 0) return K < 8 || S <= 2 ? 1 : 0;
    if (edges > 0) return K < 10 || S <= 5 ? 1 : 0;
    return K < 15 || S <= 10 ? 1 : 0;
}

int kakeme_ten(int x, int y, int c) {
    const int o = 3 - c;
    int A = 0, B = 0;
    for (int d = 4; d < 8; d++) {
        const int nx = x + dirX[d], ny = y + dirY[d];
        if (!ban_naka(nx, ny, 1)) continue;
        const BanRec& n = Ban[nx][ny];
        if (n.iro == o && Grup[n.grupNo].G_aki >= 2) A++;
        if (n.iro == 0) B += utu_kanou(nx, ny, o);
    }
    if (sen_ue(x, y, 1) && A + B >= 1) return 1;
    if (A <= 1 && B >= 2) return 0;
    if (A <= 1) {
        // C, the empty diagonals where an opponent stone would be illegal or
        // in atari, is only asked here.
        int C = 0;
        for (int d = 4; d < 8 && C == 0; d++) {
            const int nx = x + dirX[d], ny = y + dirY[d];
            if (ban_naka(nx, ny, 1) && Ban[nx][ny].iro == 0) C += atari_ten(nx, ny, o);
        }
        if (C >= 1) return 0;
    }
    if (A >= 2) return 1;
    if (A >= 1 && B >= 1) return 1;
    return 0;
}

int menaru_ten(int x, int y, int g, int c) {
    // The callers walk up to three steps out; anything off the board is no eye space.
    if (!ban_naka(x, y, 1)) return 0;
    const BanRec& p = Ban[x][y];
    if (p.iro != 0 || p.aki != 2 || p.mawari_iroC[3 - c] != 0) return 0;
    const GrupRec& s = Grup[g];
    for (int i = 1; i <= meninaruTen_C[g]; i++) {
        const int mx = s.G_meninaruX[i], my = s.G_meninaruY[i];
        if (Ban[mx][my].aki <= 1) continue;
        const int dx = mx - x, dy = my - y;
        if ((dx == 0 && dy == 0) || (dx * dx + dy * dy == 1)) return 0;
    }
    return 1;
}

namespace {

// Step 4 of me_set for one liberty L of string g.
bool meninaruQualifies(int lx, int ly, int g, int c) {
    const BanRec& L = Ban[lx][ly];
    if (L.aki == 1) {
        bool space = false;
        for (int d = 0; d < 4 && !space; d++) {
            const int mx = lx + dirX[d], my = ly + dirY[d];
            if (Ban[mx][my].iro == 0 && menaru_ten(mx, my, g, c)) space = true;
        }
        if (!space) return false;
        for (int d = 0; d < 4; d++) {
            const BanRec& n = Ban[lx + dirX[d]][ly + dirY[d]];
            if (n.iro != c) continue;
            const int a = Grup[n.grupNo].G_aki;
            if (a == 1) return false;
            if (a == 2) {
                const BanRec& f = Ban[lx + 2 * dirX[d]][ly + 2 * dirY[d]];
                if (!(f.iro == c && Grup[f.grupNo].G_aki >= 3)) return false;
            }
        }
        return true;
    }
    if (L.aki == 2) {
        for (int d = 0; d < 4; d++) {
            // Short-circuit: a point past the border is never looked at.
            if (menaru_ten(lx + dirX[d], ly + dirY[d], g, c) &&
                menaru_ten(lx + 2 * dirX[d], ly + 2 * dirY[d], g, c) &&
                menaru_ten(lx + 3 * dirX[d], ly + 3 * dirY[d], g, c))
                return true;
        }
    }
    return false;
}

bool nextToListed(int x, int y, int g) {
    const GrupRec& s = Grup[g];
    for (int i = 1; i <= meninaruTen_C[g]; i++) {
        const int dx = s.G_meninaruX[i] - x, dy = s.G_meninaruY[i] - y;
        if (dx * dx + dy * dy <= 1) return true;
    }
    return false;
}

// Step 5 of me_set: can opponent string o next to g be counted as a potential eye?
bool capturable(int o, int c) {
    const GrupRec& t = Grup[o];
    const int r = t.G_iromeNo[c];
    const int F = Irome[r].irome_F[c], K = Irome[r].irome_kazu[c];
    if (!(t.G_aki < 3 && (F == 0 || K >= 5))) return false;
    for (int i = 1; i <= t.G_aiteGkazu; i++) {
        const GrupRec& h = Grup[t.G_aiteGNo[i]];
        if (h.G_aki >= 3) continue;
        for (int j = 1; j <= h.G_aki; j++)
            if (utu_kanou(h.G_akiX[j], h.G_akiY[j], 3 - c)) return false;
    }
    for (int j = 1; j <= t.G_aki; j++) {
        const int lx = t.G_akiX[j], ly = t.G_akiY[j];
        if (Ban[lx][ly].aki >= 2) return false;
        for (int d = 0; d < 4; d++) {
            const BanRec& n = Ban[lx + dirX[d]][ly + dirY[d]];
            if (n.iro == 3 - c && n.grupNo != o && Grup[n.grupNo].G_aki >= 3) return false;
        }
    }
    return true;
}

} // namespace

void me_set() {
    for (int g = 1; g <= grupMax; g++) Grup[g].G_meninaru_F = 0;
    for (int g = 1; g <= grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro == 0) continue;
        GrupRec& s = Grup[g];
        const int c = s.G_iro;
        s.G_mekazu = 0;
        s.G_meninaru_C = 0;
        meninaruTen_C[g] = 0;
        for (int i = 1; i <= s.G_kazu; i++)
            for (int d = 0; d < 4; d++) {
                const BanRec& n = Ban[s.G_isiX[i] + dirX[d]][s.G_isiY[i] + dirY[d]];
                if (n.iro != 0 && n.iro != 3 - c) continue;
                const int r = Grup[n.grupNo].G_iromeNo[c];
                if (Irome[r].irome_F[c] == 1 && !inList(s.G_meGNo, s.G_mekazu, r))
                    s.G_meGNo[++s.G_mekazu] = r;
            }
        if (s.G_aki < 3) continue;
        for (int i = 1; i <= s.G_aki; i++) {
            const int lx = s.G_akiX[i], ly = s.G_akiY[i];
            const int F = Irome[grupAt(lx, ly).G_iromeNo[c]].irome_F[c];
            if (nextToListed(lx, ly, g)) continue;
            if (Ban[lx][ly].yosumi_iroC[3 - c] != 0 || F != 0 || kakeme_ten(lx, ly, c)) continue;
            if (!meninaruQualifies(lx, ly, g, c)) continue;
            const int k = ++meninaruTen_C[g];
            s.G_meninaruX[k] = lx;
            s.G_meninaruY[k] = ly;
            s.G_meninaru_C = k;
        }
        for (int i = 1; i <= s.G_aiteGkazu; i++) {
            const int o = s.G_aiteGNo[i];
            if (!capturable(o, c)) continue;
            if (Grup[o].G_meninaru_F == 0) {
                Grup[o].G_meninaru_F = 1;
                s.G_meninaru_C++;
            }
        }
    }
}
