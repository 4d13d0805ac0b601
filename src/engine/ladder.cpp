#include "engine/ladder.h"
#include "board/legality.h"
#include <cstdint>
#include <cstring>

i32 sityou_kazu = 0;
void (*sityou_hook)(i8 tx, i8 ty, i8 x, i8 y, i8 c, int kekka) = nullptr;

namespace {

// Every search starts from a copy of the whole board, but reads and changes
// only a few cells of it.  Instead of copying, each search has a generation
// number: a cell stamped with the current one holds its copy in the point
// record, any other cell reads as the board itself, which is what its copy
// would hold.
uint32_t sityou_gen[BAN_DIM][BAN_DIM];
uint32_t sityou_genNow = 0;

// Likewise the marks and answers a search clears: only the points listed
// here can hold any, so a search clears these instead of the whole board.
// A point stays listed until it is cleared; a point outside the current
// board is left as it is, like the whole-board clearing leaves it.
i8 sityou_listed[BAN_DIM][BAN_DIM];
i8 sityou_listX[BAN_DIM * BAN_DIM], sityou_listY[BAN_DIM * BAN_DIM];
int sityou_listN = 0;

void sityou_note(int x, int y) {
    if (sityou_listed[x][y]) return;
    sityou_listed[x][y] = 1;
    sityou_listX[sityou_listN] = static_cast<i8>(x);
    sityou_listY[sityou_listN] = static_cast<i8>(y);
    sityou_listN++;
}

void sityou_kesu() {
    int keep = 0;
    for (int k = 0; k < sityou_listN; k++) {
        const int x = sityou_listX[k], y = sityou_listY[k];
        if (x >= 1 && x <= banSize && y >= 1 && y <= banSize) {
            Ban[x][y].sityou_kekka = 0;
            Ban[x][y].sityou_F = 0;
            sityou_listed[x][y] = 0;
        } else {
            sityou_listX[keep] = static_cast<i8>(x);
            sityou_listY[keep] = static_cast<i8>(y);
            keep++;
        }
    }
    sityou_listN = keep;
}

void sityou_copy_new() {
    if (++sityou_genNow == 0) {
        // After four thousand million searches the stamps start over.
        std::memset(sityou_gen, 0, sizeof sityou_gen);
        sityou_genNow = 1;
    }
}

inline int copy_iro(int x, int y) {
    const BanRec& b = Ban[x][y];
    return sityou_gen[x][y] == sityou_genNow ? b.sityou_iro : b.iro;
}

inline int copy_aki(int x, int y) {
    const BanRec& b = Ban[x][y];
    return sityou_gen[x][y] == sityou_genNow ? b.sityou_aki : Grup[b.grupNo].G_aki;
}

inline void copy_put(int x, int y, int iro) {
    BanRec& b = Ban[x][y];
    if (sityou_gen[x][y] != sityou_genNow) {
        sityou_gen[x][y] = sityou_genNow;
        b.sityou_aki = Grup[b.grupNo].G_aki;
    }
    b.sityou_iro = static_cast<i8>(iro);
}

// The search's stones leave a trace: the cache is only trusted while the move
// under consideration stays off it.  First-line neighbours are marked too,
// because a stone there changes how a ladder along the edge runs.
void sityou_mark(int px, int py) {
    if (!ban_naka(px, py, 1)) return;
    Ban[px][py].sityou_F = 1;
    sityou_note(px, py);
    for (int d = 0; d < 4; d++) {
        const int nx = px + dirX[d], ny = py + dirY[d];
        if (ban_naka(nx, ny, 1) && sen_ue(nx, ny, 1)) {
            Ban[nx][ny].sityou_F = 1;
            sityou_note(nx, ny);
        }
    }
}

void sityou_kakunou(int x, int y, int kekka) {
    Ban[x][y].sityou_kekka = static_cast<i8>(kekka);
    sityou_note(x, y);
}

// One of the eight points around (x, y).
bool tonari8(int tx, int ty, int x, int y) {
    const int dx = tx - x, dy = ty - y;
    return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && (dx | dy) != 0;
}

int sityou_yomi_sub(i8 tx, i8 ty, i8 x, i8 y, i8 c);

} // namespace

int sityou_yomi(i8 tx, i8 ty, i8 x, i8 y, i8 c) {
    const int r = sityou_yomi_sub(tx, ty, x, y, c);
    if (sityou_hook) sityou_hook(tx, ty, x, y, c, r);
    return r;
}

