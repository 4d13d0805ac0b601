#include "analysis/territory.h"
#include "board/legality.h"
#include <cstdint>

const i32 zi_sikii[4][4] = {
    {5, 10, 16, 22},
    {10, 18, 20, 30},
    {16, 20, 30, 44},
    {22, 30, 44, 50},
};

// Cells are addressed by their index in Ban.
namespace {

BanRec* const ban0 = &Ban[0][0];
// dirX/dirY, as coordinate steps the compiler can see and as index steps.
constexpr int DX[9] = {1, 0, -1, 0, 1, 1, -1, -1, 1};
constexpr int DY[9] = {0, -1, 0, 1, 1, -1, -1, 1, 1};
constexpr int hoko[9] = {BAN_DIM,     -1,           -BAN_DIM,     1,          BAN_DIM + 1,
                         BAN_DIM - 1, -BAN_DIM - 1, -BAN_DIM + 1, BAN_DIM + 1};

// Line of a coordinate counted from the nearer edge, 1 to 4 (4 or more).
inline int sen(int v) {
    int l = banSize + 1 - v;
    if (v < l) l = v;
    return l < 4 ? l : 4;
}

// The threshold of every point of the current board size.
i8 sikii[BAN_DIM * BAN_DIM];
int sikiiSize;

inline void sikii_set() {
    if (sikiiSize == banSize) return;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++)
            sikii[x * BAN_DIM + y] = static_cast<i8>(zi_sikii[sen(x) - 1][sen(y) - 1]);
    sikiiSize = banSize;
}

// Contact: a live opponent stone orthogonally next to the point spoils it;
// in the final pass a dead one does not, a stone in seki does.  Asked only
// where the neighbour counts show an opponent stone.
inline bool tonari_ikiteru(int i, int opp) {
    for (int d = 0; d < 4; d++) {
        const BanRec& n = ban0[i + hoko[d]];
        if (n.iro == opp && n.G_rio < 4) return true;
    }
    return false;
}

// Edge weakness: on the edge line an opponent stone diagonally next to the
// point may still slide in, unless a stone there would be illegal or caught.
// Every diagonal opponent stone asks kiken_ten once, until one says the
// point is not safe for us.
bool hen_yowai(int x, int y, int opp, int pass) {
    const int i = x * BAN_DIM + y;
    for (int d = 4; d < 8; d++) {
        const BanRec& n = ban0[i + hoko[d]];
        if (n.iro != opp) continue;
        if (pass == 1 && n.G_rio > 3) continue;
        if (!kiken_ten(x, y, opp)) return true;
    }
    return false;
}

