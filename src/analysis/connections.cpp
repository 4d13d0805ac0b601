#include "analysis/connections.h"
#include "analysis/influence.h"
#include "board/legality.h"
#include "tactics/ladder.h"
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

i32 renrakuGkazu[GRUP_MAX];
i32 renrakuGNo[GRUP_MAX][GRUP_MAX];
i8 deaiKazu[GRUP_MAX];
i32 renrakuOver_F;

namespace {

// The board as one row of points: every rule looks at fixed steps from a
// stone, so each direction gets its own copy of the rules with the steps as
// constants.

// The local frame of a liberty N = S + f of stone S in direction D: f is the
// step out, s1 and s2 the perpendicular steps in the order of the diagonal
// table (entries D + 4 and D + 5: s1 is f turned a quarter, s2 = -s1).
template <int D> struct Waku {
    static constexpr int fx = dirX[D], fy = dirY[D];
    static constexpr int F = dirStep[D];
    static constexpr int sx[3] = {0, -fy, fy}, sy[3] = {0, fx, -fx};
    static constexpr int s[3] = {0, ban_index(sx[1], sy[1]), ban_index(sx[2], sy[2])};
};

inline int libs(int g) {
    return Grup[g].G_aki;
}

// The string being processed.  Its own list is kept as a set too, and for
// every other string h whether h's list (fixed while g is processed) names
// g: both stamped with the pass number, so nothing needs clearing.
struct Ren {
    int g, c, o, aki;
};

uint32_t renPass;
uint32_t inListPass[GRUP_MAX];
uint32_t askedPass[GRUP_MAX];
bool namesG[GRUP_MAX];

bool listed(int g, int h) {
    for (int i = 1; i <= renrakuGkazu[g]; i++)
        if (renrakuGNo[g][i] == h) return true;
    return false;
}

inline void ren_pass() {
    if (++renPass == 0) {
        std::memset(inListPass, 0, sizeof inListPass);
        std::memset(askedPass, 0, sizeof askedPass);
        renPass = 1;
    }
}

// Starts work on string g, whose list may already hold entries.
Ren ren_begin(int g) {
    ren_pass();
    for (int i = 1; i <= renrakuGkazu[g] && i < GRUP_MAX; i++) {
        const int h = renrakuGNo[g][i];
        if (h >= 0 && h < GRUP_MAX) inListPass[h] = renPass;
    }
    const int c = Grup[g].G_iro;
    return {g, c, 3 - c, Grup[g].G_aki};
}

// The meeting counts that are not 0: a cluster build clears only those
// before the next string (deaiKazu is all 0 but for them).  Past the table's
// size the whole table is cleared.
int16_t deaiList[GRUP_MAX];
int deaiN = 0;
bool deaiOver = false;
bool deaiClean = false; // deaiKazu is 0 but for deaiList (in a cluster build)

inline int deai(int h) {
    if (deaiKazu[h] == 0) {
        if (deaiN < GRUP_MAX)
            deaiList[deaiN++] = static_cast<int16_t>(h);
        else
            deaiOver = true;
    }
    return ++deaiKazu[h];
}

void append(const Ren& r, int h) {
    if (renrakuGkazu[r.g] >= GRUP_MAX - 1) {
        renrakuOver_F = 1;
        return;
    }
    renrakuGNo[r.g][++renrakuGkazu[r.g]] = h;
    inListPass[h] = renPass;
}

// renraku_sinki(h, g) for the string being processed.
inline bool sinki(const Ren& r, int h) {
    if (inListPass[h] == renPass) return false;
    if (h == r.g) return true;
    if (askedPass[h] != renPass) {
        askedPass[h] = renPass;
        namesG[h] = listed(h, r.g);
    }
    return !namesG[h];
}

// tonari_aki_ika(p, 2, c) and jisatu_ten(p, c), read as index steps.
inline bool aki_ika2(int p, int c) {
    for (int d = 0; d < 4; d++) {
        const BanRec& q = ban0[p + dirStep[d]];
        if (q.iro == c && libs(q.grupNo) <= 2) return true;
    }
    return false;
}

inline bool jisatu(int p, int c) {
    if (ban0[p].aki != 0) return false;
    for (int d = 0; d < 4; d++) {
        const BanRec& q = ban0[p + dirStep[d]];
        if (q.iro == 3 - c && libs(q.grupNo) < 2) return false;
        if (q.iro == c) return false;
    }
    return true;
}

// sityou_ten at point index p.  The neighbours outside the board are border,
// neither o nor c.
inline int sityou_ten_p(int p, int c) {
    const int o = 3 - c;
    if (ban0[p].iro != 0) return 2;
    if (jisatu(p, o)) return 1;
    // Nothing but empty points and border on the four sides.
    if (ban0[p].yosumi_iroC4 == 0) return 2;
    bool own = false;
    for (int d = 0; d < 4; d++) {
        const BanRec& q = ban0[p + dirStep[d]];
        if (q.iro == o && libs(q.grupNo) >= 3) return 0;
        if (q.iro == c && libs(q.grupNo) >= 3) own = true;
    }
    return own ? 1 : 2;
}

// Every point the rules below read lies on the board or its border ring,
// whose colour 3 is never c or o nor empty: a colour test there also says
// the point is on the board.  Each rule first makes the cheap tests that
// nearly always fail; what follows them is kept out of line, except for the
// diagonal rules, which have work at about half of all liberties.
//
// Measured on the 19-line middle game and kept out for giving no gain in
// time: the entry tests made without branches (their branches are cheaper
// than the longer chains of loads), one copy of the rules stepping through
// a table of frames instead of one per direction, one shared copy of the
// parts out of line (fewer instruction-cache misses, more mispredicts),
// byte tables of colour and liberty flags built for each cluster build
// (building them from Ban costs what they save), and a first test at a
// liberty for any stone of colour c around it.

template <int D> [[gnu::noinline]] void ikken_tuzuki(const Ren& r, int sx, int sy) {
    using W = Waku<D>;
    const int i = ban_index(sx, sy);
    const BanRec& n = ban0[i + W::F];
    const int h = ban0[i + 2 * W::F].grupNo;
    if (libs(h) < 2 || !sinki(r, h)) return;
    const int nx = sx + W::fx, ny = sy + W::fy;
    if (n.yosumi_iroC[r.o] == 0 && !sen_ue(nx, ny, 2) && r.aki + libs(h) >= 4) append(r, h);
    if (r.aki >= 4 && libs(h) >= 3 && sen_ue(nx + W::fx, ny + W::fy, 2) && sen_ue(sx, sy, 2) &&
        sen_ue(nx, ny, 2)) {
        for (int k = 0; k < 4; k++) {
            const BanRec& q = ban0[i + W::F + dirStep[k]];
            if (q.iro == 0 && sen_ue(nx + dirX[k], ny + dirY[k], 1) && q.yosumi_iroC[r.o] == 0)
                append(r, h);
        }
    }
    if (deai(h) == 2) append(r, h);
}

template <int D> inline void ikken(const Ren& r, int sx, int sy) {
    using W = Waku<D>;
    const int i = ban_index(sx, sy);
    const BanRec& p2 = ban0[i + 2 * W::F];
    if (p2.iro == r.c && p2.grupNo != r.g && ban0[i + W::F].yosumi_iroC[r.c] < 3)
        ikken_tuzuki<D>(r, sx, sy);
}

// Kk holds a string h of colour c other than g, with 3 or more liberties.
template <int D, int K> [[gnu::noinline]] void keima_tuzuki(const Ren& r, int sx, int sy) {
    using W = Waku<D>;
    const int i = ban_index(sx, sy);
    const int h = ban0[i + 2 * W::F + W::s[K]].grupNo;
    const int o = r.o;
    const int nx = sx + W::fx, ny = sy + W::fy;
    const int dx = nx + W::sx[K], dy = ny + W::sy[K];
    const BanRec& s = ban0[i];
    const BanRec& n = ban0[i + W::F];
    const BanRec& dk = ban0[i + W::F + W::s[K]];
    bool linked = false;
    // (a) a knight's move along the first line
    if (sen_ue(nx, ny, 1) && r.aki >= 4 && libs(h) >= 4 && n.yosumi_iroC[o] == 0) linked = true;
    // (b) on the second line, with room underneath
    if (!linked && sen_ue(nx, ny, 2) && n.yosumi_iroC[o] == 0) {
        for (int j = 0; j < 4 && !linked; j++) {
            const int qx = nx + dirX[j], qy = ny + dirY[j];
            if (!ban_naka(qx, qy, 1) || !sen_ue(qx, qy, 2)) continue;
            const int q = ban_index(qx, qy);
            bool strong = false;
            for (int e = 0; e < 4; e++) {
                const BanRec& t = ban0[q + dirStep[e]];
                if (t.iro == o && libs(t.grupNo) >= 3) strong = true;
            }
            if (!strong) linked = true;
        }
    }
    // (c) an open knight's move
    if (!linked && libs(h) >= 4 && r.aki >= 4 && ban0[i + 2 * W::F].iro == 0 && dk.iro == 0 &&
        dk.mawari_iroC[o] == 0 &&
        (sen_ue(dx, dy, 2) ||
         (dk.yosumi_iroC[o] == 0 && s.yosumi_iroC[o] == 0 && n.mawari_iroC[o] == 0)))
        linked = true;
    if (linked && sinki(r, h)) append(r, h);
}

// S is inside with margin 2, or Kk is on the board.  Off lines 1 and 2 only
// the open knight's move (c) can link, which needs P2 and Dk empty.  edge:
// N lies on line 1 or 2.  The pure reads are tested together: one branch
// instead of several that are hard to foresee.
template <int D, int K> inline void keima_e(const Ren& r, int sx, int sy, bool edge) {
    using W = Waku<D>;
    const int i = ban_index(sx, sy);
    const BanRec& kk = ban0[i + 2 * W::F + W::s[K]];
    const bool open = (ban0[i + 2 * W::F].iro == 0) & (ban0[i + W::F + W::s[K]].iro == 0);
    const bool ok = (kk.iro == r.c) & (kk.grupNo != r.g) & (open | edge);
    if (ok && libs(kk.grupNo) >= 3) keima_tuzuki<D, K>(r, sx, sy);
}

// N is on the board: on line 1 or 2 is outside the band of margin 3.
inline bool hen12(int nx, int ny) {
    return !ban_naka(nx, ny, 3);
}

template <int D, int K> inline void keima(const Ren& r, int sx, int sy) {
    keima_e<D, K>(r, sx, sy, hen12(sx + Waku<D>::fx, sy + Waku<D>::fy));
}

// P2 empty: that puts P3, O1 and O2 on the board or its ring.  The rules
// themselves need N o-free in 8, which the caller has seen to.
template <int D> [[gnu::noinline]] void niken_tuzuki(const Ren& r, int sx, int sy) {
    using W = Waku<D>;
    const int i = ban_index(sx, sy);
    const BanRec& p3 = ban0[i + 3 * W::F];
    if (ban0[i + 2 * W::F].mawari_iroC[r.o] != 0) return;
    if (ban0[i].yosumi_iroC[r.o] != 0 || p3.yosumi_iroC[r.o] != 0) return;
    const int h = p3.grupNo;
    if (Grup[h].G_zikazu > 3 && h != r.g && sinki(r, h)) append(r, h);
}

template <int D> [[gnu::noinline]] void ogeima_tuzuki(const Ren& r, int sx, int sy) {
    using W = Waku<D>;
    const int i = ban_index(sx, sy);
    for (int k = 1; k <= 2; k++) {
        const BanRec& dk = ban0[i + W::F + W::s[k]];
        const BanRec& kk = ban0[i + 2 * W::F + W::s[k]];
        const BanRec& ok = ban0[i + 3 * W::F + W::s[k]];
        if (dk.iro != 0 || kk.iro != 0 || ok.iro != r.c) continue;
        if (kk.mawari_iroC[r.o] != 0) continue;
        const int h = ok.grupNo;
        if (libs(h) >= 4 && r.aki >= 4 && h != r.g && sinki(r, h)) append(r, h);
    }
}

// niken_renraku and then ogeima_renraku: P3 must hold c for the jump, and
// must not hold o while O1 or O2 holds c for the large knight's move.
template <int D> inline void niken_ogeima(const Ren& r, int sx, int sy) {
    using W = Waku<D>;
    const int i = ban_index(sx, sy);
    if (ban0[i + 2 * W::F].iro != 0) return;
    const int p3 = ban0[i + 3 * W::F].iro;
    if (p3 == r.c) niken_tuzuki<D>(r, sx, sy);
    if (p3 != r.o &&
        (ban0[i + 3 * W::F + W::s[1]].iro == r.c || ban0[i + 3 * W::F + W::s[2]].iro == r.c))
        ogeima_tuzuki<D>(r, sx, sy);
}

template <int D> inline void niken(const Ren& r, int sx, int sy) {
    const int i = ban_index(sx, sy);
    if (ban0[i + 2 * Waku<D>::F].iro == 0 && ban0[i + 3 * Waku<D>::F].iro == r.c)
        niken_tuzuki<D>(r, sx, sy);
}

template <int D> inline void ogeima(const Ren& r, int sx, int sy) {
    const int i = ban_index(sx, sy);
    if (ban0[i + 2 * Waku<D>::F].iro == 0 && ban0[i + 3 * Waku<D>::F].iro != r.o)
        ogeima_tuzuki<D>(r, sx, sy);
}

// The string at a diagonal point Dk when it can be a diagonal partner
// (naname_aite without the list test), else -1.
inline int naname(const Ren& r, const BanRec& p) {
    if (p.iro != r.c) return -1;
    const int h = p.grupNo;
    return h != r.g && libs(h) >= 2 ? h : -1;
}

// The diagonal rules, given their partners at D1 and D2 (-1 for none).
template <int D>
[[gnu::always_inline]] inline void kosumi_d(const Ren& r, int sx, int sy, int h1, int h2) {
    using W = Waku<D>;
    const int nx = sx + W::fx, ny = sy + W::fy;
    const int hk[3] = {0, h1, h2};
    for (int k = 1; k <= 2; k++) {
        const int h = hk[k];
        if (h < 0 || !sinki(r, h)) continue;
        if (deai(h) >= 2 || sen_ue(nx, ny, 1)) {
            append(r, h);
            return;
        }
        if (ban0[ban_index(sx, sy) + W::s[k]].iro != 0 && kiken_ten(nx, ny, r.o)) append(r, h);
    }
}

inline int sityou_nokori(int x, int y, int p, int c);
int sityou_check_k(int x, int y, int c);

// sityou_check reads only the board, so both partners share one answer.
template <int D>
[[gnu::always_inline]] inline void kosumi_sityou_d(const Ren& r, int sx, int sy, int h1, int h2) {
    using W = Waku<D>;
    const int nx = sx + W::fx, ny = sy + W::fy;
    int ans = -1;
    if (h1 >= 0 && sinki(r, h1)) {
        ans = sityou_check(nx, ny, r.c);
        if (ans) append(r, h1);
    }
    if (h2 >= 0 && sinki(r, h2)) {
        if (ans < 0) ans = sityou_check(nx, ny, r.c);
        if (ans) append(r, h2);
    }
}

// kosumi_d and then kosumi_sityou_d in a cluster build: the second rule
// keeps what the first found of its partners (a partner new to g's list
// stays new until it is appended), and the weak rows tell sityou_check
// whether a string of c beside N has 2 liberties or fewer.
template <int D>
[[gnu::always_inline]] inline void kosumi_k(const Ren& r, int sx, int sy, int h1, int h2) {
    using W = Waku<D>;
    const int nx = sx + W::fx, ny = sy + W::fy;
    const int i = ban_index(sx, sy);
    bool n1 = h1 >= 0 && sinki(r, h1);
    bool n2 = false, asked2 = false;
    if (n1) {
        if (deai(h1) >= 2 || sen_ue(nx, ny, 1)) {
            append(r, h1);
            goto sityou;
        }
        if (ban0[i + W::s[1]].iro != 0 && kiken_ten(nx, ny, r.o)) append(r, h1);
    }
    asked2 = true;
    n2 = h2 >= 0 && sinki(r, h2);
    if (n2) {
        if (deai(h2) >= 2 || sen_ue(nx, ny, 1)) {
            append(r, h2);
            goto sityou;
        }
        if (ban0[i + W::s[2]].iro != 0 && kiken_ten(nx, ny, r.o)) append(r, h2);
    }
sityou:
    // S is next to N: with g at 2 liberties or fewer sityou_check gives 0.
    if (r.aki <= 2) return;
    int ans = -1;
    if (n1 && inListPass[h1] != renPass) {
        ans = sityou_check_k(nx, ny, r.c);
        if (ans) append(r, h1);
    }
    if (asked2 ? n2 && inListPass[h2] != renPass : h2 >= 0 && sinki(r, h2)) {
        if (ans < 0) ans = sityou_check_k(nx, ny, r.c);
        if (ans) append(r, h2);
    }
}

// The diagonal rules asked alone: rule gets the diagonal partners of the
// liberty, when there is one.
template <int D, void (*rule)(const Ren&, int, int, int, int)>
inline void naname_rule(const Ren& r, int sx, int sy) {
    using W = Waku<D>;
    const int i = ban_index(sx, sy);
    const int h1 = naname(r, ban0[i + W::F + W::s[1]]);
    const int h2 = naname(r, ban0[i + W::F + W::s[2]]);
    if ((h1 & h2) >= 0) rule(r, sx, sy, h1, h2);
}

template <int D> inline void kosumi_alone(const Ren& r, int sx, int sy) {
    naname_rule<D, kosumi_d<D>>(r, sx, sy);
}

template <int D> inline void kosumi_sityou_alone(const Ren& r, int sx, int sy) {
    naname_rule<D, kosumi_sityou_d<D>>(r, sx, sy);
}

// A point where three own strings already meet and the one opponent stone
// there is safe needs no diagonal link of its own.
inline bool settled(const Ren& r, int nx, int ny) {
    const int ni = ban_index(nx, ny);
    const BanRec& n = ban0[ni];
    const int c = r.c, o = r.o;
    if (n.aki != 0 || n.yosumi_iroC[c] != 3 || n.yosumi_iroC[o] != 1 ||
        tonariG_kazu(nx, ny, c) != 3)
        return false;
    for (int k = 0; k < 4; k++) {
        const BanRec& q = ban0[ni + dirStep[k]];
        if (q.iro == o && libs(q.grupNo) == 2) return false;
        if (q.iro == c && q.grupNo != r.g && inListPass[q.grupNo] == renPass) return false;
    }
    return true;
}

template <int D> [[gnu::always_inline]] inline void aki(const Ren& r, int sx, int sy) {
    using W = Waku<D>;
    const int i = ban_index(sx, sy);
    const BanRec& n = ban0[i + W::F];
    ikken<D>(r, sx, sy);
    if (ban_naka(sx, sy, 2) & (r.aki >= 3)) {
        const bool edge = hen12(sx + W::fx, sy + W::fy);
        keima_e<D, 1>(r, sx, sy, edge);
        keima_e<D, 2>(r, sx, sy, edge);
    }
    // Cheap reads tested together: one branch that is easier to foresee.
    if ((n.mawari_iroC[r.o] == 0) & (ban0[i + 2 * W::F].iro == 0)) niken_ogeima<D>(r, sx, sy);
    const int h1 = naname(r, ban0[i + W::F + W::s[1]]);
    const int h2 = naname(r, ban0[i + W::F + W::s[2]]);
    if ((h1 & h2) < 0 || settled(r, sx + W::fx, sy + W::fy)) return;
    kosumi_d<D>(r, sx, sy, h1, h2);
    // S is next to N: with g at 2 liberties or fewer sityou_check gives 0.
    if (r.aki > 2) kosumi_sityou_d<D>(r, sx, sy, h1, h2);
}

// Where the rules can start, found for the whole board at once.  The board is
// kept as columns of bits, one 32-bit word per column x with bit y for point
// (x, y), for the empty points and the stones of each colour.  From them,
// for every direction and every rule, the points S from which that rule's
// first tests could pass: a few shifts and masks per column instead of the
// same reads at every stone.  A bit says only "may": the rule still makes
// all its own tests where it is set, and where it is clear those tests would
// fail, so nothing else changes.  The columns hold the board and its ring
// (0 to banSize + 1); RAND columns of zeros left and right let every rule's
// frame read outside them.
constexpr int RAND = 3;
constexpr int ROWS = 24;             // columns of the masks: x = 0 .. 23
constexpr int SRC = ROWS + 2 * RAND; // columns of the sources, x = -RAND ..
enum { K_ANY, K_IK, K_KE1, K_KE2, K_NO, K_DI1, K_DI2, K_KINDS };

struct Kouho {
    uint32_t m[K_KINDS][4][ROWS]; // [rule][direction][x]
    uint32_t all[ROWS];           // any rule in any direction
};

// [0] empty points, [1] and [2] stones of that colour; atari[c]: the stones
// of colour c whose strings have fewer than 2 liberties, weak[c] fewer than
// 3; o4[c] and o8[c]: the points with a stone of the other colour among
// their four sides, among their eight neighbours.
uint32_t iroRows[3][SRC];
uint32_t atariRows[3][SRC];
uint32_t weakRows[3][SRC];
uint32_t o4Rows[3][SRC];
uint32_t o8Rows[3][SRC];
// The stones of colour c whose strings have 2 liberties or more, 3 or more.
uint32_t c2Rows[3][SRC];
uint32_t c3Rows[3][SRC];
// For the size sizeOf: the points inside with margin 2, and for each
// direction the points whose neighbour that way lies on line 1 or 2.
uint32_t naka2Rows[ROWS];
uint32_t hen12Rows[4][ROWS];
int sizeOf = 0;
Kouho kouho[3];
bool kouhoReady = false;

void kouho_size() {
    if (sizeOf == banSize) return;
    sizeOf = banSize;
    // The colours are written for the board's columns only.
    std::memset(iroRows, 0, sizeof iroRows);
    for (int x = 0; x < ROWS; x++) {
        naka2Rows[x] = 0;
        for (int d = 0; d < 4; d++) hen12Rows[d][x] = 0;
        for (int y = 0; y < BAN_DIM && x < BAN_DIM; y++) {
            if (ban_naka(x, y, 2)) naka2Rows[x] |= 1u << y;
            for (int d = 0; d < 4; d++)
                if (!ban_naka(x + dirX[d], y + dirY[d], 3)) hen12Rows[d][x] |= 1u << y;
        }
    }
}

// Column x of A seen from the point (dx, dy) away: bit y is A at (x + dx, y + dy).
template <int DX, int DY> inline uint32_t mieru(const uint32_t* a, int x) {
    const uint32_t v = a[x + RAND + DX];
    return DY >= 0 ? v >> DY : v << -DY;
}

// Columns 0 to COLS - 1.
template <int D, int COLS> [[gnu::always_inline]] inline void kouho_dir(Kouho& k, int c) {
    using W = Waku<D>;
    constexpr int fx = W::fx, fy = W::fy;
    constexpr int x1 = W::sx[1], y1 = W::sy[1], x2 = W::sx[2], y2 = W::sy[2];
    const uint32_t* const C = iroRows[c];
    const uint32_t* const O = iroRows[3 - c];
    const uint32_t* const E = iroRows[0];
    const uint32_t* const T = atariRows[3 - c];
    const uint32_t* const C2 = c2Rows[c];
    const uint32_t* const C3 = c3Rows[c];
    const uint32_t* const O4 = o4Rows[c];
    const uint32_t* const O8 = o8Rows[c];
    for (int x = 0; x < COLS; x++) {
        const uint32_t n = mieru<fx, fy>(E, x);
        const uint32_t p2e = mieru<2 * fx, 2 * fy>(E, x);
        // ikken: P2 holds a string of c with 2 liberties or more, and N has
        // no c on its other two sides (S and P2 are two)
        const uint32_t ik = n & mieru<2 * fx, 2 * fy>(C2, x) & ~mieru<fx + x1, fy + y1>(C, x) &
                            ~mieru<fx + x2, fy + y2>(C, x);
        // keima: Kk holds a string of c with 3 liberties or more; P2 and Dk
        // empty, or N on line 1 or 2
        const uint32_t ke0 = n & naka2Rows[x];
        const uint32_t ke1 = ke0 & mieru<2 * fx + x1, 2 * fy + y1>(C3, x) &
                             ((p2e & mieru<fx + x1, fy + y1>(E, x)) | hen12Rows[D][x]);
        const uint32_t ke2 = ke0 & mieru<2 * fx + x2, 2 * fy + y2>(C3, x) &
                             ((p2e & mieru<fx + x2, fy + y2>(E, x)) | hen12Rows[D][x]);
        // niken and ogeima: P2 empty, N with no o in its eight neighbours.
        // The jump: P3 holds c, P2 has no o in eight, S and P3 none in four.
        // The large knight's move k: P3 does not hold o, Dk and Kk are
        // empty, Ok holds c and Kk has no o in eight.
        const uint32_t no0 = n & p2e & ~mieru<fx, fy>(O8, x);
        const uint32_t og =
            ~mieru<3 * fx, 3 * fy>(O, x) &
            ((mieru<fx + x1, fy + y1>(E, x) & mieru<2 * fx + x1, 2 * fy + y1>(E, x) &
              mieru<3 * fx + x1, 3 * fy + y1>(C, x) & ~mieru<2 * fx + x1, 2 * fy + y1>(O8, x)) |
             (mieru<fx + x2, fy + y2>(E, x) & mieru<2 * fx + x2, 2 * fy + y2>(E, x) &
              mieru<3 * fx + x2, 3 * fy + y2>(C, x) & ~mieru<2 * fx + x2, 2 * fy + y2>(O8, x)));
        const uint32_t nk = mieru<3 * fx, 3 * fy>(C, x) & ~mieru<2 * fx, 2 * fy>(O8, x) &
                            ~O4[x + RAND] & ~mieru<3 * fx, 3 * fy>(O4, x);
        const uint32_t no = no0 & (nk | og);
        // kosumi: Dk holds a string of c with 2 liberties or more, while Ck
        // does not hold c; with c at Ck, Dk is S's own string
        const uint32_t di1 = n & mieru<fx + x1, fy + y1>(C2, x) & ~mieru<x1, y1>(C, x);
        const uint32_t di2 = n & mieru<fx + x2, fy + y2>(C2, x) & ~mieru<x2, y2>(C, x);
        // tori: Q is an opponent stone whose string is in atari
        const uint32_t to = mieru<fx, fy>(T, x);
        const uint32_t any = ik | ke1 | ke2 | no | di1 | di2 | to;
        k.m[K_ANY][D][x] = any;
        k.m[K_IK][D][x] = ik;
        k.m[K_KE1][D][x] = ke1;
        k.m[K_KE2][D][x] = ke2;
        k.m[K_NO][D][x] = no;
        k.m[K_DI1][D][x] = di1;
        k.m[K_DI2][D][x] = di2;
        k.all[x] = D == 0 ? any : k.all[x] | any;
    }
}

// The masks of columns 0 to COLS - 1, which read the sources up to RAND
// columns either side.
template <int COLS> [[gnu::always_inline]] inline void kouho_masks_n() {
    constexpr int J = COLS + 2 * RAND - 1 < SRC - 1 ? COLS + 2 * RAND - 1 : SRC - 1;
    for (int c = 1; c <= 2; c++) {
        const uint32_t* const O = iroRows[3 - c];
        const uint32_t* const C = iroRows[c];
        for (int j = 1; j < J; j++) {
            const uint32_t side = O[j - 1] | O[j + 1];
            const uint32_t four = side | O[j] << 1 | O[j] >> 1;
            o4Rows[c][j] = four;
            o8Rows[c][j] = four | side << 1 | side >> 1;
        }
        for (int j = 0; j < J + 1; j++) {
            c2Rows[c][j] = C[j] & ~atariRows[c][j];
            c3Rows[c][j] = C[j] & ~weakRows[c][j];
        }
        kouho_dir<0, COLS>(kouho[c], c);
        kouho_dir<1, COLS>(kouho[c], c);
        kouho_dir<2, COLS>(kouho[c], c);
        kouho_dir<3, COLS>(kouho[c], c);
    }
}

// The shifts of a whole block of columns at once: on a machine with AVX2
// eight columns per instruction, else four.  The stones of a board of 13
// lines or fewer lie in columns 1 to 13.
[[gnu::target_clones("avx2", "default")]] void kouho_masks() {
    if (banSize <= 14)
        kouho_masks_n<16>();
    else
        kouho_masks_n<ROWS>();
}

// The colours of column x from its packed bytes (colour in the low two
// bits, point (x, y) at byte y): bit y set where the colour is c.
#if defined(__SSE2__)
inline uint32_t retu_bits(const i8* col, __m128i c) {
    const __m128i three = _mm_set1_epi8(3);
    const __m128i lo = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(col)), three);
    const __m128i hi =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(col + 16)), three);
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(lo, c))) |
           static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(hi, c))) << 16;
}
#endif

