#include "analysis/strings.h"
#include "analysis/ban_size.h"
#include "analysis/vec.h"
#include <cstdint>
#include <cstring>
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define IGO_HOKO_AVX2 1
#endif

// Every cell these steps list lies on the board or on the border ring (a
// quick pre-test may read further, never lists from there), and only board
// points are ever empty or hold a stone.  Points are numbered
// by their index in Ban (ban_index), so a neighbour is a fixed step
// away.  Lists are appended to without a branch: the candidate is written
// after the last entry and the count grows only when it belongs there (a
// string cannot list all 361 points, so the slot after the last one always
// exists).
namespace {

// The points looked at from a stone through its empty neighbour in
// direction d, in the order they are listed (j = 0 to 4): the diagonal on
// the side of d, the neighbour itself, the point beyond it and the two
// knight's-move points.
constexpr int kouhoX(int d, int j) {
    return j == 0   ? dirX[d + 4]
           : j == 1 ? dirX[d]
           : j == 2 ? 2 * dirX[d]
                    : dirX[d] + dirX[d + j + 1];
}
constexpr int kouhoY(int d, int j) {
    return j == 0   ? dirY[d + 4]
           : j == 1 ? dirY[d]
           : j == 2 ? 2 * dirY[d]
                    : dirY[d] + dirY[d + j + 1];
}

// The points already in the current string's territory list carry the
// string's mark, so a point is found listed without searching the list;
// the same for the opponent strings already listed.
i32 ziMark[BAN_AREA];
i32 ziMarkNo;
i32 aiteMark[GRUP_MAX];
i32 aiteMarkNo;

// One byte per point, so that the twenty points around a stone are read
// from a few cache lines instead of twenty board records: 0 for a stone or
// the border, KARA for an empty point, KARA | c for one in territory c.
constexpr int KARA = 4;
// Room around the table: the directions are tested sixteen points at a
// time over the rows of the board, and reach two rows and two points beyond
// them; what is read outside the border ring only ever meets a direction
// whose neighbour is the ring, which lists nothing.
constexpr int YOHAKU = 64;
i8 ziKeyBuf[YOHAKU + BAN_AREA + YOHAKU];
i8* const ziKey = ziKeyBuf + YOHAKU;

// For every board point, bit 2d + c - 1 when direction d from there has an
// empty neighbour and reaches territory c (a key has bit c only for
// territory c, which only an empty point has); only the stones' bytes are
// read.  The slack takes the last group of sixteen (or thirty-two).
uint8_t hokoOk[BAN_AREA + 32];

typedef int8_t v16 __attribute__((vector_size(16)));
typedef uint8_t u16 __attribute__((vector_size(16)));

inline v16 key16(int i) {
    return vec_load<v16>(ziKey + i);
}

// The key of an empty point by its zi.
struct KaraKey {
    i8 v[256];
    constexpr KaraKey() : v() {
        for (int z = 0; z < 256; z++) v[z] = static_cast<i8>(KARA | (z == 1 || z == 2 ? z : 0));
    }
};
constexpr KaraKey karaKey;

inline void next_mark(i32& no, i32* marks, int count) {
    if (++no == 0x7fffffff) {
        for (int i = 0; i < count; i++) marks[i] = 0;
        no = 1;
    }
}

// What the territory scan of one string works with: the key and mark of
// the current stone's point, and the string's lists with their length.
struct ZiScan {
    const i8* key;
    i32* mark;
    i32 *xs, *ys;
    long n;
    int sx, sy;
    int want;
    i32 no;
};

// Lists (sx + dx, sy + dy) if it is an empty point of the string's
// territory not listed yet.
template <int dx, int dy> inline void zi_tuika(ZiScan& t) {
    constexpr int q = ban_index(dx, dy);
    const long ok = (t.key[q] == t.want) & (t.mark[q] != t.no);
    t.xs[t.n + 1] = t.sx + dx;
    t.ys[t.n + 1] = t.sy + dy;
    t.n += ok;
    // A point of another kind never passes the first test, so it may carry
    // the mark as well.
    t.mark[q] = t.no;
}

// The bits of direction d in hokoOk for the sixteen points from i.
template <int d> inline u16 hoko_ok16(int i) {
    const v16 any = key16(i + ban_index(kouhoX(d, 0), kouhoY(d, 0))) |
                    key16(i + ban_index(kouhoX(d, 1), kouhoY(d, 1))) |
                    key16(i + ban_index(kouhoX(d, 2), kouhoY(d, 2))) |
                    key16(i + ban_index(kouhoX(d, 3), kouhoY(d, 3))) |
                    key16(i + ban_index(kouhoX(d, 4), kouhoY(d, 4)));
    const u16 b = reinterpret_cast<u16>(any & (key16(i + dirStep[d]) != 0) & 3);
    return b << (2 * d);
}

#if defined(IGO_HOKO_AVX2)
// hoko_ok16 for thirty-two points at a time, where the processor has AVX2.
__attribute__((target("avx2"), always_inline)) inline __m256i key32(int i) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ziKey + i));
}

