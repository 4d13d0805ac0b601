#include "analysis/territory.h"
#include "analysis/ban_size.h"
#include "analysis/vec.h"
#include "analysis/influence.h"
#include "board/legality.h"
#include "tactics/ladder.h"
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

const i32 zi_sikii[4][4] = {
    {5, 10, 16, 22},
    {10, 18, 20, 30},
    {16, 20, 30, 44},
    {22, 30, 44, 50},
};

// Cells are addressed by their index in Ban.
namespace {

// Line of a coordinate counted from the nearer edge, 1 to 4 (4 or more).
inline int sen(int v) {
    int l = banSize + 1 - v;
    if (v < l) l = v;
    return l < 4 ? l : 4;
}

// The threshold T of every point of the current board size; and T - 1 and
// 1 - T by column.
i8 sikii[BAN_AREA];
int8_t sikiiUe[BAN_DIM][32];
int8_t sikiiSita[BAN_DIM][32];
int sikiiSize;

inline void sikii_set() {
    if (sikiiSize == banSize) return;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            const int i = ban_index(x, y);
            sikii[i] = static_cast<i8>(zi_sikii[sen(x) - 1][sen(y) - 1]);
            sikiiUe[x][y] = static_cast<int8_t>(sikii[i] - 1);
            sikiiSita[x][y] = static_cast<int8_t>(1 - sikii[i]);
        }
    sikiiSize = banSize;
}

// Contact: a live opponent stone orthogonally next to the point spoils it;
// in the final pass a dead one does not, a stone in seki does.  Asked only
// where the neighbour counts show an opponent stone.
inline bool tonari_ikiteru(int i, int opp) {
    for (int d = 0; d < 4; d++) {
        const BanRec& n = ban0[i + dirStep[d]];
        if (n.iro == opp && n.G_rio < 4) return true;
    }
    return false;
}

