#include "analysis/bunseki.h"
#include "analysis/clusters.h"
#include "analysis/connections.h"
#include "analysis/ban_size.h"
#include "analysis/eyes.h"
#include "analysis/influence.h"
#include "analysis/life.h"
#include "analysis/strings.h"
#include "analysis/territory.h"
#include "analysis/vec.h"
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

typedef int8_t v16 __attribute__((vector_size(16)));

// Packed copies of the board for dame_set, one row of 32 bytes per column
// (x outer, like Ban), with the border ring.  iroP: the colour, plus 4
// where the point is not a dead stone, so 5 and 6 are the stones that count;
// ikiP: from it, bit 1 on such a black stone, bit 2 on such a white one.
constexpr int ROW = 32;
i8 iroP[BAN_DIM * ROW];
i8 ikiP[BAN_DIM * ROW];
i8 dameP[BAN_DIM * ROW];
int iroPSize = 0; // the board size of the border ring in iroP

inline v16 load16(const i8* p) {
    return vec_load<v16>(p);
}

// ziKazu_set counts black in the low half and white in the high half of one
// sum: no board holds more than 361 points of either.
struct ZiTbl {
    i32 t[256];
    ZiTbl() : t() {
        t[1] = 1;
        t[2] = 1 << 16;
    }
};
const ZiTbl ziTbl;

} // namespace

