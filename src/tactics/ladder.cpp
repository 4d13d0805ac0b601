#include "tactics/ladder.h"
#include "board/legality.h"
#include <cstdint>
#include <cstring>

i32 sityou_kazu = 0;
void (*sityou_hook)(i8 tx, i8 ty, i8 x, i8 y, i8 c, int kekka) = nullptr;
i32 sityou_cache_F = 1;

namespace {

// The search walks the point table by cell index (ban_index); the four
// sides of a point are at the fixed steps dirStep.
inline BanRec& ban(int i) {
    return ban0[i];
}

// Every search starts from a copy of the whole board, but reads and changes
// only a few cells of it.  Instead of copying, a cell the search has put a
// stone on (or taken it off again) holds KOPI and its colour in kopi, any
// other cell reads as the board itself, which is what its copy would hold.
// kopiList names the cells with a copy, to forget them at the next search.
constexpr int KOPI = 4;
i8 kopi[BAN_AREA];
int16_t kopiList[BAN_AREA];
int kopiN = 0;

// Which cells are board points (bit 0) and first-line points (bit 1) of a
// board of zoneSize lines, made again whenever the board size differs.
i8 zone[BAN_AREA];
int zoneSize = 0;
constexpr int ZONE_BAN = 1, ZONE_SEN = 2;

[[gnu::noinline, gnu::cold]] void zone_make() {
    zoneSize = banSize;
    std::memset(zone, 0, sizeof zone);
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++)
            zone[ban_index(x, y)] = static_cast<i8>(ZONE_BAN | (sen_ue(x, y, 1) ? ZONE_SEN : 0));
}

inline void zone_check() {
    if (zoneSize != banSize) zone_make();
}

// Likewise the marks and answers a search clears: only the points listed
// here can hold any, so a search clears these instead of the whole board.
// A point stays listed until it is cleared; a point outside the current
// board is left as it is, like the whole-board clearing leaves it.
i8 sityou_listed[BAN_AREA];
int16_t sityou_list[BAN_AREA];
int sityou_listN = 0;

void sityou_note(int i) {
    if (sityou_listed[i]) return;
    sityou_listed[i] = 1;
    sityou_list[sityou_listN++] = static_cast<int16_t>(i);
}

void sityou_kesu() {
    int keep = 0;
    for (int k = 0; k < sityou_listN; k++) {
        const int i = sityou_list[k];
        if (zone[i] & ZONE_BAN) {
            ban(i).sityou_kekka = 0;
            ban(i).sityou_F = 0;
            sityou_listed[i] = 0;
        } else {
            sityou_list[keep++] = static_cast<int16_t>(i);
        }
    }
    sityou_listN = keep;
}

void sityou_copy_new() {
    for (int k = 0; k < kopiN; k++) kopi[kopiList[k]] = 0;
    kopiN = 0;
}

// Both colours are read and one is kept without a branch: which one it is
// depends on the shape the search walks, which is no pattern at all.
inline int copy_iro(int i) {
    const int k = kopi[i];
    const int iro = ban(i).iro;
    return k != 0 ? k & 3 : iro;
}

// The liberties of the string at a cell of the copy.  A search changes no
// string: a cell it has put a stone on is an empty point of the board, whose
// region counts none, as the copy's stone is counted.
inline int copy_aki(int i) {
    return Grup[ban(i).grupNo].G_aki;
}

inline void copy_put(int i, int iro) {
    if (kopi[i] == 0) kopiList[kopiN++] = static_cast<int16_t>(i);
    kopi[i] = static_cast<i8>(KOPI | iro);
}

// The search's stones leave a trace: the cache is only trusted while the move
// under consideration stays off it.  First-line neighbours are marked too,
// because a stone there changes how a ladder along the edge runs.
void sityou_mark(int p) {
    if (!(zone[p] & ZONE_BAN)) return;
    ban(p).sityou_F = 1;
    sityou_note(p);
    for (int d = 0; d < 4; d++) {
        const int n = p + dirStep[d];
        if (zone[n] & ZONE_SEN) {
            ban(n).sityou_F = 1;
            sityou_note(n);
        }
    }
}

void sityou_kakunou(int i, int kekka) {
    ban(i).sityou_kekka = static_cast<i8>(kekka);
    sityou_note(i);
}

// One of the eight points around (x, y).
bool tonari8(int tx, int ty, int x, int y) {
    const int dx = tx - x, dy = ty - y;
    return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && (dx | dy) != 0;
}

int semeru(const int list[3], int i, int a, int f, i32& counter);
int nigeru(int q, int f, int d, i32& counter);