namespace {

int sityou_yomi_sub(i8 tx, i8 ty, i8 x, i8 y, i8 c) {
    sityou_kazu = 0;
    // The last answer holds while the move under consideration neither lies
    // on the searched ladder nor touches the searched point.
    const bool inTable = tx >= 0 && tx < BAN_DIM && ty >= 0 && ty < BAN_DIM;
    if ((!inTable || Ban[tx][ty].sityou_F == 0) && !tonari8(tx, ty, x, y)) {
        if (Ban[x][y].sityou_kekka == 1) return 1;
        if (Ban[x][y].sityou_kekka == 3) return 0;
    }

    // Every answer and mark cleared, and a fresh copy of the board.
    sityou_kesu();
    sityou_copy_new();

    // Only a stone with two liberties between two strong opponent stones is
    // read; anything else is no ladder.
    const int a = 3 - c;
    const int i0 = Ban[x + 1][y].iro, i1 = Ban[x][y - 1].iro, i2 = Ban[x - 1][y].iro,
              i3 = Ban[x][y + 1].iro;
    const int e = (i0 == 0) + (i1 == 0) + (i2 == 0) + (i3 == 0);
    const int o = (i0 == a) + (i1 == a) + (i2 == a) + (i3 == a);
    if (e != 2 || o != 2 || tonari_aki_ika(x, y, 2, a)) return 0;
    // The two liberties, in direction order.
    i8 lx[3] = {0, 0, 0}, ly[3] = {0, 0, 0};
    for (int d = 0, k = 0; d < 4; d++) {
        const int nx = x + dirX[d], ny = y + dirY[d];
        if (Ban[nx][ny].iro == 0) {
            ++k;
            lx[k] = static_cast<i8>(nx);
            ly[k] = static_cast<i8>(ny);
        }
    }

    sityou_kazu = 1;
    if (!utu_kanou(x, y, c)) {
        sityou_kakunou(x, y, 1);
        return 1;
    }
    copy_put(x, y, c);
    for (i8 i = 1; i <= 2; i++)
        if (sityou_semeru(lx, ly, i, static_cast<i8>(a), x, y, sityou_kazu) == 1) {
            sityou_kakunou(x, y, 1);
            return 1;
        }
    sityou_kakunou(x, y, 3);
    return 0;
}

} // namespace

i8 sityou_iro_at(int x, int y) {
    return static_cast<i8>(copy_iro(x, y));
}

int sityou_semeru(const i8 listX[3], const i8 listY[3], i8 i, i8 a, i8 fx, i8 fy, i32& counter) {
    if (++counter >= SITYOU_GENDO) return 0;
    const int px = listX[i], py = listY[i];
    if (copy_iro(px, py) != 0) return 2;
    // The attacker does not atari from a point where its own stone would be
    // short of liberties; a rough count is enough here.
    int aki = 0;
    for (int d = 0; d < 4; d++) {
        const int nx = px + dirX[d], ny = py + dirY[d];
        const int iro = copy_iro(nx, ny);
        if (iro == 0)
            aki++;
        else if (iro == a)
            aki += copy_aki(nx, ny) - 1;
    }
    if (aki < 2) return 2;

    copy_put(px, py, a);
    sityou_mark(px, py);
    const int r =
        sityou_nigeru(listX[3 - i], listY[3 - i], fx, fy, static_cast<i8>(3 - a), counter);
    copy_put(px, py, 0);
    return r;
}

int sityou_nigeru(i8 qx, i8 qy, i8 fx, i8 fy, i8 d, i32& counter) {
    ++counter;
    if (copy_iro(qx, qy) != 0) return 0;
    copy_put(qx, qy, d);
    sityou_mark(qx, qy);

    i8 lx[3] = {0, 0, 0}, ly[3] = {0, 0, 0};
    int e = 0, o = 0, s = 0;
    for (int k = 0; k < 4; k++) {
        const int nx = qx + dirX[k], ny = qy + dirY[k];
        const int iro = copy_iro(nx, ny);
        if (iro == 0) {
            if (++e <= 2) {
                lx[e] = static_cast<i8>(nx);
                ly[e] = static_cast<i8>(ny);
            }
        } else if (iro == 3 - d) {
            o++;
        } else if (iro == d && !(nx == fx && ny == fy)) {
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
        for (i8 j = 1; j <= 2 && r != 1; j++) {
            const int t = sityou_semeru(lx, ly, j, static_cast<i8>(3 - d), qx, qy, counter);
            if (t == 1) r = 1;
            if (t == 2) nige++;
        }
        if (r != 1 && nige == 2) r = 2;
    }
    copy_put(qx, qy, 0);
    return r;
}