// The stones of string s, of colour c, with fewer than 3 liberties.
inline void kouho_weak(const GrupRec& s, int c) {
    uint32_t* const w = weakRows[c] + RAND;
    for (int i = 1; i <= s.G_kazu; i++) w[s.G_isiX[i]] |= 1u << s.G_isiY[i];
    if (s.G_aki >= 2) return;
    uint32_t* const at = atariRows[c] + RAND;
    for (int i = 1; i <= s.G_kazu; i++) at[s.G_isiX[i]] |= 1u << s.G_isiY[i];
}

// packed: the cluster build may take the colours from the influence pass.
void kouho_build([[maybe_unused]] bool packed) {
    kouho_size();
    std::memset(atariRows, 0, sizeof atariRows);
    std::memset(weakRows, 0, sizeof weakRows);
    const int last = grupMax < GRUP_MAX ? grupMax : GRUP_MAX - 1;
    const uint32_t line = ((1u << banSize) - 1) << 1;
#if defined(__SSE2__)
    // The cluster build runs on the board of the last influence pass (in the
    // analysis the first pass, with no change of the board between), which
    // has packed its colours column by column.
    SeiryokuRetu retu;
    if (packed && (seiryoku_retu(0, retu) || seiryoku_retu(1, retu))) {
        static_assert(RETU_HABA == 32, "a column of packed colours is two vectors");
        const __m128i one = _mm_set1_epi8(1), two = _mm_set1_epi8(2);
        for (int x = 1; x <= banSize; x++) {
            const i8* col = retu.iro + x * RETU_HABA;
            const uint32_t kuro = retu_bits(col, one) & line, siro = retu_bits(col, two) & line;
            iroRows[0][x + RAND] = line & ~(kuro | siro);
            iroRows[1][x + RAND] = kuro;
            iroRows[2][x + RAND] = siro;
        }
        for (int g = 1; g <= last; g++) {
            const GrupRec& s = Grup[g];
            if (s.G_aki >= 3 || !grupValid[g]) continue;
            const int c = s.G_iro;
            if (c != 1 && c != 2) continue;
            kouho_weak(s, c);
        }
        kouho_masks();
        return;
    }
#endif
    std::memset(iroRows, 0, sizeof iroRows);
    for (int g = 1; g <= last; g++) {
        if (!grupValid[g]) continue;
        const GrupRec& s = Grup[g];
        const int c = s.G_iro;
        if (c != 1 && c != 2) continue;
        uint32_t* const rows = iroRows[c] + RAND;
        for (int i = 1; i <= s.G_kazu; i++) rows[s.G_isiX[i]] |= 1u << s.G_isiY[i];
        if (s.G_aki < 3) kouho_weak(s, c);
    }
    // The empty points: what of the board holds no stone.
    for (int x = 1; x <= banSize; x++)
        iroRows[0][x + RAND] = line & ~(iroRows[1][x + RAND] | iroRows[2][x + RAND]);
    kouho_masks();
}