template <int d> __attribute__((target("avx2"), always_inline)) inline __m256i hoko_ok32(int i) {
    const __m256i any = _mm256_or_si256(
        _mm256_or_si256(_mm256_or_si256(key32(i + ban_index(kouhoX(d, 0), kouhoY(d, 0))),
                                        key32(i + ban_index(kouhoX(d, 1), kouhoY(d, 1)))),
                        _mm256_or_si256(key32(i + ban_index(kouhoX(d, 2), kouhoY(d, 2))),
                                        key32(i + ban_index(kouhoX(d, 3), kouhoY(d, 3))))),
        key32(i + ban_index(kouhoX(d, 4), kouhoY(d, 4))));
    const __m256i kara = _mm256_cmpeq_epi8(key32(i + dirStep[d]), _mm256_setzero_si256());
    const __m256i b = _mm256_andnot_si256(kara, _mm256_and_si256(any, _mm256_set1_epi8(3)));
    // Bits 0 and 1 of each byte move within the byte.
    return _mm256_slli_epi16(b, 2 * d);
}

__attribute__((target("avx2"))) void hoko_set_avx2(int end) {
    for (int i = ban_index(1, 0); i < end; i += 32) {
        const __m256i b = _mm256_or_si256(_mm256_or_si256(hoko_ok32<0>(i), hoko_ok32<1>(i)),
                                          _mm256_or_si256(hoko_ok32<2>(i), hoko_ok32<3>(i)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(hokoOk + i), b);
    }
}

#endif

// The territory points reached from the stone through direction d; ok
// holds the stone's bits of hokoOk for the string's colour.
template <int d> inline void zi_hoko(ZiScan& t, int ok) {
    // Points further out count only through an empty neighbour, and most
    // directions reach no territory of the string's colour at all: they are
    // skipped without touching the marks.
    if ((ok & (3 << (2 * d))) == 0) return;
    zi_tuika<kouhoX(d, 0), kouhoY(d, 0)>(t);
    zi_tuika<kouhoX(d, 1), kouhoY(d, 1)>(t);
    zi_tuika<kouhoX(d, 2), kouhoY(d, 2)>(t);
    zi_tuika<kouhoX(d, 3), kouhoY(d, 3)>(t);
    zi_tuika<kouhoX(d, 4), kouhoY(d, 4)>(t);
}

// Lists the string of the neighbour in direction d of the stone at p if it
// is a stone of colour teki of a string not listed yet.  Anything else (an
// empty point, the ring, an own stone) is looked up as region 0, which is
// never a region and always carries the string's mark.
template <int d> inline void aite_tuika(i32* list, long& n, const BanRec* p, int teki, i32 mark) {
    const BanRec& q = p[dirStep[d]];
    const int no = q.iro == teki ? q.grupNo : 0;
    const long ok = aiteMark[no] != mark;
    list[n + 1] = no;
    n += ok;
    aiteMark[no] = mark;
}

} // namespace