// Edge weakness: on the edge line an opponent stone diagonally next to the
// point may still slide in, unless a stone there would be illegal or caught.
// Every diagonal opponent stone asks kiken_ten once, until one says the
// point is not safe for us.
bool hen_yowai(int x, int y, int opp, int pass) {
    const int i = ban_index(x, y);
    for (int d = 4; d < 8; d++) {
        const BanRec& n = ban0[i + dirStep[d]];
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
    if (p.yosumi_iroC[opp] != 0 && (pass == 0 || tonari_ikiteru(ban_index(x, y), opp))) return 0;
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
    return a < sikii[ban_index(x, y)] ? 0 : hantei_ue(x, y, v, pass);
}

i32 zi_kesu_F;

namespace {

// A set of cells of the board and its ring: bit y of row x stands for (x, y).
// Rows 1 to 20 are computed (19 lines and the ring), four rows to a vector;
// rows 0 and 21 stay empty, so that a neighbouring row can be read without a
// test.  Every set built from the board holds board points only, so what a
// shift pushes onto the ring is cut off by the next intersection.
typedef uint32_t Rows4 __attribute__((vector_size(16)));
struct CellSet {
    uint32_t r[BAN_DIM];
};

inline Rows4 load_rows(const uint32_t* p) {
    return vec_load<Rows4>(p);
}
inline void store_rows(uint32_t* p, Rows4 v) {
    vec_store(p, v);
}
// f(x) for the first row x of each vector; the empty rows 0 and 21 of t set.
template <class F> inline void for_row_groups(CellSet& t, F f) {
    t.r[0] = t.r[BAN_DIM - 1] = 0;
    f(1), f(5), f(9), f(13), f(17);
}

inline CellSet operator&(const CellSet& a, const CellSet& b) {
    CellSet t;
    for_row_groups(t, [&](int x) { store_rows(t.r + x, load_rows(a.r + x) & load_rows(b.r + x)); });
    return t;
}
inline CellSet operator|(const CellSet& a, const CellSet& b) {
    CellSet t;
    for_row_groups(t, [&](int x) { store_rows(t.r + x, load_rows(a.r + x) | load_rows(b.r + x)); });
    return t;
}
// a without b.
inline CellSet without(const CellSet& a, const CellSet& b) {
    CellSet t;
    for_row_groups(t,
                   [&](int x) { store_rows(t.r + x, load_rows(a.r + x) & ~load_rows(b.r + x)); });
    return t;
}
inline bool contains(const CellSet& a, int i) {
    return (a.r[i / BAN_DIM] >> (i % BAN_DIM)) & 1;
}

// The points P with P + (dx, dy) in a.
template <int dx, int dy> inline CellSet saki(const CellSet& a) {
    CellSet t;
    for_row_groups(t, [&](int x) {
        const Rows4 v = load_rows(a.r + x + dx);
        store_rows(t.r + x, dy >= 0 ? v >> dy : v << -dy);
    });
    return t;
}

inline bool kara(const CellSet& a) {
    uint32_t o = 0;
    for (int x = 1; x <= BAN_DIM - 2; x++) o |= a.r[x];
    return o == 0;
}

// The points orthogonally next to a, and diagonally next to it.
inline CellSet tonari(const CellSet& a) {
    return saki<1, 0>(a) | saki<0, -1>(a) | saki<-1, 0>(a) | saki<0, 1>(a);
}
// Both at once: the diagonal neighbours are the row neighbours' points
// shifted along the row.
inline void tonari_naname(const CellSet& a, CellSet& t, CellSet& nn) {
    const CellSet u = saki<1, 0>(a) | saki<-1, 0>(a);
    t = u | saki<0, -1>(a) | saki<0, 1>(a);
    nn = saki<0, 1>(u) | saki<0, -1>(u);
}

// The board as the territory steps read it: empty points, stones of each
// colour, and the points where each colour may legally play (utu_kanou).
CellSet aki, isi[3], utuK[3];
// The liberties of each colour's strings with three or more liberties.
CellSet tuyoiAki[3];
// Where the clearing around each colour's strings reaches: there territory
// of the other colour becomes neutral.
CellSet kesu[3];
// kou_F as the clearing's last legality test leaves it, and whether there
// was one.
i32 kesuKou, kesuUtu;

// The points P with P + direction d in a.
template <int d> inline CellSet hoko(const CellSet& a) {
    return saki<dirX[d], dirY[d]>(a);
}
// The points P with P - direction d in a.
template <int d> inline CellSet ura(const CellSet& a) {
    return saki<-dirX[d], -dirY[d]>(a);
}

// The clearing around the strings of colour c towards each liberty's stones.
// The shifts map bits one to one, so they go through unions and
// intersections: the test against Lg and the neighbours are taken once of
// each union, and the steps through a diagonal point are joined by the side
// they end on.
void kesu_iro(int c) {
    const CellSet& S = tuyoiAki[c];
    const CellSet& Lg = utuK[c];
    const CellSet& C = isi[c];
    // Liberties with a stone of the colour in direction d.
    const CellSet T[4] = {S & hoko<0>(C), S & hoko<1>(C), S & hoko<2>(C), S & hoko<3>(C)};
    // The points P with P + diagonal k legal (diagonals 4 .. 7).
    const CellSet G[4] = {hoko<4>(Lg), hoko<5>(Lg), hoko<6>(Lg), hoko<7>(Lg)};
    // Beside the stone in direction d: through a legal diagonal point p =
    // L + d + e to the point q = L + e (legal: below), for e the side before
    // d (diagonal d + 4) and the side after it (diagonal d + 5); q = L + e
    // gathered by e.
    const CellSet q1 =
        ura<0>((T[1] & G[1]) | (T[3] & G[0])) | ura<1>((T[2] & G[2]) | (T[0] & G[1])) |
        ura<2>((T[3] & G[3]) | (T[1] & G[2])) | ura<3>((T[0] & G[0]) | (T[2] & G[3]));
    // Straight out: the point q = L - d (legal: below).
    const CellSet q2 = hoko<0>(T[0]) | hoko<1>(T[1]) | hoko<2>(T[2]) | hoko<3>(T[3]);
    // Every empty neighbour of a liberty or of a point reached beside a
    // stone; the neighbours of a point reached straight out only where c
    // may play.  The reached points themselves neighbour a liberty.
    kesu[c] = (aki & tonari(S | (q1 & Lg))) | (Lg & tonari(q2 & Lg));
}

// The last point the clearing asks utu_kanou about for liberty L of a string
// of colour c in direction d, in the clearing's own order; -1 if none.
int saigo_toi(int c, int L, int d) {
    if (!contains(isi[c], L + dirStep[d])) return -1;
    const int q = L + dirStep[(d + 2) & 3];
    if (contains(aki, q)) {
        if (contains(utuK[c], q))
            for (int f = 3; f >= 0; f--)
                if (contains(aki, q + dirStep[f])) return q + dirStep[f];
        return q;
    }
    for (int s = 1; s >= 0; s--) {
        const int p = L + dirStep[d + 4 + s];
        const int qq = L + dirStep[s == 0 ? (d + 3) & 3 : (d + 1) & 3];
        if (contains(utuK[c], p) && ban_naka(qq / BAN_DIM, qq % BAN_DIM, 1)) return qq;
        if (contains(aki, p)) return p;
    }
    return -1;
}

// The liberties of each colour's strings with three or more liberties, from
// their lists; false for a colour without such a string.
void tuyoi_aki_listed(bool tuyoi[3]) {
    tuyoiAki[1] = tuyoiAki[2] = CellSet{};
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        const GrupRec& r = Grup[g];
        const int c = r.G_iro;
        if (c == 0 || r.G_aki < 3) continue;
        tuyoi[c] = true;
        CellSet& S = tuyoiAki[c];
        for (int k = 1; k <= r.G_aki; k++) S.r[r.G_akiX[k]] |= 1u << r.G_akiY[k];
    }
}

// The same where the strings are those of the board: the empty points beside
// every stone but those of the strings with fewer than three liberties, which
// are few.
void tuyoi_aki_ban(bool tuyoi[3]) {
    CellSet yowai[3] = {};
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        const GrupRec& r = Grup[g];
        // 1 or 2 liberties: an empty region has none.  A string without
        // any (only an edited board has one) counts as strong here, which
        // adds no point to the liberties below.
        if (static_cast<unsigned>(r.G_aki - 1) >= 2) continue;
        CellSet& Y = yowai[r.G_iro];
        for (int k = 1; k <= r.G_kazu; k++) Y.r[r.G_isiX[k]] |= 1u << r.G_isiY[k];
    }
    for (int c = 1; c <= 2; c++) {
        const CellSet t = without(isi[c], yowai[c]);
        tuyoi[c] = !kara(t);
        tuyoiAki[c] = aki & tonari(t);
    }
}