// aki() where the masks of S's colour decide: b is S's bit in column sx.  A
// bit says that the rule's tests of colours, lines, liberties and opponent
// neighbours pass, so that only what the masks cannot know is asked: for
// one- and two-point jumps and knight's moves whether the partner is g's own
// string; the diagonal rules make their own tests.
template <int D>
[[gnu::always_inline]] inline void aki_k(const Ren& r, const Kouho& k, int sx, int sy, uint32_t b) {
    using W = Waku<D>;
    const int i = ban_index(sx, sy);
    if ((k.m[K_IK][D][sx] & b) && ban0[i + 2 * W::F].grupNo != r.g) ikken_tuzuki<D>(r, sx, sy);
    if (r.aki >= 3) {
        if ((k.m[K_KE1][D][sx] & b) && ban0[i + 2 * W::F + W::s[1]].grupNo != r.g)
            keima_tuzuki<D, 1>(r, sx, sy);
        if ((k.m[K_KE2][D][sx] & b) && ban0[i + 2 * W::F + W::s[2]].grupNo != r.g)
            keima_tuzuki<D, 2>(r, sx, sy);
    }
    if (k.m[K_NO][D][sx] & b) niken_ogeima<D>(r, sx, sy);
    // The diagonal partners, naname() with its colour and liberty tests
    // made by the masks.
    const bool d1 = (k.m[K_DI1][D][sx] & b) != 0, d2 = (k.m[K_DI2][D][sx] & b) != 0;
    if (!(d1 | d2)) return;
    const int g1 = ban0[i + W::F + W::s[1]].grupNo, g2 = ban0[i + W::F + W::s[2]].grupNo;
    const int h1 = (d1 & (g1 != r.g)) ? g1 : -1;
    const int h2 = (d2 & (g2 != r.g)) ? g2 : -1;
    if ((h1 & h2) < 0 || settled(r, sx + W::fx, sy + W::fy)) return;
    kosumi_k<D>(r, sx, sy, h1, h2);
}