// The verdict for a point whose influence v reaches the threshold.
int hantei_ue(int x, int y, int v, int pass) {
    const BanRec& p = Ban[x][y];
    const int owner = v < 0 ? 1 : 2;
    const int opp = 3 - owner;
    if (p.yosumi_iroC[opp] != 0 && (pass == 0 || tonari_ikiteru(x * BAN_DIM + y, opp))) return 0;
    if (sen_ue(x, y, 1) && p.mawari_iroC[opp] != p.yosumi_iroC[opp] && hen_yowai(x, y, opp, pass))
        return 0;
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

// A set of cells of the board and its ring: bit y of row x stands for (x, y).
// Rows 1 to 20 are computed (19 lines and the ring); rows 0 and 21 stay
// empty, so that a neighbouring row can be read without a test.  Every set
// the clearing builds from the board holds board points only, so what a
// shift pushes onto the ring is cut off by the next intersection.
constexpr int TEN_GYOU = BAN_DIM;
struct Ten {
    uint32_t r[TEN_GYOU];
};

inline Ten operator&(const Ten& a, const Ten& b) {
    Ten t{};
    for (int x = 1; x <= BAN_DIM - 2; x++) t.r[x] = a.r[x] & b.r[x];
    return t;
}
inline Ten operator|(const Ten& a, const Ten& b) {
    Ten t{};
    for (int x = 1; x <= BAN_DIM - 2; x++) t.r[x] = a.r[x] | b.r[x];
    return t;
}
inline bool aru(const Ten& a, int i) {
    return (a.r[i / BAN_DIM] >> (i % BAN_DIM)) & 1;
}

// The points P with P + (dx, dy) in a.
template <int dx, int dy> inline Ten saki(const Ten& a) {
    Ten t{};
    for (int x = 1; x <= BAN_DIM - 2; x++) {
        const uint32_t r = a.r[x + dx];
        t.r[x] = dy >= 0 ? r >> dy : r << -dy;
    }
    return t;
}

// The points next to a.
inline Ten tonari(const Ten& a) {
    return saki<1, 0>(a) | saki<0, -1>(a) | saki<-1, 0>(a) | saki<0, 1>(a);
}

// The board as the clearing reads it: empty points, stones of each colour,
// and the points where each colour may legally play (utu_kanou).
Ten aki, isi[3], utuK[3];
// The liberties of each colour's strings with three or more liberties.
Ten tuyoiAki[3];
// Where the clearing around each colour's strings reaches: there territory
// of the other colour becomes neutral.
Ten kesu[3];
// kou_F as the clearing's last legality test leaves it, and whether there
// was one.
i32 kesuKou, kesuUtu;

// The clearing towards the stone in direction d of each liberty.
template <int d> void kesu_hoko(const Ten& S, const Ten& C, const Ten& Lg, Ten& q1, Ten& q2) {
    constexpr int e0 = (d + 3) & 3, e1 = (d + 1) & 3;
    // Liberties with a stone of the colour in direction d.
    const Ten T = S & saki<DX[d], DY[d]>(C);
    // Beside the stone: through a legal diagonal point p = L + d + e to the
    // legal point q = L + e.
    q1 = q1 | (saki<-DX[e0], -DY[e0]>(T & saki<DX[d + 4], DY[d + 4]>(Lg)) & Lg);
    q1 = q1 | (saki<-DX[e1], -DY[e1]>(T & saki<DX[d + 5], DY[d + 5]>(Lg)) & Lg);
    // Straight out: the legal point q = L - d.
    q2 = q2 | (saki<DX[d], DY[d]>(T) & Lg);
}

void kesu_iro(int c) {
    const Ten& S = tuyoiAki[c];
    const Ten& Lg = utuK[c];
    Ten q1{}, q2{};
    kesu_hoko<0>(S, isi[c], Lg, q1, q2);
    kesu_hoko<1>(S, isi[c], Lg, q1, q2);
    kesu_hoko<2>(S, isi[c], Lg, q1, q2);
    kesu_hoko<3>(S, isi[c], Lg, q1, q2);
    // Every empty neighbour of a liberty or of a point reached beside a
    // stone; the neighbours of a point reached straight out only where c
    // may play.  The reached points themselves neighbour a liberty.
    kesu[c] = (aki & (tonari(S) | tonari(q1))) | (Lg & tonari(q2));
}

// The last point the clearing asks utu_kanou about for liberty L of a string
// of colour c in direction d, in the clearing's own order; -1 if none.
int saigo_toi(int c, int L, int d) {
    if (!aru(isi[c], L + hoko[d])) return -1;
    const int q = L + hoko[(d + 2) & 3];
    if (aru(aki, q)) {
        if (aru(utuK[c], q))
            for (int f = 3; f >= 0; f--)
                if (aru(aki, q + hoko[f])) return q + hoko[f];
        return q;
    }
    for (int s = 1; s >= 0; s--) {
        const int p = L + hoko[d + 4 + s];
        const int qq = L + hoko[s == 0 ? (d + 3) & 3 : (d + 1) & 3];
        if (aru(utuK[c], p) && ban_naka(qq / BAN_DIM, qq % BAN_DIM, 1)) return qq;
        if (aru(aki, p)) return p;
    }
    return -1;
}

// The clearing around the strong strings, from the sets the territory loop
// built.  The legality tests are pure reads but for kou_F, so they are
// answered from the sets, and the last test of the clearing's order is asked
// again at the end: kou_F ends as the whole sequence of tests would leave it.
void kesu_set() {
    const i32 kou0 = kou_F;
    bool tuyoi[3] = {false, false, false};
    tuyoiAki[1] = tuyoiAki[2] = Ten{};
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        const GrupRec& r = Grup[g];
        const int c = r.G_iro;
        if (c == 0 || r.G_aki < 3) continue;
        tuyoi[c] = true;
        Ten& S = tuyoiAki[c];
        for (int k = 1; k <= r.G_aki; k++) S.r[r.G_akiX[k]] |= 1u << r.G_akiY[k];
    }
    for (int c = 1; c <= 2; c++) {
        if (!tuyoi[c]) {
            kesu[c] = Ten{};
            continue;
        }
        // Empty points without an empty neighbour need the full test.
        for (int x = 1; x <= banSize; x++)
            for (uint32_t b = aki.r[x] & ~utuK[c].r[x]; b != 0; b &= b - 1) {
                const int y = __builtin_ctz(b);
                if (utu_kanou(x, y, c)) utuK[c].r[x] |= 1u << y;
            }
        kesu_iro(c);
    }
    kou_F = kou0;

    kesuUtu = 0;
    for (int g = grupMax - 1; g >= 1 && !kesuUtu; g--) {
        if (!grupValid[g]) continue;
        const GrupRec& r = Grup[g];
        const int c = r.G_iro;
        if (c == 0 || r.G_aki < 3) continue;
        for (int k = r.G_aki; k >= 1 && !kesuUtu; k--) {
            const int L = r.G_akiX[k] * BAN_DIM + r.G_akiY[k];
            for (int d = 3; d >= 0; d--) {
                const int t = saigo_toi(c, L, d);
                if (t < 0) continue;
                utu_kanou(t / BAN_DIM, t % BAN_DIM, c);
                kesuUtu = 1;
                break;
            }
        }
    }
    kesuKou = kou_F;
}