namespace {

// The keys and hokoOk for the board, its size N (0: banSize).
template <int N> void zi_key_set() {
    // The border ring is never empty, so only board points are read, the
    // last rows first: the territory pass before this one ends there, so
    // they are the ones still in the cache.
    const int n = N != 0 ? N : banSize;
    for (int y = 0; y <= n + 1; y++) ziKey[ban_index(0, y)] = ziKey[ban_index(n + 1, y)] = 0;
    for (int x = n; x >= 1; x--) {
        const BanRec* p = &Ban[x][0];
        i8* key = ziKey + ban_index(x, 0);
        key[0] = key[n + 1] = 0;
#pragma GCC unroll 19
        for (int y = 1; y <= n; y++)
            key[y] =
                static_cast<i8>(-(p[y].iro == 0) & karaKey.v[static_cast<unsigned char>(p[y].zi)]);
    }

#if defined(IGO_HOKO_AVX2)
    if (grupZi32_F) {
        hoko_set_avx2(ban_index(n + 1, 0));
        return;
    }
#endif
    for (int i = ban_index(1, 0); i < ban_index(n + 1, 0); i += 16) {
        const u16 b = hoko_ok16<0>(i) | hoko_ok16<1>(i) | hoko_ok16<2>(i) | hoko_ok16<3>(i);
        vec_store(hokoOk + i, b);
    }
}

} // namespace

#if defined(IGO_HOKO_AVX2)
// Set before main: the processor's features are read first.
bool grupZi32_F = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
#else
bool grupZi32_F = false;
#endif

void grup_zi_set() {
    ban_size_call([](auto n) { zi_key_set<decltype(n)::value>(); });

    // grupMax itself is never in use.
    Grup[grupMax].G_zikazu = 0;
    // The mark number stays in a register for the walk.
    i32 no = ziMarkNo;
    for (int g = 1; g < grupMax; g++) {
        GrupRec& r = Grup[g];
        const int c = grupIro[g];
        if (c == 0) {
            r.G_zikazu = 0;
            continue;
        }
        next_mark(no, ziMark, BAN_AREA);
        ZiScan t{ziKey, ziMark, r.G_ziX, r.G_ziY, 0, 0, 0, KARA | c, no};
        // Only the bits of the string's colour.
        const int iroBits = 0x55 * c;
        for (int i = 1; i <= r.G_kazu; i++) {
            const int s = ban_index(r.G_isiX[i], r.G_isiY[i]);
            const int ok = hokoOk[s] & iroBits;
            if (ok == 0) continue;
            t.sx = r.G_isiX[i];
            t.sy = r.G_isiY[i];
            t.key = ziKey + s;
            t.mark = ziMark + s;
            zi_hoko<0>(t, ok);
            zi_hoko<1>(t, ok);
            zi_hoko<2>(t, ok);
            zi_hoko<3>(t, ok);
        }
        r.G_zikazu = static_cast<i32>(t.n);
    }
    ziMarkNo = no;
}

void aiteG_set() {
    // Every string's list is its own, so the order of the strings does not
    // matter: from the last back, the records grup_zi_set read last are
    // still in the cache, and the cluster build starts where this ends.
    // The mark number stays in a register for the walk.
    i32 mark = aiteMarkNo;
    for (int g = grupMax - 1; g >= 1; g--) {
        const int c = grupIro[g];
        if (c == 0) continue;
        GrupRec& r = Grup[g];
        next_mark(mark, aiteMark, GRUP_MAX);
        aiteMark[0] = mark;
        const int teki = 3 - c;
        long n = 0;
        for (int i = 1; i <= r.G_kazu; i++) {
            const BanRec* p = ban0 + ban_index(r.G_isiX[i], r.G_isiY[i]);
            // A stone with no opponent stone beside it lists nothing.
            if (p->yosumi_iroC[teki] == 0) continue;
            aite_tuika<0>(r.G_aiteGNo, n, p, teki, mark);
            aite_tuika<1>(r.G_aiteGNo, n, p, teki, mark);
            aite_tuika<2>(r.G_aiteGNo, n, p, teki, mark);
            aite_tuika<3>(r.G_aiteGNo, n, p, teki, mark);
        }
        r.G_aiteGkazu = static_cast<i32>(n);
    }
    aiteMarkNo = mark;
}