// T is in atari.
[[gnu::noinline]] void tori_tuzuki(const Ren& r, int T) {
    const GrupRec& t = Grup[T];
    for (int i = 1; i <= t.G_aiteGkazu; i++)
        if (libs(t.G_aiteGNo[i]) == 1) return;
    // Every ladder read here leaves its answer in the ladder reader's cache,
    // which later reads may use: read them all, in this order, as they come.
    for (int i = 1; i <= t.G_aki; i++)
        if (!kiken_ten(t.G_akiX[i], t.G_akiY[i], t.G_iro)) return;
    for (int i = 1; i <= t.G_aiteGkazu; i++) {
        const int h = t.G_aiteGNo[i];
        if (h != T && sinki(r, h)) append(r, h);
    }
}

inline void tori(const Ren& r, int T) {
    if (Grup[T].G_aki < 2) tori_tuzuki(r, T);
}

// One neighbour Q of stone S of the string, in direction D.
template <int D> inline void tonari(const Ren& r, int o, int sx, int sy) {
    const BanRec& q = ban0[ban_index(sx, sy) + dirStep[D]];
    if (q.iro == 0)
        aki<D>(r, sx, sy);
    else if ((q.iro == o) & (libs(q.grupNo) < 2))
        tori_tuzuki(r, q.grupNo);
}

