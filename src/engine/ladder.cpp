#include "engine/ladder.h"
#include "board/legality.h"

i32 sityou_kazu = 0;
void (*sityou_hook)(i8 tx, i8 ty, i8 x, i8 y, i8 c, int kekka) = nullptr;

namespace {

// The search's stones leave a trace: the cache is only trusted while the move
// under consideration stays off it.  First-line neighbours are marked too,
// because a stone there changes how a ladder along the edge runs.
void sityou_mark(int px, int py) {
    if (!ban_naka(px, py, 1)) return;
    Ban[px][py].sityou_F = 1;
    for (int d = 0; d < 4; d++) {
        const int nx = px + dirX[d], ny = py + dirY[d];
        if (ban_naka(nx, ny, 1) && sen_ue(nx, ny, 1)) Ban[nx][ny].sityou_F = 1;
    }
}

void sityou_kakunou(int x, int y, int kekka) {
    Ban[x][y].sityou_kekka = static_cast<i8>(kekka);
}

bool tonari8(int tx, int ty, int x, int y) {
    for (int d = 0; d < 8; d++)
        if (tx == x + dirX[d] && ty == y + dirY[d]) return true;
    return false;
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

    for (int i = 1; i <= banSize; i++)
        for (int j = 1; j <= banSize; j++) {
            Ban[i][j].sityou_kekka = 0;
            Ban[i][j].sityou_F = 0;
        }
    for (int i = 0; i <= banSize + 1; i++)
        for (int j = 0; j <= banSize + 1; j++) {
            BanRec& b = Ban[i][j];
            b.sityou_iro = b.iro;
            b.sityou_aki = Grup[b.grupNo].G_aki;
        }

    // Only a stone with two liberties between two strong opponent stones is
    // read; anything else is no ladder.
    const int a = 3 - c;
    i8 lx[3] = {0, 0, 0}, ly[3] = {0, 0, 0};
    int e = 0, o = 0, s = 0;
    for (int d = 0; d < 4; d++) {
        const int nx = x + dirX[d], ny = y + dirY[d];
        const int iro = Ban[nx][ny].iro;
        if (iro == 0) {
            if (++e <= 2) {
                lx[e] = static_cast<i8>(nx);
                ly[e] = static_cast<i8>(ny);
            }
        } else if (iro == a) {
            o++;
        } else if (iro == c) {
            s++;
        }
    }
    if (e != 2 || o != 2 || s != 0 || tonari_aki_ika(x, y, 2, a)) return 0;

    sityou_kazu = 1;
    if (!utu_kanou(x, y, c)) {
        sityou_kakunou(x, y, 1);
        return 1;
    }
    Ban[x][y].sityou_iro = c;
    for (i8 i = 1; i <= 2; i++)
        if (sityou_semeru(lx, ly, i, static_cast<i8>(a), x, y, sityou_kazu) == 1) {
            sityou_kakunou(x, y, 1);
            return 1;
        }
    sityou_kakunou(x, y, 3);
    return 0;
}

} // namespace

int sityou_semeru(const i8 listX[3], const i8 listY[3], i8 i, i8 a, i8 fx, i8 fy, i32& counter) {
    if (++counter >= SITYOU_GENDO) return 0;
    const int px = listX[i], py = listY[i];
    if (Ban[px][py].sityou_iro != 0) return 2;
    // The attacker does not atari from a point where its own stone would be
    // short of liberties; a rough count is enough here.
    int aki = 0;
    for (int d = 0; d < 4; d++) {
        const BanRec& n = Ban[px + dirX[d]][py + dirY[d]];
        if (n.sityou_iro == 0)
            aki++;
        else if (n.sityou_iro == a)
            aki += n.sityou_aki - 1;
    }
    if (aki < 2) return 2;

    Ban[px][py].sityou_iro = a;
    sityou_mark(px, py);
    const int r =
        sityou_nigeru(listX[3 - i], listY[3 - i], fx, fy, static_cast<i8>(3 - a), counter);
    Ban[px][py].sityou_iro = 0;
    return r;
}

int sityou_nigeru(i8 qx, i8 qy, i8 fx, i8 fy, i8 d, i32& counter) {
    ++counter;
    if (Ban[qx][qy].sityou_iro != 0) return 0;
    Ban[qx][qy].sityou_iro = d;
    sityou_mark(qx, qy);

    i8 lx[3] = {0, 0, 0}, ly[3] = {0, 0, 0};
    int e = 0, o = 0, s = 0;
    for (int k = 0; k < 4; k++) {
        const int nx = qx + dirX[k], ny = qy + dirY[k];
        const int iro = Ban[nx][ny].sityou_iro;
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
    Ban[qx][qy].sityou_iro = 0;
    return r;
}