// The verdicts of every board point into zi, steps 1 to 3, with the sets
// the clearing needs when `kesuMo`.  Nothing here has a side effect, so the
// loop runs in memory order and without a branch on the common paths; the
// edge weakness, which asks the ladder reader, is left to the caller.  Rows
// are built from y = n down, one bit shifted in per point.
template <int pass, bool kesuMo> void zi_hantei_zenbu(Ten& z1, Ten& z2) {
    const int n = banSize;
    for (int x = 1; x <= n; x++) {
        uint32_t r1 = 0, r2 = 0, rc1 = 0, rc2 = 0, ra = 0;
        for (int y = n; y >= 1; y--) {
            const int i = x * BAN_DIM + y;
            BanRec& p = ban0[i];
            const int iro = p.iro;
            const int v = pass == 0 ? p.sei_aki : p.seiryoku;
            const int a = v < 0 ? -v : v;
            const int owner = 2 + (v >> 31); // 1 black for v < 0, else 2
            const int opp = 3 - owner;
            int own = (iro == 0) & (a >= sikii[i]);
            const int yos = p.yosumi_iroC[opp];
            if (pass == 0)
                own &= yos == 0;
            else if (own & (yos != 0))
                own = !tonari_ikiteru(i, opp);
            const int z = owner & -own;
            p.zi = static_cast<i8>(z);
            r1 = 2 * r1 + (z & 1);
            r2 = 2 * r2 + (z >> 1);
            if (kesuMo) {
                rc1 = 2 * rc1 + (iro & 1);
                rc2 = 2 * rc2 + (iro >> 1);
                ra = 2 * ra + (p.aki != 0);
            }
        }
        z1.r[x] = r1 << 1;
        z2.r[x] = r2 << 1;
        if (kesuMo) {
            const uint32_t ban = (2u << n) - 2;
            const uint32_t e = ban & ~((rc1 | rc2) << 1);
            aki.r[x] = e;
            isi[1].r[x] = rc1 << 1;
            isi[2].r[x] = rc2 << 1;
            utuK[1].r[x] = utuK[2].r[x] = e & (ra << 1);
        }
    }
    if (kesuMo)
        for (int x = n + 1; x <= BAN_DIM - 2; x++)
            aki.r[x] = isi[1].r[x] = isi[2].r[x] = utuK[1].r[x] = utuK[2].r[x] = 0;
}

// Step 4 for an edge point with the owner zi gave it.
inline void hen_ten(int x, int y, int pass, Ten& z1, Ten& z2) {
    BanRec& p = Ban[x][y];
    const int z = p.zi;
    if (z == 0 || p.mawari_iroC[3 - z] == p.yosumi_iroC[3 - z]) return;
    if (!hen_yowai(x, y, 3 - z, pass)) return;
    z1.r[x] &= ~(1u << y);
    z2.r[x] &= ~(1u << y);
    p.zi = 0;
}

} // namespace

void zi_set(int pass) {
    const int n = banSize;
    sikii_set();
    // Which points the clearing reaches depends on the board alone, not on
    // zi, so the reach found in the first pass serves the second pass of the
    // same run.
    const bool kesuMo = !(pass == 1 && zi_kesu_F);
    // Stones get 0 as well: a stone captured by a test move and put back
    // must not keep what its empty point was given meanwhile.
    Ten z1{}, z2{};
    if (pass == 0)
        zi_hantei_zenbu<0, true>(z1, z2);
    else if (kesuMo)
        zi_hantei_zenbu<1, true>(z1, z2);
    else
        zi_hantei_zenbu<1, false>(z1, z2);

    // Edge weakness in scan order (rows y, within a row x).
    for (int y = 1; y <= n; y++) {
        const int step = y == 1 || y == n ? 1 : n - 1;
        for (int x = 1; x <= n; x += step) hen_ten(x, y, pass, z1, z2);
    }

    // Opponent territory near strong strings is removed.
    if (kesuMo)
        kesu_set();
    else if (kesuUtu)
        kou_F = kesuKou;
    for (int x = 1; x <= n; x++)
        for (uint32_t b = (z1.r[x] & kesu[2].r[x]) | (z2.r[x] & kesu[1].r[x]); b != 0; b &= b - 1)
            Ban[x][__builtin_ctz(b)].zi = 0;
}