// The same where the masks decide: some rule starts at Q.  Only the capture
// rule starts at a stone, an opponent stone in atari.
template <int D> inline void tonari_k(const Ren& r, const Kouho& k, int sx, int sy, uint32_t b) {
    if (!(k.m[K_ANY][D][sx] & b)) return;
    const BanRec& q = ban0[ban_index(sx, sy) + dirStep[D]];
    if (q.iro == 0)
        aki_k<D>(r, k, sx, sy, b);
    else
        tori_tuzuki(r, q.grupNo);
}

using Rule = void (*)(const Ren&, int, int);
constexpr Rule akiRule[4] = {aki<0>, aki<1>, aki<2>, aki<3>};
constexpr Rule ikkenRule[4] = {ikken<0>, ikken<1>, ikken<2>, ikken<3>};
constexpr Rule keimaRule[4][3] = {{nullptr, keima<0, 1>, keima<0, 2>},
                                  {nullptr, keima<1, 1>, keima<1, 2>},
                                  {nullptr, keima<2, 1>, keima<2, 2>},
                                  {nullptr, keima<3, 1>, keima<3, 2>}};
constexpr Rule nikenRule[4] = {niken<0>, niken<1>, niken<2>, niken<3>};
constexpr Rule ogeimaRule[4] = {ogeima<0>, ogeima<1>, ogeima<2>, ogeima<3>};
constexpr Rule kosumiRule[4] = {kosumi_alone<0>, kosumi_alone<1>, kosumi_alone<2>, kosumi_alone<3>};
constexpr Rule kosumiSityouRule[4] = {kosumi_sityou_alone<0>, kosumi_sityou_alone<1>,
                                      kosumi_sityou_alone<2>, kosumi_sityou_alone<3>};

