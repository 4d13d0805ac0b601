#include "analysis/influence.h"
#include "analysis/ban_size.h"
#include "analysis/vec.h"
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

const i32 eikyou[7][7] = {
    {100, 45, 33, 25, 14, 0, 0}, {45, 30, 21, 18, 5, 0, 0}, {33, 21, 18, 5, 3, 0, 0},
    {25, 18, 5, 3, 2, 0, 0},     {14, 5, 3, 2, 1, 0, 0},    {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0},
};

namespace {

typedef int16_t i16;
typedef uint16_t u16;
typedef uint64_t u64;

// Eight lanes at a time (SSE2 or the like); loads and stores go through
// memcpy, so nothing needs alignment.
typedef i16 v8 __attribute__((vector_size(16)));
typedef u16 v8u __attribute__((vector_size(16)));
typedef int8_t v16b __attribute__((vector_size(16)));

inline v8 load8(const i16* p) {
    return vec_load<v8>(p);
}
inline void store8(i16* p, v8 v) {
    vec_store(p, v);
}
inline u64 load64(const i8* p) {
    return vec_load<u64>(p);
}

// The reach in a direction is the distance (1 to 6) to the first cell that
// is not empty, the blocking cell included.  The weights are 0 from distance
// 5 on, so a reach beyond 4 adds nothing and is cut to 4.
constexpr int EIKYOU_REACH = 4;
constexpr int W = 2 * EIKYOU_REACH + 1;

// Each pass keeps its own packed copies of the board, one row of 32 bytes
// per column (like Ban: x outer), so that the cells a vertical reach looks at
// lie in one 8-byte word.  A byte holds the colour in its low two bits, and 4
// on a point whose G_rio is 5 or more in pass 1; outside the board the
// border colour.
//
// With them go the sums of the weights of the pass's sources per colour, with
// no regard to who takes them: the masks are applied once per point at the
// end.  The sums depend on nothing but these bytes, so from one run of a pass
// to the next only the sources whose rectangle may have changed are taken out
// and put back; a reach sees 3 cells along each axis.  Two copies of the
// board, the one the sums were made on and the new one.
//
// A column of sums holds the rows y at y + PAD, with room for a rectangle
// reaching 4 rows up from row 2.  No sum can exceed the sum of the whole
// table (1208), so 16 bits do.
constexpr int ROW = RETU_HABA;
constexpr int BAN_CELLS = BAN_DIM * ROW;
constexpr int PAD = 4;
struct SumTable {
    // One column of border more on the left, for the reach from column 2.
    i8 iroR[2][ROW + BAN_CELLS];
    i16 sums[3][BAN_CELLS];
    int size; // the board size the sums were made for; 0: none
    int ima;  // the copy of the board the sums were made on
};
SumTable sumTable[2];
inline i8* ban(SumTable& k, int b) {
    return k.iroR[b] + ROW;
}
u16 mawari[BAN_CELLS]; // mawari_iroC[1] | mawari_iroC[2] << 8 (pass 0)
i16 kekka[BAN_CELLS];
i8 ikiP[BAN_CELLS]; // 1 on a point whose G_rio is below 4 (pass 1)
// The pass and board size kekka was last made for; -1: none.
int kekkaPass = -1, kekkaSize = 0;
u64 naibu[3];  // per 8 rows: 0x01 in the bytes of rows 2 .. banSize - 1
i8 bNaka[ROW]; // -1 in the bytes of the board's rows 1 .. banSize
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the packed words are read low byte first");

// At most this many changed points are followed one by one; more, and all
// sums are made again.
constexpr int HENKA_MAX = 12;

// The weights of a rectangle column dx (0 .. 8 for -4 .. 4) as rows dy = -4
// .. 4, 0 outside the rows reaching up and down: tate[up - 1][down - 1][dx].
struct Omomi {
    i16 tate[EIKYOU_REACH][EIKYOU_REACH][W][W];
    Omomi() : tate() {
        for (int up = 1; up <= EIKYOU_REACH; up++)
            for (int down = 1; down <= EIKYOU_REACH; down++)
                for (int dx = -EIKYOU_REACH; dx <= EIKYOU_REACH; dx++)
                    for (int dy = -up; dy <= down; dy++)
                        tate[up - 1][down - 1][dx + EIKYOU_REACH][dy + EIKYOU_REACH] =
                            static_cast<i16>(eikyou[dx < 0 ? -dx : dx][dy < 0 ? -dy : dy]);
    }
};
const Omomi omomi;

// The high bit of every byte of v that is not 0 (bytes hold 0 to 7).
inline u64 nonzero_bytes(u64 v) {
    return (v + 0x7f7f7f7f7f7f7f7fULL) & 0x8080808080808080ULL;
}

// The high bit of every byte of v that holds a stone or the border.
inline u64 stone_bytes(u64 v) {
    return ((v & 0x0303030303030303ULL) + 0x7f7f7f7f7f7f7f7fULL) & 0x8080808080808080ULL;
}

void tables_set(int n) {
    static int size = 0;
    if (size == n) return;
    for (SumTable& k : sumTable) {
        std::memset(k.iroR, 3, sizeof k.iroR);
        k.size = 0;
    }
    for (int y = 0; y < ROW; y++) bNaka[y] = y >= 1 && y <= n ? -1 : 0;
    for (int k = 0; k < 3; k++) {
        naibu[k] = 0;
        for (int b = 0; b < 8; b++)
            if (8 * k + b >= 2 && 8 * k + b <= n - 1) naibu[k] |= u64{1} << (8 * b);
    }
    size = n;
}

// The source of colour c on the packed point p = x * ROW + y of board copy
// b: its rectangle of weights added to the sums of its colour (sign 1) or
// taken out of them (sign -1).
template <int sign> inline void source_add(SumTable& k, int b, unsigned p, int c) {
    const i8* r = ban(k, b) + p;
    const u64 v = stone_bytes(load64(r - 4));
    // The cells -3 .. 3 of the row, in the bytes 1 .. 7 of a word.
    const u64 h = stone_bytes(static_cast<u64>(static_cast<uint8_t>(r[-3 * ROW])) << 8 |
                              static_cast<u64>(static_cast<uint8_t>(r[-2 * ROW])) << 16 |
                              static_cast<u64>(static_cast<uint8_t>(r[-ROW])) << 24 |
                              static_cast<u64>(static_cast<uint8_t>(r[ROW])) << 40 |
                              static_cast<u64>(static_cast<uint8_t>(r[2 * ROW])) << 48 |
                              static_cast<u64>(static_cast<uint8_t>(r[3 * ROW])) << 56);
    // The reaches less one, 0 .. 3, are the bit positions over 8.
    const int up = __builtin_clz(static_cast<uint32_t>(v) | 0x80u) >> 3;
    const int down = __builtin_ctz(static_cast<uint32_t>(v >> 47) | 1u << 24) >> 3;
    const int left = __builtin_clz(static_cast<uint32_t>(h) | 0x80u) >> 3;
    const int right = __builtin_ctz(static_cast<uint32_t>(h >> 47) | 1u << 24) >> 3;
    const i16* w = omomi.tate[up][down][EIKYOU_REACH - 1 - left];
    i16* g = k.sums[c] + p - (left + 1) * ROW + PAD - EIKYOU_REACH;
    for (const i16* end = w + (left + right + 3) * W; w != end; w += W, g += ROW) {
        if (sign > 0) {
            store8(g, load8(g) + load8(w));
            g[8] = static_cast<i16>(g[8] + w[8]);
        } else {
            store8(g, load8(g) - load8(w));
            g[8] = static_cast<i16>(g[8] - w[8]);
        }
    }
}

// Is the byte a source: a stone (1 or 2), not dead.
inline bool genten(int c) {
    return c == 1 || c == 2;
}

// The sums made again on board copy b: per 8 rows of a column, 0x01 in the
// byte of each source off the edge line.
void sums_build(SumTable& k, int b, int n) {
    std::memset(k.sums, 0, sizeof k.sums);
    for (int x = 2; x <= n - 1; x++)
        for (int j = 0; j < 3; j++) {
            const int p = x * ROW + 8 * j;
            const u64 v = load64(ban(k, b) + p);
            for (u64 m = (v ^ v >> 1) & ~(v >> 2) & naibu[j]; m != 0; m &= m - 1) {
                const int q = p + (__builtin_ctzll(m) >> 3);
                source_add<1>(k, b, q, ban(k, b)[q]);
            }
        }
}

// The sums brought from board copy a to board copy b, which differ at most
// on the henka points: every source whose rectangle may have changed is
// taken out as it was on a and put in as it is on b, once.  Along each axis
// from a changed point, the first cell that holds a stone (or the border) on
// either board ends the walk: a reach from behind it stops at it on a board
// where it holds one, and where it holds one on one board only, it is a
// changed point itself, whose own walk goes on from there.
void sums_update(SumTable& k, int a, int b, int n, const int* henka, int henkaN) {
    static uint32_t mark[BAN_CELLS];
    static uint32_t markGen = 0;
    if (++markGen == 0) {
        std::memset(mark, 0, sizeof mark);
        markGen = 1;
    }
    const i8* const ra = ban(k, a);
    const i8* const rb = ban(k, b);
    const auto naosu = [&](int x, int y) {
        if (x < 2 || x > n - 1 || y < 2 || y > n - 1) return;
        const int q = x * ROW + y;
        if (mark[q] == markGen) return;
        mark[q] = markGen;
        if (genten(ra[q])) source_add<-1>(k, a, q, ra[q]);
        if (genten(rb[q])) source_add<1>(k, b, q, rb[q]);
    };
    for (int i = 0; i < henkaN; i++) {
        const int x0 = henka[i] / ROW, y0 = henka[i] % ROW;
        naosu(x0, y0);
        for (int d = 0; d < 4; d++)
            for (int r = 1; r <= 3; r++) {
                const int x = x0 + r * dirX[d], y = y0 + r * dirY[d];
                naosu(x, y);
                const int q = x * ROW + y;
                if (((ra[q] | rb[q]) & 3) != 0) break;
            }
    }
}

// Whether the 32 bytes at a and b are the same.
inline bool onaji32(const i8* a, const i8* b) {
    const v16b e = (vec_load<v16b>(a) == vec_load<v16b>(b)) &
                   (vec_load<v16b>(a + 16) == vec_load<v16b>(b + 16));
#if defined(__SSE2__)
    return _mm_movemask_epi8(reinterpret_cast<__m128i>(e)) == 0xffff;
#else
    u64 w[2];
    std::memcpy(w, &e, sizeof w);
    return (w[0] & w[1]) == ~u64{0};
#endif
}

// The sums of the pass brought to the board now in copy b.
void sums_refresh(SumTable& k, int b, int n) {
    // The points whose byte changed since the sums were made; a column is
    // looked into only when one of its words differs.
    int henka[HENKA_MAX];
    int henkaN = k.size == n ? 0 : HENKA_MAX + 1;
    const i8* const ra = ban(k, k.ima);
    const i8* const rb = ban(k, b);
    for (int x = 1; x <= n && henkaN <= HENKA_MAX; x++) {
        const int p = x * ROW;
        // The whole column first, 16 bytes at a time: past row 23 both copies
        // hold the border colour of this board size.
        if (onaji32(ra + p, rb + p)) continue;
        u64 d[3];
        for (int j = 0; j < 3; j++) d[j] = load64(ra + p + 8 * j) ^ load64(rb + p + 8 * j);
        if ((d[0] | d[1] | d[2]) == 0) continue;
        for (int j = 0; j < 3; j++)
            for (u64 m = nonzero_bytes(d[j]); m != 0; m &= m - 1) {
                if (henkaN >= HENKA_MAX) {
                    henkaN = HENKA_MAX + 1;
                    break;
                }
                henka[henkaN++] = p + 8 * j + (__builtin_ctzll(m) >> 3);
            }
    }
    if (henkaN > HENKA_MAX)
        sums_build(k, b, n);
    else if (henkaN > 0)
        sums_update(k, k.ima, b, n, henka, henkaN);
    k.size = n;
    k.ima = b;
}

// Pass 1 reads Ban into these first, point (x, y) at [x][y]; rows off the
// board hold what an earlier board size left, and are cut off by bNaka.
struct Pass1Retu {
    i8 iro[BAN_DIM][ROW];
    i32 rio[BAN_DIM][24];
};
Pass1Retu pass1Retu;
typedef i32 v4 __attribute__((vector_size(16)));

inline v16b load16b(const i8* p) {
    return vec_load<v16b>(p);
}
inline void store16b(i8* p, v16b v) {
    vec_store(p, v);
}

// The mask of the lanes whose byte in b is not 0, as 16-bit lanes: the low
// eight bytes of b, each doubled.
inline v8 lanes8(v16b b) {
    return reinterpret_cast<v8>(
        __builtin_shufflevector(b, b, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7));
}

// One pass on a board of N lines (0: banSize), so that the loops along a
// column have a fixed length for the usual sizes.
// `onaji`: pass 1 on the board pass 0 last ran on.
template <int N, int pass, bool onaji> void seiryoku_pass() {
    const int n = N != 0 ? N : banSize;
    tables_set(n);
    SumTable& k = sumTable[pass];
    // Packed copies of what the pass reads of every point, the bytes into
    // the copy the sums were not made on.
    const int b = k.ima ^ 1;
    i8* const r0 = ban(k, b);
    const i8* const iro0 = ban(sumTable[0], sumTable[0].ima);
    // The last columns first, where the step before ends its walk over Ban;
    // the results are written from the first columns on, which this walk
    // leaves in the cache.
    for (int x = n; x >= 1; x--) {
        const BanRec* t = &Ban[x][1];
        i8* r = r0 + x * ROW + 1;
        if (pass == 0) {
            // Plain byte and word moves: volatile keeps the compiler from
            // building each column's bytes with shifts, at half again the
            // cost.
            volatile i8* const rv = r;
            volatile u16* const m = mawari + x * ROW + 1;
#pragma GCC unroll 19
            for (int y = 0; y < n; y++) {
                rv[y] = t[y].iro;
                u16 w;
                std::memcpy(&w, &t[y].mawari_iroC[1], 2);
                m[y] = w;
            }
        } else {
            // The fields as they are into rows, the bytes made below.
            // Under `onaji` the colours are those pass 0 packed.
            Pass1Retu& w = pass1Retu;
#pragma GCC unroll 19
            for (int y = 1; y <= n; y++) {
                if (!onaji) w.iro[x][y] = t[y - 1].iro;
                w.rio[x][y] = t[y - 1].G_rio;
            }
        }
    }
    // Pass 1: the bytes of a whole column at once, once the rows above are
    // long stored; border rows get the border colour.
    if (pass == 1)
        for (int x = 1; x <= n; x++) {
            const Pass1Retu& w = pass1Retu;
            const i8* const iro = onaji ? iro0 + x * ROW : w.iro[x];
            const v16b naka = load16b(bNaka), naka1 = load16b(bNaka + 16);
            const v4 z{};
            const i32* const rio = w.rio[x];
            const v16b rio0 = narrow32(load4(rio), load4(rio + 4), load4(rio + 8), load4(rio + 12));
            const v16b rio1 = narrow32(load4(rio + 16), load4(rio + 20), z, z);
            const v16b sinda0 = rio0 >= 5, sinda1 = rio1 >= 5;
            const v16b iki0 = rio0 < 4, iki1 = rio1 < 4;
            i8* const c = r0 + x * ROW;
            store16b(c, (naka & (load16b(iro) + (sinda0 & 4))) | (~naka & 3));
            store16b(c + 16, (naka1 & (load16b(iro + 16) + (sinda1 & 4))) | (~naka1 & 3));
            i8* const s = ikiP + x * ROW;
            store16b(s, naka & iki0 & 1);
            store16b(s + 16, naka1 & iki1 & 1);
        }
    sums_refresh(k, b, n);

    // Who takes influence: in pass 0 an empty point with no stone of the
    // other colour among its eight neighbours; in pass 1 an empty point or a
    // dead stone, from either colour.  Three vectors cover rows 1 .. 19; a
    // column goes to Ban as soon as it is made.
    for (int x = 1; x <= n; x++) {
        for (int j = 0; j < 3 * 8; j += 8) {
            const int at = x * ROW + j;
            const int p = at - PAD; // the packed point of lane 0
            v16b iro;
            std::memcpy(&iro, r0 + p, sizeof iro);
            const v8 kuro = load8(k.sums[1] + at), siro = load8(k.sums[2] + at);
            v8 g;
            if (pass == 0) {
                v8u m;
                std::memcpy(&m, mawari + p, sizeof m);
                const v8 aki = lanes8(iro == 0);
                const v8 u1 = aki & ((m >> 8) == 0);
                const v8 u2 = aki & ((m & 0xff) == 0);
                g = (siro & u2) - (kuro & u1);
            } else {
                // Bytes 0 and 4 .. 6 (empty, dead stones); not 1 .. 3.
                g = (siro - kuro) & lanes8((iro == 0) | (iro > 3));
            }
            store8(kekka + at, g);
        }
        BanRec* t = &Ban[x][1];
        const i16* v = kekka + x * ROW + 1 + PAD;
        if (pass == 0) {
#pragma GCC unroll 19
            for (int y = 0; y < n; y++) t[y].sei_aki = v[y];
        } else {
#pragma GCC unroll 19
            for (int y = 0; y < n; y++) t[y].seiryoku = v[y];
        }
    }
    kekkaPass = pass;
    kekkaSize = n;
}

template <int pass, bool onaji = false> void seiryoku_pass_n() {
    ban_size_call([](auto n) { seiryoku_pass<decltype(n)::value, pass, onaji>(); });
}

} // namespace

i32 seiryoku_onaji_F;

bool seiryoku_retu(int pass, SeiryokuRetu& r) {
    if (kekkaPass != pass || kekkaSize != banSize) return false;
    const SumTable& k = sumTable[pass];
    r.iro = k.iroR[k.ima] + ROW;
    r.v = kekka + PAD;
    r.iki = ikiP;
    return true;
}

void seiryoku_set(int pass) {
    if (pass == 0)
        seiryoku_pass_n<0>();
    else if (seiryoku_onaji_F && kekkaPass == 0 && kekkaSize == banSize)
        seiryoku_pass_n<1, true>();
    else
        seiryoku_pass_n<1>();
}
