#include "analysis/territory.h"
#include "board/legality.h"

const i32 zi_sikii[4][4] = {
    {5, 10, 16, 22},
    {10, 18, 20, 30},
    {16, 20, 30, 44},
    {22, 30, 44, 50},
};

// Every cell these steps look at lies on the board or on the border ring, so
// a colour test alone tells a board point from the ring: iro 0, 1 or 2 only
// ever stands on the board.  Cells are addressed by their index in Ban.
namespace {

BanRec* const ban0 = &Ban[0][0];
// dirX/dirY as index steps.
constexpr int hoko[9] = {BAN_DIM,     -1,           -BAN_DIM,     1,          BAN_DIM + 1,
                         BAN_DIM - 1, -BAN_DIM - 1, -BAN_DIM + 1, BAN_DIM + 1};

// Line of a coordinate counted from the nearer edge, 1 to 4 (4 or more).
inline int sen(int v) {
    int l = banSize + 1 - v;
    if (v < l) l = v;
    return l < 4 ? l : 4;
}

// The threshold of every point of the current board size.
i32 sikii[BAN_DIM * BAN_DIM];
int sikiiSize;

inline void sikii_set() {
    if (sikiiSize == banSize) return;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++)
            sikii[x * BAN_DIM + y] = zi_sikii[sen(x) - 1][sen(y) - 1];
    sikiiSize = banSize;
}

// Set by every legality test of the clearing.
i32 utuSita;

// Colours and empty-neighbour counts of the board and its ring, packed so
// that the clearing's scattered look-ups stay in the fastest cache.  The
// clearing reads one step beyond the ring without a branch, so the packed
// tables have a margin of one more cell all round, of colour 3.
constexpr int KOFS = BAN_DIM + 1;
constexpr int KSIZE = BAN_DIM * BAN_DIM + 2 * KOFS;
i8 iroKtbl[KSIZE], akiKtbl[KSIZE];
i8* const iroK = iroKtbl + KOFS;
i8* const akiK = akiKtbl + KOFS;

// utu_kanou(i, c) asked only when `toi` is 1, without a branch on the common
// answers: an occupied point is illegal, one with an empty neighbour legal,
// and either way kou_F becomes 0; only a point without an empty neighbour
// goes through the full test.  Without `toi` nothing is asked and 0 comes
// back.
inline int utu(int i, int c, int toi) {
    const int aki = iroK[i] == 0;
    if (toi & aki & (akiK[i] == 0)) {
        utuSita = 1;
        return utu_kanou(i / BAN_DIM, i % BAN_DIM, c);
    }
    utuSita |= toi;
    kou_F = toi ? 0 : kou_F;
    return toi & aki;
}

// The verdict for a point whose influence v reaches the threshold.
int hantei_ue(int x, int y, int v, int pass) {
    const int i = x * BAN_DIM + y;
    const BanRec& p = ban0[i];
    const int owner = v < 0 ? 1 : 2;
    const int opp = 3 - owner;

    // A live opponent stone touching the point spoils it; in the final pass a
    // dead one does not, a stone in seki does.  The neighbour counts say
    // whether there is an opponent stone to look at.
    if (p.yosumi_iroC[opp] != 0) {
        if (pass == 0) return 0;
        for (int d = 0; d < 4; d++) {
            const BanRec& n = ban0[i + hoko[d]];
            if (n.iro == opp && n.G_rio < 4) return 0;
        }
    }

    // On the edge line an opponent stone diagonally next to the point may
    // still slide in, unless a stone there would be illegal or caught.
    if ((x == 1 || y == 1 || x == banSize || y == banSize) &&
        p.mawari_iroC[opp] != p.yosumi_iroC[opp]) {
        for (int d = 4; d < 8; d++) {
            const BanRec& n = ban0[i + hoko[d]];
            if (n.iro != opp) continue;
            if (pass == 1 && n.G_rio > 3) continue;
            if (!kiken_ten(x, y, opp)) return 0;
        }
    }
    return owner;
}

} // namespace