// A rule asked on its own, for the liberty of S in direction d.  Off the
// board there is nothing to link.
void rule_alone(const Rule* rule, int sx, int sy, int d, int g) {
    if (!ban_naka(sx + dirX[d], sy + dirY[d], 1)) return;
    rule[d](ren_begin(g), sx, sy);
}

} // namespace

int renraku_sinki(int h, int g) {
    return !listed(g, h) && !listed(h, g) ? 1 : 0;
}

int renraku_set(int c, int g) {
    renrakuGkazu[g] = 0;
    const GrupRec& s = Grup[g];
    if (s.G_aki == 1) return 0;
    if (kouhoReady && deaiClean && !deaiOver) {
        for (int i = 0; i < deaiN; i++) deaiKazu[deaiList[i]] = 0;
    } else {
        for (int i = 0; i <= grupMax; i++) deaiKazu[i] = 0;
        deaiClean = kouhoReady;
    }
    deaiN = 0;
    deaiOver = false;
    // The list is empty: no entries to mark.
    ren_pass();
    const Ren r{g, s.G_iro, 3 - s.G_iro, s.G_aki};
    const int o = 3 - c;
    // The masks of colour c hold the tests of both the rules (r.c) and the
    // atari test (o): a string asked about with another colour reads the
    // board at every stone.
    if (c != r.c || (c != 1 && c != 2)) {
        for (int i = 1; i <= s.G_kazu; i++) {
            const int sx = s.G_isiX[i], sy = s.G_isiY[i];
            tonari<0>(r, o, sx, sy);
            tonari<1>(r, o, sx, sy);
            tonari<2>(r, o, sx, sy);
            tonari<3>(r, o, sx, sy);
        }
        return renrakuGkazu[g];
    }
    if (!kouhoReady) kouho_build(false);
    const Kouho& k = kouho[c];
    for (int i = 1; i <= s.G_kazu; i++) {
        const int sx = s.G_isiX[i], sy = s.G_isiY[i];
        const uint32_t b = 1u << sy;
        if (!(k.all[sx] & b)) continue;
        tonari_k<0>(r, k, sx, sy, b);
        tonari_k<1>(r, k, sx, sy, b);
        tonari_k<2>(r, k, sx, sy, b);
        tonari_k<3>(r, k, sx, sy, b);
    }
    return renrakuGkazu[g];
}