namespace {

// A column's dame bytes into Ban, eight rows from a word, two bytes at a
// time: the low byte and the next, then the word shifted on by both.  The
// empty asm keeps the compiler from taking every byte by a shift of its own
// from the whole word, a copy and a shift more per point.
template <int N> inline void dame_kaku(BanRec* p, const i8* d) {
    const int n = N != 0 ? N : banSize;
#pragma GCC unroll 3
    for (int j = 0; j < 24; j += 8) {
        if (j > n) break;
        uint64_t w;
        std::memcpy(&w, d + j, sizeof w);
#pragma GCC unroll 4
        for (int b = 0; b < 8; b += 2) {
            const int y = j + b;
            if (y >= 1 && y <= n) p[y].dame = static_cast<i8>(w);
            if (y + 1 <= n) p[y + 1].dame = static_cast<i8>(w >> 8);
            w >>= 16;
            asm("" : "+r"(w));
        }
    }
}

// The steps on a board of N lines (0: banSize), so that the loops along a
// column have a fixed length for the usual sizes.
template <int N> void dame_set_n() {
    const int n = N != 0 ? N : banSize;
    // The border ring always holds 3: it keeps the 3 it got at the last
    // change of board size.
    if (iroPSize != n) {
        std::memset(iroP, 3, sizeof iroP);
        iroPSize = n;
    }
    // Read from the last columns, where the influence pass ends, and written
    // from the first, where this read ends.
    for (int x = n; x >= 1; x--) {
        const BanRec* q = &Ban[x][0];
        i8* c = iroP + x * ROW;
#pragma GCC unroll 19
        for (int y = 1; y <= n; y++) c[y] = static_cast<i8>(q[y].iro + 4 * (q[y].G_rio < 5));
    }
    for (int i = 0; i < (n + 2) * ROW; i += 16) {
        const v16 c = load16(iroP + i);
        const v16 iki = ((c == 5) & 2) | ((c == 6) & 4);
        std::memcpy(ikiP + i, &iki, sizeof iki);
    }
    // An empty point between a black and a white stone that are not dead;
    // 16 rows of a column at a time, and the column to Ban as soon as it is
    // made.  Rows past the board are never read back.
    for (int x = 1; x <= n; x++) {
        for (int j = 0; j < ROW; j += 16) {
            const int i = x * ROW + j;
            const v16 seen = load16(ikiP + i - ROW) | load16(ikiP + i + ROW) |
                             load16(ikiP + i - 1) | load16(ikiP + i + 1);
            const v16 d = ((load16(iroP + i) & 3) == 0) & (seen == 6) & 1;
            std::memcpy(dameP + i, &d, sizeof d);
        }
        dame_kaku<N>(&Ban[x][0], dameP + x * ROW);
    }
}

// dame_set from the colours the first influence pass packed (rows of
// RETU_HABA bytes, the border ring 3): only G_rio is read from Ban, into
// rows of words.  All of them first, so that the words are long stored when
// they are read sixteen at a time.
constexpr int RIO_ROW = 24;
i32 rioRetu[BAN_DIM * RIO_ROW];
template <int N> void dame_set_retu(const i8* iro) {
    static_assert(RETU_HABA == ROW, "one row layout");
    const int n = N != 0 ? N : banSize;
    // The border columns hold no stone.
    std::memset(ikiP, 0, ROW);
    std::memset(ikiP + (n + 1) * ROW, 0, ROW);
    for (int x = n; x >= 1; x--) {
        const BanRec* q = &Ban[x][0];
        i32* w = rioRetu + x * RIO_ROW;
#pragma GCC unroll 19
        for (int y = 1; y <= n; y++) w[y] = q[y].G_rio;
    }
    const vec_i32x4 z{};
    for (int x = 1; x <= n; x++) {
        const i32* w = rioRetu + x * RIO_ROW;
        const v16 rio0 = narrow32(load4(w), load4(w + 4), load4(w + 8), load4(w + 12));
        const v16 rio1 = narrow32(load4(w + 16), load4(w + 20), z, z);
        const i8* c = iro + x * ROW;
        const v16 c0 = load16(c), c1 = load16(c + 16);
        // Twice the colour: 2 on black, 4 on white.  Rows off the board hold
        // the border (3) in iro: no stone there.
        const v16 iki0 = (c0 + c0) & ~(c0 == 3) & (rio0 < 5);
        const v16 iki1 = (c1 + c1) & ~(c1 == 3) & (rio1 < 5);
        std::memcpy(ikiP + x * ROW, &iki0, sizeof iki0);
        std::memcpy(ikiP + x * ROW + 16, &iki1, sizeof iki1);
    }
    for (int x = 1; x <= n; x++) {
        for (int j = 0; j < ROW; j += 16) {
            const int i = x * ROW + j;
            const v16 seen = load16(ikiP + i - ROW) | load16(ikiP + i + ROW) |
                             load16(ikiP + i - 1) | load16(ikiP + i + 1);
            const v16 d = (load16(iro + i) == 0) & (seen == 6) & 1;
            std::memcpy(dameP + i, &d, sizeof d);
        }
        dame_kaku<N>(&Ban[x][0], dameP + x * ROW);
    }
}

template <int N> void ziKazu_set_n() {
    const int n = N != 0 ? N : banSize;
    i32 sum = 0;
    for (int x = 1; x <= n; x++) {
        const BanRec* p = &Ban[x][0];
#pragma GCC unroll 19
        for (int y = 1; y <= n; y++) sum += ziTbl.t[static_cast<uint8_t>(p[y].zi)];
    }
    ziKazu[1] = sum & 0xffff;
    ziKazu[2] = sum >> 16;
}

} // namespace

// G_rio is read as the previous analysis left it: life and death is only
// decided later in the run.
void dame_set() {
    ban_size_call([](auto n) { dame_set_n<decltype(n)::value>(); });
}

void ziKazu_set() {
    ban_size_call([](auto n) { ziKazu_set_n<decltype(n)::value>(); });
}

void hyouka_set() {
    const i32 siro = 10 * (ziKazu[2] - (agehama[1] + 2 * siniKazu[2]));
    const i32 kuro = 10 * (ziKazu[1] - (agehama[2] + 2 * siniKazu[1])) - komi;
    hyouka = siro - kuro;
}