// The clearing around the strong strings, from the sets the territory loop
// built.  The legality tests are pure reads but for kou_F, so they are
// answered from the sets, and the last test of the clearing's order is asked
// again at the end: kou_F ends as the whole sequence of tests would leave it.
// `ban`: the strings are those of the board (after the end-of-game
// judgement lifts dead stones they are not).
void kesu_set(bool ban) {
    const i32 kou0 = kou_F;
    bool tuyoi[3] = {false, false, false};
    if (ban)
        tuyoi_aki_ban(tuyoi);
    else
        tuyoi_aki_listed(tuyoi);
    // Empty points without an empty neighbour (the same for both colours so
    // far) need the full test, which utu_kanou would ask for them; it reads
    // nothing of kou_F, put back below.
    if (tuyoi[1] | tuyoi[2])
        for (int x = 1; x <= banSize; x++)
            for (uint32_t b = aki.r[x] & ~utuK[1].r[x]; b != 0; b &= b - 1) {
                const int y = __builtin_ctz(b);
                for (int c = 1; c <= 2; c++)
                    if (tuyoi[c] && utu_kanou_kakomi(x, y, c)) utuK[c].r[x] |= 1u << y;
            }
    for (int c = 1; c <= 2; c++) {
        if (tuyoi[c])
            kesu_iro(c);
        else
            kesu[c] = CellSet{};
    }
    kou_F = kou0;

    kesuUtu = 0;
    for (int g = grupMax - 1; g >= 1 && !kesuUtu; g--) {
        if (!grupValid[g]) continue;
        const GrupRec& r = Grup[g];
        const int c = r.G_iro;
        if (c == 0 || r.G_aki < 3) continue;
        for (int k = r.G_aki; k >= 1 && !kesuUtu; k--) {
            const int L = ban_index(r.G_akiX[k], r.G_akiY[k]);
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

// Steps 1 and 2 of the verdict of every board point, and the sets the later
// steps are taken from.  The verdict has no side effect and no branch: it
// builds a bit per point of the points above the threshold, the black side of the influence, the
// stones of each colour, the stones not dead (G_rio below 4) in the final pass, and the points
// where a stone is legal at once when `kesuMo`; without it the second pass reads the board of the
// first, whose stones are still in the sets.  A column of Ban is copied into packed rows first, so
// that the verdict runs on four or sixteen rows at a time.
CellSet ue, kuroGawa, ikiIsi;

typedef i32 v4 __attribute__((vector_size(16)));
typedef int8_t v16 __attribute__((vector_size(16)));

// The i16 lanes of a and b as bytes, in order, saturated like narrow32.
typedef int16_t v8 __attribute__((vector_size(16)));
inline v16 narrow16(v8 a, v8 b) {
#if defined(__SSE2__)
    return reinterpret_cast<v16>(
        _mm_packs_epi16(reinterpret_cast<__m128i>(a), reinterpret_cast<__m128i>(b)));
#else
    v16 r;
    for (int k = 0; k < 16; k++) {
        const int v = k < 8 ? a[k] : b[k - 8];
        r[k] = static_cast<int8_t>(v < -128 ? -128 : v > 127 ? 127 : v);
    }
    return r;
#endif
}
inline v8 load8(const int16_t* p) {
    return vec_load<v8>(p);
}

// Bit k for each byte k of the mask m (bytes 0 or -1).
inline uint32_t byte_mask(v16 m) {
#if defined(__SSE2__)
    return static_cast<uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(m)));
#else
    uint32_t b = 0;
    for (int k = 0; k < 16; k++) b |= (m[k] & 1u) << k;
    return b;
#endif
}

// Bit i for bit b of each byte i of v: the bit moved to the top of its byte
// (a shift of the 16-bit lanes: what crosses into the next byte stays below
// its top bit) and the top bits taken.
template <int b> inline uint32_t bit_mask(v16 v) {
#if defined(__SSE2__)
    const __m128i w = reinterpret_cast<__m128i>(v);
    return static_cast<uint32_t>(_mm_movemask_epi8(b == 7 ? w : _mm_slli_epi16(w, 7 - b)));
#else
    uint32_t m = 0;
    for (int i = 0; i < 16; i++) m |= (static_cast<uint32_t>(v[i]) >> b & 1u) << i;
    return m;
#endif
}

inline v16 load16(const int8_t* p) {
    return vec_load<v16>(p);
}

// One column of the board in rows 0 .. 23 (bytes 0 .. 31); rows off the
// board hold what an earlier column or board size left, and are cut off by
// the mask of the board's rows.
struct Retu {
    int8_t iro[32];
    int8_t aki[32];
    i32 v[24];
    i32 rio[24];
};
Retu retu;

// `retuMo`: right after the influence pass of the same pass, from the rows
// that pass left instead of Ban.
template <int N, int pass, bool kesuMo, bool retuMo> void zi_ikiti(const SeiryokuRetu& kr) {
    const int n = N != 0 ? N : banSize;
    const uint32_t naka = (2u << n) - 2;
    Retu& r = retu;
    // The last columns first: the step before this one ends its walk over
    // Ban there.
    for (int x = n; x >= 1; x--) {
        const BanRec* const t = &Ban[x][0];
        const v4 z{};
        v16 iro0, iro1, v0, v1, iki0{}, iki1{};
        if (retuMo) {
            const int8_t* ir = kr.iro + x * RETU_HABA;
            const int16_t* kv = kr.v + x * RETU_HABA;
            // The colour; pass 1 adds 4 on dead stones.
            iro0 = pass == 1 ? load16(ir) & 3 : load16(ir);
            iro1 = pass == 1 ? load16(ir + 16) & 3 : load16(ir + 16);
            v0 = narrow16(load8(kv), load8(kv + 8));
            v1 = narrow16(load8(kv + 16), v8{});
            if (pass == 1) {
                iki0 = load16(kr.iki + x * RETU_HABA);
                iki1 = load16(kr.iki + x * RETU_HABA + 16);
            }
        } else {
#pragma GCC unroll 19
            for (int y = 1; y <= n; y++) {
                r.iro[y] = t[y].iro;
                r.v[y] = pass == 0 ? t[y].sei_aki : t[y].seiryoku;
                if (kesuMo) r.aki[y] = t[y].aki;
                if (pass == 1) r.rio[y] = t[y].G_rio;
            }
            iro0 = load16(r.iro);
            iro1 = load16(r.iro + 16);
            v0 = narrow32(load4(r.v), load4(r.v + 4), load4(r.v + 8), load4(r.v + 12));
            v1 = narrow32(load4(r.v + 16), load4(r.v + 20), z, z);
            if (pass == 1) {
                // G_rio below 4.
                iki0 = narrow32(load4(r.rio), load4(r.rio + 4), load4(r.rio + 8),
                                load4(r.rio + 12)) < 4;
                iki1 = narrow32(load4(r.rio + 16), load4(r.rio + 20), z, z) < 4;
            }
        }
        // |v| >= T as v > T - 1 or v < 1 - T; the black side is v < 0, the
        // sign bit of each byte.
        const v16 ooki0 = (v0 > load16(sikiiUe[x])) | (v0 < load16(sikiiSita[x]));
        const v16 ooki1 = (v1 > load16(sikiiUe[x] + 16)) | (v1 < load16(sikiiSita[x] + 16));
        const v16 own0 = ooki0 & (iro0 == 0), own1 = ooki1 & (iro1 == 0);

        ue.r[x] = (byte_mask(own0) | byte_mask(own1) << 16) & naka;
        kuroGawa.r[x] = (bit_mask<7>(v0) | bit_mask<7>(v1) << 16) & naka;
        if (pass == 1) ikiIsi.r[x] = (bit_mask<0>(iki0) | bit_mask<0>(iki1) << 16) & naka;
        if (kesuMo) {
            const uint32_t c1 = (bit_mask<0>(iro0) | bit_mask<0>(iro1) << 16) & naka;
            const uint32_t c2 = (bit_mask<1>(iro0) | bit_mask<1>(iro1) << 16) & naka;
            isi[1].r[x] = c1;
            isi[2].r[x] = c2;
            const uint32_t e = naka & ~(c1 | c2);
            aki.r[x] = e;
            if (!retuMo) {
                const v16 aki0 = load16(r.aki), aki1 = load16(r.aki + 16);
                const uint32_t ra = byte_mask(aki0 != 0) | byte_mask(aki1 != 0) << 16;
                utuK[1].r[x] = utuK[2].r[x] = e & ra;
            }
        }
    }
    // Rows beyond the board stay empty.
    for (int x = n + 1; x <= BAN_DIM - 2; x++) {
        ue.r[x] = kuroGawa.r[x] = ikiIsi.r[x] = 0;
        if (kesuMo) isi[1].r[x] = isi[2].r[x] = aki.r[x] = utuK[1].r[x] = utuK[2].r[x] = 0;
    }
    // From the packed rows: aki of an empty point counts its empty sides.
    if (kesuMo && retuMo) utuK[1] = utuK[2] = aki & tonari(aki);
}

template <int pass, bool kesuMo, bool retuMo = false>
void zi_ikiti_n(const SeiryokuRetu& kr = SeiryokuRetu{}) {
    ban_size_call([&](auto n) { zi_ikiti<decltype(n)::value, pass, kesuMo, retuMo>(kr); });
}

// Byte k is 1 for each bit k of the index.
struct Hirogeru {
    uint64_t b[256];
    Hirogeru() : b() {
        for (int i = 0; i < 256; i++)
            for (int k = 0; k < 8; k++)
                if (i >> k & 1) b[i] |= uint64_t{1} << (8 * k);
    }
};
const Hirogeru hirogeru;

// The points of black's (kuro) and white's (siro) territory, counted by
// zi_kaku with `kazoeru`.
i32 kazuKuro, kazuSiro;

// zi of every board point from the final sets of black (kuro) and white
// (siro) territory, in one walk over Ban: the last columns first when
// `gyaku`, so that the walk starts where the one before it ended.  With
// `kazoeru` the points of each are counted on the way: bit counts taken
// eight bits at a time, both colours in one word, the bytes summed once at
// the end (a byte gets at most 8 from each of 19 rows).
template <int N, bool gyaku, bool kazoeru> void zi_kaku(const CellSet& kuro, const CellSet& siro) {
    const int n = N != 0 ? N : banSize;
    constexpr uint64_t m1 = 0x5555555555555555ULL, m2 = 0x3333333333333333ULL,
                       m4 = 0x0f0f0f0f0f0f0f0fULL, m8 = 0x00ff00ff00ff00ffULL;
    uint64_t bytes = 0;
    for (int x = gyaku ? n : 1; gyaku ? x >= 1 : x <= n; x += gyaku ? -1 : 1) {
        const uint32_t k = kuro.r[x], s = siro.r[x];
        BanRec* const t = &Ban[x][0];
        // Eight rows from a word, two bytes at a time: the low byte and the
        // next, then the word shifted on by both.  The empty asm keeps the
        // compiler from taking every byte by a shift of its own from the
        // whole word, a copy and a shift more per point.
#pragma GCC unroll 3
        for (int j = 0; j < 3; j++) {
            uint64_t z = hirogeru.b[k >> (8 * j) & 0xff] | hirogeru.b[s >> (8 * j) & 0xff] << 1;
#pragma GCC unroll 4
            for (int b = 0; b < 8; b += 2) {
                const int y = 8 * j + b;
                if (y >= 1 && y <= n) t[y].zi = static_cast<i8>(z);
                if (y + 1 <= n) t[y + 1].zi = static_cast<i8>(z >> 8);
                z >>= 16;
                asm("" : "+r"(z));
            }
        }
        if (kazoeru) {
            uint64_t w = uint64_t{s} << 32 | k;
            w -= (w >> 1) & m1;
            w = (w & m2) + ((w >> 2) & m2);
            bytes += (w + (w >> 4)) & m4;
        }
    }
    if (kazoeru) {
        const uint64_t halves = (bytes & m8) + ((bytes >> 8) & m8);
        kazuKuro = static_cast<i32>((halves & 0xffff) + (halves >> 16 & 0xffff));
        kazuSiro = static_cast<i32>((halves >> 32 & 0xffff) + (halves >> 48));
    }
}

template <bool gyaku, bool kazoeru> void zi_kaku_n(const CellSet& kuro, const CellSet& siro) {
    ban_size_call([&](auto n) { zi_kaku<decltype(n)::value, gyaku, kazoeru>(kuro, siro); });
}

} // namespace