void renraku_junbi() {
    kouho_build(true);
    kouhoReady = true;
    deaiClean = false;
}

void renraku_sumi() {
    kouhoReady = false;
}

void tori_renraku(int T, int g) {
    tori(ren_begin(g), T);
}

// N is S's neighbour in direction d.
void aki_renraku(int sx, int sy, int, int, int d, int g) {
    rule_alone(akiRule, sx, sy, d, g);
}

void ikken_renraku(int sx, int sy, int d, int g) {
    rule_alone(ikkenRule, sx, sy, d, g);
}

void keima_renraku(int sx, int sy, int d, int k, int g) {
    if (!ban_naka(sx + keimaX[2 * d + k - 1], sy + keimaY[2 * d + k - 1], 1)) return;
    keimaRule[d][k](ren_begin(g), sx, sy);
}

void niken_renraku(int sx, int sy, int d, int g) {
    if (!ban_naka(sx + 3 * dirX[d], sy + 3 * dirY[d], 1)) return;
    nikenRule[d](ren_begin(g), sx, sy);
}

void ogeima_renraku(int sx, int sy, int d, int g) {
    rule_alone(ogeimaRule, sx, sy, d, g);
}

void kosumi_renraku(int sx, int sy, int d, int g) {
    rule_alone(kosumiRule, sx, sy, d, g);
}