// The reading proper, from a point (x, y) = at of a ladder's shape (below).
// Kept out of line, like the clearing below: most questions end before
// either, and without them the way there needs few registers.
[[gnu::noinline]] int sityou_yomu(int at, int x, int y, int c) {
    const int a = 3 - c;
    // The two liberties, in direction order.
    int l[3] = {0, 0, 0};
    for (int d = 0, k = 0; d < 4; d++)
        if (ban(at + dirStep[d]).iro == 0) l[++k] = at + dirStep[d];

    sityou_kazu = 1;
    if (!utu_kanou(x, y, c)) {
        sityou_kakunou(at, 1);
        return 1;
    }
    copy_put(at, c);
    for (int i = 1; i <= 2; i++)
        if (semeru(l, i, a, at, sityou_kazu) == 1) {
            sityou_kakunou(at, 1);
            return 1;
        }
    sityou_kakunou(at, 3);
    return 0;
}

// Only a stone with two liberties between two strong opponent stones is read;
// anything else is no ladder.  The point's counts of empty sides and of
// stones of each colour on them say the first two; the strength is
// tonari_aki_ika(x, y, 2, a), read from the point's record.
inline int sityou_katati(int at, int x, int y, int c) {
    const BanRec* p = &ban(at);
    const int a = 3 - c;
    if (p->aki != 2 || p->yosumi_iroC[a] != 2) return 0;
    for (int d = 0; d < 4; d++) {
        const BanRec& q = p[dirStep[d]];
        if (q.iro == a && Grup[q.grupNo].G_aki <= 2) return 0;
    }
    return sityou_yomu(at, x, y, c);
}

[[gnu::noinline]] int sityou_toi(int at, int x, int y, int c) {
    zone_check();
    sityou_kesu();
    sityou_copy_new();
    return sityou_katati(at, x, y, c);
}

inline int sityou_yomi_sub(int tx, int ty, int x, int y, int c) {
    sityou_kazu = 0;
    const int at = ban_index(x, y);
    // The last answer holds while the move under consideration neither lies
    // on the searched ladder nor touches the searched point.
    const bool inTable = tx >= 0 && tx < BAN_DIM && ty >= 0 && ty < BAN_DIM;
    if (sityou_cache_F && (!inTable || Ban[tx][ty].sityou_F == 0) && !tonari8(tx, ty, x, y)) {
        if (ban(at).sityou_kekka == 1) return 1;
        if (ban(at).sityou_kekka == 3) return 0;
    }

    // Every answer and mark cleared, and a fresh copy of the board.  Most
    // questions follow one that ended before reading and left nothing to
    // clear: the clearing and a new board size are out of line.
    if ((sityou_listN | kopiN | (zoneSize ^ banSize)) != 0) return sityou_toi(at, x, y, c);
    return sityou_katati(at, x, y, c);
}

// The attacker a ataris at list[i]; f is the defender stone whose liberties
// the list holds.
int semeru(const int list[3], int i, int a, int f, i32& counter) {
    if (++counter >= SITYOU_GENDO) return 0;
    const int p = list[i];
    if (copy_iro(p) != 0) return 2;
    // The attacker does not atari from a point where its own stone would be
    // short of liberties; a rough count is enough here.
    int aki = 0;
    for (int d = 0; d < 4; d++) {
        const int n = p + dirStep[d];
        const int iro = copy_iro(n);
        if (iro == 0)
            aki++;
        else if (iro == a)
            aki += copy_aki(n) - 1;
    }
    if (aki < 2) return 2;

    copy_put(p, a);
    sityou_mark(p);
    const int r = nigeru(list[3 - i], f, 3 - a, counter);
    copy_put(p, 0);
    return r;
}

// The defender d extends at q from its stone f.
int nigeru(int q, int f, int d, i32& counter) {
    ++counter;
    if (copy_iro(q) != 0) return 0;
    copy_put(q, d);
    sityou_mark(q);

    int l[3] = {0, 0, 0};
    int e = 0, o = 0, s = 0;
    for (int k = 0; k < 4; k++) {
        const int n = q + dirStep[k];
        const int iro = copy_iro(n);
        if (iro == 0) {
            if (++e <= 2) l[e] = n;
        } else if (iro == 3 - d) {
            o++;
        } else if (iro == d && n != f) {
            s++;
        }
    }

    int r;
    if (e >= 3 || s >= 1)
        r = 2;
    else if (o >= 1 || e <= 1)
        r = 1;
    else {
        // Two liberties and nothing else around: the attacker ataris again.
        int nige = 0;
        r = 0;
        for (int j = 1; j <= 2 && r != 1; j++) {
            const int t = semeru(l, j, 3 - d, q, counter);
            if (t == 1) r = 1;
            if (t == 2) nige++;
        }
        if (r != 1 && nige == 2) r = 2;
    }
    copy_put(q, 0);
    return r;
}

} // namespace

