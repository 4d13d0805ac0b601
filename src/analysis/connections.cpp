#include "analysis/connections.h"
#include "board/legality.h"
#include "tactics/ladder.h"
#include <cstdint>
#include <cstring>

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

// Starts work on string g, whose list may already hold entries.
Ren ren_begin(int g) {
    if (++renPass == 0) {
        std::memset(inListPass, 0, sizeof inListPass);
        std::memset(askedPass, 0, sizeof askedPass);
        renPass = 1;
    }
    for (int i = 1; i <= renrakuGkazu[g] && i < GRUP_MAX; i++) {
        const int h = renrakuGNo[g][i];
        if (h >= 0 && h < GRUP_MAX) inListPass[h] = renPass;
    }
    const int c = Grup[g].G_iro;
    return {g, c, 3 - c, Grup[g].G_aki};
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
    if (++deaiKazu[h] == 2) append(r, h);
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
        deaiKazu[h]++;
        if (deaiKazu[h] >= 2 || sen_ue(nx, ny, 1)) {
            append(r, h);
            return;
        }
        if (ban0[ban_index(sx, sy) + W::s[k]].iro != 0 && kiken_ten(nx, ny, r.o)) append(r, h);
    }
}

template <int D>
[[gnu::always_inline]] inline void kosumi_sityou_d(const Ren& r, int sx, int sy, int h1, int h2) {
    using W = Waku<D>;
    const int hk[3] = {0, h1, h2};
    for (int k = 1; k <= 2; k++) {
        const int h = hk[k];
        if (h < 0 || !sinki(r, h)) continue;
        if (sityou_check(sx + W::fx, sy + W::fy, r.c)) append(r, h);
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
    for (int i = 0; i <= grupMax; i++) deaiKazu[i] = 0;
    const Ren r = ren_begin(g);
    const int o = 3 - c;
    for (int i = 1; i <= s.G_kazu; i++) {
        const int sx = s.G_isiX[i], sy = s.G_isiY[i];
        tonari<0>(r, o, sx, sy);
        tonari<1>(r, o, sx, sy);
        tonari<2>(r, o, sx, sy);
        tonari<3>(r, o, sx, sy);
    }
    return renrakuGkazu[g];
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

int sityou_check(int x, int y, int c) {
    const int o = 3 - c;
    const int p = ban_index(x, y);
    if (aki_ika2(p, c)) return 0;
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

int sityou_ten(int x, int y, int c) {
    return sityou_ten_p(ban_index(x, y), c);
}