int zi_hantei(int x, int y, int pass) {
    sikii_set();
    const BanRec& p = Ban[x][y];
    const int v = pass == 0 ? p.sei_aki : p.seiryoku;
    const int a = v < 0 ? -v : v;
    return a < sikii[x * BAN_DIM + y] ? 0 : hantei_ue(x, y, v, pass);
}

i32 zi_kesu_F;

namespace {

// kesu[c][i] is 1 where the clearing around the strong strings of colour c
// reaches: there territory of the other colour becomes neutral.  kesuKou is
// kou_F as the last legality test of the clearing left it, kesuUtu whether
// there was one.
i8 kesuTbl[3][KSIZE];
i8* const kesu[3] = {nullptr, kesuTbl[1] + KOFS, kesuTbl[2] + KOFS};
i32 kesuKou, kesuUtu;

void kesu_set() {
    for (int i = 0; i < KSIZE; i++) {
        iroKtbl[i] = 3;
        kesuTbl[1][i] = kesuTbl[2][i] = 0;
    }
    for (int x = 0; x <= banSize + 1; x++)
        for (int y = 0; y <= banSize + 1; y++) {
            const int i = x * BAN_DIM + y;
            iroK[i] = ban0[i].iro;
            akiK[i] = ban0[i].aki;
        }
    utuSita = 0;
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        const GrupRec& r = Grup[g];
        const int c = r.G_iro;
        if (c == 0 || r.G_aki < 3) continue;
        i8* m = kesu[c];
        for (int k = 1; k <= r.G_aki; k++) {
            const int L = r.G_akiX[k] * BAN_DIM + r.G_akiY[k];
            for (int d = 0; d < 4; d++) {
                const int nn = L + hoko[d];
                m[nn] |= iroK[nn] == 0;
                if (iroK[nn] != c) continue;

                // Beside the stone: the two points diagonal to L towards n,
                // each reaching the orthogonal neighbour of L next to it.
                for (int s = 0; s < 2; s++) {
                    const int p = L + hoko[d + 4 + s];
                    const int lp = utu(p, c, iroK[p] == 0);
                    const int q = L + hoko[s == 0 ? (d + 3) & 3 : (d + 1) & 3];
                    const int lq = utu(q, c, lp & (iroK[q] != 3));
                    m[q] |= lq;
                    for (int f = 0; f < 4; f++) m[q + hoko[f]] |= lq & (iroK[q + hoko[f]] == 0);
                }

                // Straight out: the point beyond L away from n and its
                // neighbours where c could play.
                const int q = L + hoko[(d + 2) & 3];
                const int lq = utu(q, c, iroK[q] == 0);
                m[q] |= lq;
                for (int f = 0; f < 4; f++) {
                    const int rr = q + hoko[f];
                    m[rr] |= utu(rr, c, lq & (iroK[rr] == 0));
                }
            }
        }
    }
    kesuKou = kou_F;
    kesuUtu = utuSita;
}

void kesu_apply() {
    if (kesuUtu) kou_F = kesuKou;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            BanRec& p = Ban[x][y];
            const int i = x * BAN_DIM + y;
            const int z = p.zi;
            const int kieru = ((z == 1) & kesu[2][i]) | ((z == 2) & kesu[1][i]);
            p.zi = static_cast<i8>(kieru ? 0 : z);
        }
}

} // namespace

void zi_set(int pass) {
    const int n = banSize;
    sikii_set();
    // Stones get 0 as well: a stone captured by a test move and put back
    // must not keep what its empty point was given meanwhile.
    for (int y = 1; y <= n; y++)
        for (int x = 1; x <= n; x++) {
            BanRec& p = Ban[x][y];
            int z = 0;
            if (p.iro == 0) {
                const int v = pass == 0 ? p.sei_aki : p.seiryoku;
                const int a = v < 0 ? -v : v;
                if (a >= sikii[x * BAN_DIM + y]) z = hantei_ue(x, y, v, pass);
            }
            p.zi = static_cast<i8>(z);
        }

    // Opponent territory near strong strings is removed.  Which points a
    // colour's strings reach depends on the board alone, not on zi, so the
    // reach found in the first pass serves the second pass of the same run.
    if (!(pass == 1 && zi_kesu_F)) kesu_set();
    kesu_apply();
}