namespace {

void seiryoku0() {
    seiryoku_set(0);
}
// Right after the first influence pass: its packed colours are Ban's.
void dame0() {
    SeiryokuRetu kr;
    if (!seiryoku_retu(0, kr)) {
        dame_set();
        return;
    }
    ban_size_call([&](auto n) { dame_set_retu<decltype(n)::value>(kr.iro); });
}
// Right after the first influence pass: dame_set changes none of what it
// packed.
void zi0() {
    zi_kesu_F = 1;
    zi_set(0);
    zi_kesu_F = 0;
}
// Nothing since the first influence pass has moved a stone.
void seiryoku1() {
    seiryoku_onaji_F = 1;
    seiryoku_set(1);
    seiryoku_onaji_F = 0;
}
// The board is still the one of the first territory pass.
void zi1() {
    zi_kesu_F = 1;
    zi_set(1);
    zi_kesu_F = 0;
}
// Right after the final territory pass, which counted what it wrote.
void ziKazu1() {
    zi_kazu(ziKazu);
}

} // namespace

const BunsekiStep bunsekiSteps[] = {
    {"seiryoku0", seiryoku0, true},
    {"dame", dame0, true},
    {"zi0", zi0, true},
    {"grup_zi", grup_zi_set, true},
    {"aiteG", aiteG_set, true},
    {"sub1", mureset_sub1, false},
    {"valid", mureValid_set, false},
    {"isikazu", mure_isikazu_set, false},
    {"irome", irome_set, false},
    {"me", me_set, false},
    {"sub2", mureset_sub2, false},
    {"mure_irome", mure_irome_set, false},
    {"sikatu", sikatu_set, false},
    {"G_rio", G_rio_set, false},
    {"seiryoku1", seiryoku1, true},
    {"zi1", zi1, true},
    {"ziKazu", ziKazu1, true},
    {"hyouka", hyouka_set, true},
};

void bunseki() {
    for (const BunsekiStep& s : bunsekiSteps) s.run();
}

namespace {
template <typename T> void utusu(T& to, const T& from) {
    std::memcpy(&to, &from, sizeof to);
}
} // namespace

void bunseki_hozon(BunsekiHozon& h) {
    utusu(h.ban, Ban);
    utusu(h.grup, Grup);
    utusu(h.grupValid, grupValid);
    utusu(h.grupIro, grupIro);
    h.grupMax = grupMax;
    utusu(h.irome, Irome);
    utusu(h.meninaruTen, meninaruTen_C);
    utusu(h.mure, Mure);
    h.mureMax = mureMax;
    utusu(h.mureValid, mureValid);
    utusu(h.renrakuKazu, renrakuGkazu);
    utusu(h.renrakuNo, renrakuGNo);
    utusu(h.deai, deaiKazu);
    h.renrakuOver = renrakuOver_F;
    utusu(h.agehama, agehama);
    utusu(h.ziKazu, ziKazu);
    utusu(h.siniKazu, siniKazu);
    h.hyouka = hyouka, h.teban = teban, h.kou = kou_F;
    h.hanteiTesuu = hantei_tesuu, h.hanteiHyouka = hantei_hyouka;
    utusu(h.kekka, kifuKekka);
    h.kekkaTesuu = kifuKekka_tesuu;
}

void bunseki_modosu(const BunsekiHozon& h) {
    utusu(Ban, h.ban);
    utusu(Grup, h.grup);
    utusu(grupValid, h.grupValid);
    utusu(grupIro, h.grupIro);
    grupMax = h.grupMax;
    utusu(Irome, h.irome);
    utusu(meninaruTen_C, h.meninaruTen);
    utusu(Mure, h.mure);
    mureMax = h.mureMax;
    utusu(mureValid, h.mureValid);
    utusu(renrakuGkazu, h.renrakuKazu);
    utusu(renrakuGNo, h.renrakuNo);
    utusu(deaiKazu, h.deai);
    renrakuOver_F = h.renrakuOver;
    utusu(agehama, h.agehama);
    utusu(ziKazu, h.ziKazu);
    utusu(siniKazu, h.siniKazu);
    hyouka = h.hyouka, teban = h.teban, kou_F = h.kou;
    hantei_tesuu = h.hanteiTesuu, hantei_hyouka = h.hanteiHyouka;
    utusu(kifuKekka, h.kekka);
    kifuKekka_tesuu = h.kekkaTesuu;
}