void zi_kazu(i32 kazu[3]) {
    kazu[1] = kazuKuro;
    kazu[2] = kazuSiro;
}

void zi_set(int pass) {
    const int n = banSize;
    sikii_set();
    // Which points the clearing reaches depends on the board alone, not on
    // zi, so the reach found in the first pass serves the second pass of the
    // same run.
    const bool kesuMo = !(pass == 1 && zi_kesu_F);
    // Stones get 0 as well: a stone captured by a test move and put back
    // must not keep what its empty point was given meanwhile.
    // Under zi_kesu_F the influence pass of this pass has just run on this
    // board: its packed rows are Ban's.
    SeiryokuRetu kr;
    bool retuMo = false;
    if (pass == 0) {
        if (zi_kesu_F && (retuMo = seiryoku_retu(0, kr)))
            zi_ikiti_n<0, true, true>(kr);
        else
            zi_ikiti_n<0, true>();
    } else if (kesuMo)
        zi_ikiti_n<1, true>();
    else if ((retuMo = seiryoku_retu(1, kr)))
        zi_ikiti_n<1, false, true>(kr);
    else
        zi_ikiti_n<1, false>();

    // Contact: the stones that spoil black and white territory.
    const CellSet sironi = pass == 0 ? isi[2] : isi[2] & ikiIsi;
    const CellSet kuroni = pass == 0 ? isi[1] : isi[1] & ikiIsi;
    CellSet tSiro, nSiro, tKuro, nKuro;
    tonari_naname(sironi, tSiro, nSiro);
    tonari_naname(kuroni, tKuro, nKuro);
    CellSet z1 = without(ue & kuroGawa, tSiro);
    CellSet z2 = without(without(ue, kuroGawa), tKuro);

    // Edge weakness, in scan order (rows y, within a row x), for the edge
    // points with such a stone diagonally next to them: the first row, then
    // the first and the last column row by row, then the last row.
    const CellSet hen = (z1 & nSiro) | (z2 & nKuro);
    if (!kara(hen)) {
        const auto toi = [&](int x, int y) {
            const uint32_t b = 1u << y;
            if (!hen_yowai(x, y, z1.r[x] & b ? 2 : 1, pass)) return;
            z1.r[x] &= ~b;
            z2.r[x] &= ~b;
        };
        const uint32_t sitaB = 1u << n;
        for (int x = 1; x <= n; x++)
            if (hen.r[x] & 2) toi(x, 1);
        for (uint32_t m = (hen.r[1] | hen.r[n]) & ~(2u | sitaB); m != 0; m &= m - 1) {
            const int y = __builtin_ctz(m);
            if (hen.r[1] >> y & 1) toi(1, y);
            if (hen.r[n] >> y & 1) toi(n, y);
        }
        for (int x = 1; x <= n; x++)
            if (hen.r[x] & sitaB) toi(x, n);
    }

    // Opponent territory near strong strings is removed.  In bunseki the
    // strings have just been made from the board.
    if (kesuMo)
        kesu_set(zi_kesu_F != 0);
    else if (kesuUtu)
        kou_F = kesuKou;
    z1 = without(z1, kesu[2]);
    z2 = without(z2, kesu[1]);

    // What is left is black's (z1) and white's (z2) territory; every other
    // point, stones included, gets 0.  Nothing above reads zi (the legality
    // tests and the ladder reader neither), so it is written once, at the
    // end.  The walk starts where the last one over Ban ended: the verdict
    // walk above ends on the first columns; with the packed rows, the walk
    // before (the influence pass, or dame_set after the first) on the last.
    if (pass == 0) {
        if (retuMo)
            zi_kaku_n<true, false>(z1, z2);
        else
            zi_kaku_n<false, false>(z1, z2);
    } else if (retuMo)
        zi_kaku_n<true, true>(z1, z2);
    else
        zi_kaku_n<false, true>(z1, z2);
}