void kosumi_sityou(int sx, int sy, int d, int g) {
    rule_alone(kosumiSityouRule, sx, sy, d, g);
}

int naname_aite(int x, int y, int g) {
    if (!ban_naka(x, y, 1)) return 0;
    const BanRec& p = Ban[x][y];
    const int h = p.grupNo;
    return h != g && p.iro == Grup[g].G_iro && libs(h) >= 2 ? 1 : 0;
}

namespace {

// sityou_check's staircase from (x, y) = p, stepping dx and dy by turns.
// Out of line, so that the tests before it need no saved registers.
[[gnu::noinline]] int sityou_kaidan(int x, int y, int p, int dx, int dy, int c) {
    // The staircase as index steps; its first point is on the board.
    const int sx = dx * BAN_DIM, sy = dy;
    int px = x + dx, py = y + dy, q = p + sx + sy;
    for (;;) {
        int r = sityou_ten_p(q, c);
        if (r != 2) return r;
        px += dx;
        q += sx;
        if (px < 1 || px > banSize) return 1;
        r = sityou_ten_p(q, c);
        if (r != 2) return r;
        py += dy;
        q += sy;
        if (py < 1 || py > banSize) return 1;
    }
}

} // namespace

namespace {

// sityou_check in a cluster build: a string of c with 2 liberties or fewer
// beside (x, y) is a stone of c's weak rows on one of its four sides.
int sityou_check_k(int x, int y, int c) {
    const uint32_t* const w = weakRows[c] + RAND;
    const uint32_t near = w[x - 1] | w[x + 1] | w[x] << 1 | w[x] >> 1;
    if ((near >> y) & 1) return 0;
    return sityou_nokori(x, y, ban_index(x, y), c);
}

} // namespace

int sityou_check(int x, int y, int c) {
    const int p = ban_index(x, y);
    if (aki_ika2(p, c)) return 0;
    return sityou_nokori(x, y, p, c);
}

namespace {

// sityou_check at p = (x, y) once no string of c beside it has 2 liberties
// or fewer.
inline int sityou_nokori(int x, int y, int p, int c) {
    const int o = 3 - c;
    // jisatu(p, o), now that no string of c beside p is short of liberties:
    // no empty side and no stone of o on one.
    const BanRec& b = ban0[p];
    if ((b.aki == 0) & (b.yosumi_iroC[o] == 0)) return 1;
    // The staircase needs an empty side across x and one across y.
    if (b.aki < 2) return 0;
    int dx = 0, dy = 0;
    if (ban0[p - BAN_DIM].iro == 0)
        dx = -1;
    else if (ban0[p + BAN_DIM].iro == 0)
        dx = 1;
    if (ban0[p - 1].iro == 0)
        dy = -1;
    else if (ban0[p + 1].iro == 0)
        dy = 1;
    if (dx == 0 || dy == 0) return 0;
    return sityou_kaidan(x, y, p, dx, dy, c);
}

} // namespace

int sityou_ten(int x, int y, int c) {
    return sityou_ten_p(ban_index(x, y), c);
}