int sityou_yomi(i8 tx, i8 ty, i8 x, i8 y, i8 c) {
    const int r = sityou_yomi_sub(tx, ty, x, y, c);
    if (sityou_hook) sityou_hook(tx, ty, x, y, c, r);
    return r;
}

namespace {

// What sityou_cache_keep puts aside: the tables above and the search's
// fields of every cell.
struct SityouKept {
    i8 kopi[BAN_AREA];
    int16_t kopiList[BAN_AREA];
    int kopiN;
    i8 listed[BAN_AREA];
    int16_t list[BAN_AREA];
    int listN;
    i32 kazu;
    i32 F[BAN_AREA], aki[BAN_AREA];
    i8 kekka[BAN_AREA], iro[BAN_AREA];
};
SityouKept kept;

} // namespace

void sityou_cache_keep() {
    std::memcpy(kept.kopi, kopi, sizeof kopi);
    std::memcpy(kept.kopiList, kopiList, sizeof kopiList);
    kept.kopiN = kopiN;
    std::memcpy(kept.listed, sityou_listed, sizeof sityou_listed);
    std::memcpy(kept.list, sityou_list, sizeof sityou_list);
    kept.listN = sityou_listN;
    kept.kazu = sityou_kazu;
    for (int i = 0; i < BAN_AREA; i++) {
        const BanRec& b = ban(i);
        kept.F[i] = b.sityou_F, kept.aki[i] = b.sityou_aki;
        kept.kekka[i] = b.sityou_kekka, kept.iro[i] = b.sityou_iro;
    }
}

void sityou_cache_back() {
    std::memcpy(kopi, kept.kopi, sizeof kopi);
    std::memcpy(kopiList, kept.kopiList, sizeof kopiList);
    kopiN = kept.kopiN;
    std::memcpy(sityou_listed, kept.listed, sizeof sityou_listed);
    std::memcpy(sityou_list, kept.list, sizeof sityou_list);
    sityou_listN = kept.listN;
    sityou_kazu = kept.kazu;
    for (int i = 0; i < BAN_AREA; i++) {
        BanRec& b = ban(i);
        b.sityou_F = kept.F[i], b.sityou_aki = kept.aki[i];
        b.sityou_kekka = kept.kekka[i], b.sityou_iro = kept.iro[i];
    }
}

void sityou_cache_clear() {
    zone_check();
    sityou_kesu();
    // Also points a new board set without a search.
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) Ban[x][y].sityou_F = Ban[x][y].sityou_kekka = 0;
}

i8 sityou_iro_at(int x, int y) {
    return static_cast<i8>(copy_iro(ban_index(x, y)));
}

int sityou_semeru(const i8 listX[3], const i8 listY[3], i8 i, i8 a, i8 fx, i8 fy, i32& counter) {
    zone_check();
    const int list[3] = {0, ban_index(listX[1], listY[1]), ban_index(listX[2], listY[2])};
    return semeru(list, i, a, ban_index(fx, fy), counter);
}

int sityou_nigeru(i8 qx, i8 qy, i8 fx, i8 fy, i8 d, i32& counter) {
    zone_check();
    return nigeru(ban_index(qx, qy), ban_index(fx, fy), d, counter);
}

namespace {

// kiken_ten's question to the reader, as sityou_yomi takes it, without the
// call, for when a hook watches the questions.
[[gnu::noinline]] int kiken_yomi_hook(int x, int y, int c) {
    const i8 tx = static_cast<i8>(teX), ty = static_cast<i8>(teY);
    const i8 qx = static_cast<i8>(x), qy = static_cast<i8>(y), qc = static_cast<i8>(c);
    const int r = sityou_yomi_sub(tx, ty, qx, qy, qc);
    sityou_hook(tx, ty, qx, qy, qc, r);
    return r;
}

} // namespace

int kiken_ten(int x, int y, int c) {
    if (!utu_kanou(x, y, c)) return 1;
    if (sityou_hook) return kiken_yomi_hook(x, y, c);
    // Nothing needed after the question: the reading is the last call.
    return sityou_yomi_sub(static_cast<i8>(teX), static_cast<i8>(teY), static_cast<i8>(x),
                           static_cast<i8>(y), static_cast<i8>(c));
}
