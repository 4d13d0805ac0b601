#include "analysis/influence.h"
#include <cstdint>
#include <cstring>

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
typedef uint8_t b8 __attribute__((vector_size(8)));

inline v8 load8(const i16* p) {
    v8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store8(i16* p, v8 v) {
    std::memcpy(p, &v, sizeof v);
}
inline u64 load64(const i8* p) {
    u64 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The reach in a direction is the distance (1 to 6) to the first cell that
// is not empty, the blocking cell included.  The weights are 0 from distance
// 5 on, so a reach beyond 4 adds nothing and is cut to 4.
constexpr int EIKYOU_REACH = 4;
constexpr int W = 2 * EIKYOU_REACH + 1;

// Packed copies of the board, one row of 32 bytes per column (iroR, like
// Ban: x outer) and per row (iroT: y outer), so that the cells a reach looks
// at lie in one 8-byte word.  Outside the board they hold the border colour.
constexpr int ROW = 32;
i8 iroR[BAN_DIM * ROW];
i8 iroT[BAN_DIM * ROW];
i8 sini[BAN_DIM * ROW];    // 1 on a dead stone (pass 1)
u16 mawari[BAN_DIM * ROW]; // mawari_iroC[1] | mawari_iroC[2] << 8 (pass 0)
u64 naibu[3];              // per 8 rows: 0x01 in the bytes of rows 2 .. banSize - 1
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the packed words are read low byte first");

// Sums of the weights per source colour, with no regard to who takes them;
// the masks are applied once per point at the end.  A column holds the
// rows y at y + PAD, with room for a rectangle reaching 4 rows up from row 2.
// No sum can exceed the sum of the whole table (1208), so 16 bits do.
constexpr int PAD = 4;
i16 goukei[3][BAN_DIM * ROW];
i16 kekka[BAN_DIM * ROW];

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

// The high bit of every byte of v that is not 0 (bytes hold 0 to 3).
inline u64 aru(u64 v) {
    return (v + 0x7f7f7f7f7f7f7f7fULL) & 0x8080808080808080ULL;
}

void tables_set(int n) {
    static int size = 0;
    if (size == n) return;
    std::memset(iroR, 3, sizeof iroR);
    std::memset(iroT, 3, sizeof iroT);
    for (int k = 0; k < 3; k++) {
        naibu[k] = 0;
        for (int b = 0; b < 8; b++)
            if (8 * k + b >= 2 && 8 * k + b <= n - 1) naibu[k] |= u64{1} << (8 * b);
    }
    size = n;
}

// One source of colour c on the packed point p = x * ROW + y: its rectangle
// of weights added to the sums g of its colour (or taken away, sign -1).
template <int sign> inline void source_add(i16* g, int p) {
    const u64 v = aru(load64(iroR + p - 4));
    const int x = p / ROW, y = p % ROW;
    const u64 h = aru(load64(iroT + y * ROW + x - 4));
    // The reaches less one, 0 .. 3, are the bit positions over 8.
    const int up = __builtin_clz(static_cast<uint32_t>(v) | 0x80u) >> 3;
    const int down = __builtin_ctz(static_cast<uint32_t>(v >> 47) | 1u << 24) >> 3;
    const int left = __builtin_clz(static_cast<uint32_t>(h) | 0x80u) >> 3;
    const int right = __builtin_ctz(static_cast<uint32_t>(h >> 47) | 1u << 24) >> 3;
    const i16* w = omomi.tate[up][down][EIKYOU_REACH - 1 - left];
    g += p - (left + 1) * ROW + PAD - EIKYOU_REACH;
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

// The stones off the edge line, as bits: per 8 rows of a column, 0x01 in
// the byte of each stone of colour c (a byte holds 0 .. 3).
inline u64 isi(int p, int k, int c) {
    const u64 v = load64(iroR + p);
    return (c == 1 ? v & ~(v >> 1) : ~v & v >> 1) & naibu[k];
}

} // namespace

void seiryoku_set(int pass) {
    const int n = banSize;
    tables_set(n);
    // Packed copies of what the pass reads of every point.
    for (int x = 1; x <= n; x++) {
        const BanRec* t = &Ban[x][1];
        i8* r = iroR + x * ROW + 1;
        i8* c = iroT + ROW + x;
        if (pass == 0) {
            u16* m = mawari + x * ROW + 1;
            for (int y = 1; y <= n; y++, t++, r++, c += ROW, m++) {
                *r = *c = t->iro;
                std::memcpy(m, &t->mawari_iroC[1], 2);
            }
        } else {
            i8* s = sini + x * ROW + 1;
            for (int y = 1; y <= n; y++, t++, r++, c += ROW, s++) {
                *r = *c = t->iro;
                *s = t->G_rio >= 5;
            }
        }
    }

    // The sources: stones off the edge line, in pass 1 only those not dead.
    std::memset(goukei, 0, sizeof goukei);
    for (int c = 1; c <= 2; c++)
        for (int x = 2; x <= n - 1; x++)
            for (int k = 0; k < 3; k++) {
                const int p = x * ROW + 8 * k;
                u64 m = isi(p, k, c);
                if (pass == 1) m &= ~load64(sini + p);
                for (; m != 0; m &= m - 1) source_add<1>(goukei[c], p + (__builtin_ctzll(m) >> 3));
            }

    // Who takes influence: in pass 0 an empty point with no stone of the
    // other colour among its eight neighbours; in pass 1 an empty point or a
    // dead stone, from either colour.  Three vectors cover rows 1 .. 19.
    for (int x = 1; x <= n; x++)
        for (int j = 0; j < 3 * 8; j += 8) {
            const int at = x * ROW + j;
            const int p = at - PAD; // the packed point of lane 0
            b8 iro8;
            std::memcpy(&iro8, iroR + p, sizeof iro8);
            const v8 aki = __builtin_convertvector(iro8, v8) == 0;
            const v8 kuro = load8(goukei[1] + at), siro = load8(goukei[2] + at);
            v8 g;
            if (pass == 0) {
                v8u m;
                std::memcpy(&m, mawari + p, sizeof m);
                const v8 u1 = aki & ((m >> 8) == 0);
                const v8 u2 = aki & ((m & 0xff) == 0);
                g = (siro & u2) - (kuro & u1);
            } else {
                b8 s8;
                std::memcpy(&s8, sini + p, sizeof s8);
                const v8 u = aki | (__builtin_convertvector(s8, v8) != 0);
                g = (siro - kuro) & u;
            }
            store8(kekka + at, g);
        }

    for (int x = 1; x <= n; x++) {
        BanRec* t = &Ban[x][1];
        const i16* k = kekka + x * ROW + 1 + PAD;
        if (pass == 0)
            for (int y = 1; y <= n; y++, t++, k++) t->sei_aki = *k;
        else
            for (int y = 1; y <= n; y++, t++, k++) t->seiryoku = *k;
    }
}
