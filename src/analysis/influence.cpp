#include "analysis/influence.h"

const i32 eikyou[7][7] = {
    {100, 45, 33, 25, 14, 0, 0}, {45, 30, 21, 18, 5, 0, 0}, {33, 21, 18, 5, 3, 0, 0},
    {25, 18, 5, 3, 2, 0, 0},     {14, 5, 3, 2, 1, 0, 0},    {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0},
};

namespace {

// The reach in a direction is the distance (1 to 6) to the first cell that
// is not empty, the blocking cell included.  The weights are 0 from distance
// 5 on, so a reach beyond 4 adds nothing and is cut to 4.
constexpr int EIKYOU_REACH = 4;
constexpr int W = 2 * EIKYOU_REACH + 1;

// The colours of the board packed one byte a point, with a margin of the
// border colour wide enough for the three cells a reach looks at.
constexpr int ROFS = BAN_DIM + 1;
i8 iroTbl[BAN_DIM * BAN_DIM + 2 * ROFS];
i8* const iroR = iroTbl + ROFS;

// The first non-empty cell among the three beyond a source, without a
// branch: the lowest set bit of (blocked at 1, 2, 3, and always at 4).
inline int reach(const i8* s, int step) {
    const unsigned bits = (s[step] != 0) | (s[2 * step] != 0) << 1 | (s[3 * step] != 0) << 2 | 8u;
    return __builtin_ctz(bits) + 1;
}

// Work tables of one pass, laid out like Ban (x outer, y inner) with room
// for a full rectangle row above and below every column: the sums, and per
// source colour -1 where a target takes influence, 0 where it does not.
constexpr int PAD = EIKYOU_REACH;
constexpr int COL = BAN_DIM + 2 * PAD;
i32 goukei[BAN_DIM][COL];
i32 ukeru[3][BAN_DIM][COL];

// The weights by offset, signed for each colour: w[c][dx + 4][dy + 4]; and
// the rows dy = -4 .. 4 of a rectangle reaching up and down as lanes, -1
// inside: tate[up][down].
struct Omomi {
    i32 w[3][W][W];
    i32 tate[EIKYOU_REACH + 1][EIKYOU_REACH + 1][W + 3];
    Omomi() : tate() {
        for (int up = 1; up <= EIKYOU_REACH; up++)
            for (int down = 1; down <= EIKYOU_REACH; down++)
                for (int j = 0; j < W; j++)
                    tate[up][down][j] = j >= EIKYOU_REACH - up && j <= EIKYOU_REACH + down ? -1 : 0;
        for (int c = 1; c <= 2; c++)
            for (int dx = -EIKYOU_REACH; dx <= EIKYOU_REACH; dx++)
                for (int dy = -EIKYOU_REACH; dy <= EIKYOU_REACH; dy++)
                    w[c][dx + EIKYOU_REACH][dy + EIKYOU_REACH] =
                        eikyou[dx < 0 ? -dx : dx][dy < 0 ? -dy : dy] * (2 * c - 3);
    }
};
const Omomi omomi;

} // namespace

// Four lanes at a time; loads and stores need no alignment.
typedef i32 v4 __attribute__((vector_size(16), aligned(4)));

void seiryoku_set(int pass) {
    const int n = banSize;
    // Who takes influence: in pass 0 an empty point with no stone of the
    // other colour among its eight neighbours; in pass 1 an empty point or a
    // dead stone, from either colour.  The border ring and the padding take
    // nothing; they keep 0 from the last change of board size on.
    static int ukeruSize = 0;
    if (ukeruSize != n) {
        for (int c = 1; c <= 2; c++)
            for (auto& col : ukeru[c])
                for (i32& u : col) u = 0;
        ukeruSize = n;
    }
    for (i8& c : iroTbl) c = 3;
    for (int x = 1; x <= n; x++)
        for (int y = 1; y <= n; y++) {
            const BanRec& t = Ban[x][y];
            iroR[x * BAN_DIM + y] = t.iro;
            goukei[x][y + PAD] = 0;
            if (pass == 0) {
                const bool aki = t.iro == 0;
                ukeru[1][x][y + PAD] = aki && t.mawari_iroC[2] == 0 ? -1 : 0;
                ukeru[2][x][y + PAD] = aki && t.mawari_iroC[1] == 0 ? -1 : 0;
            } else {
                const i32 u = t.iro == 0 || t.G_rio >= 5 ? -1 : 0;
                ukeru[1][x][y + PAD] = ukeru[2][x][y + PAD] = u;
            }
        }

    // Stones on the edge line never radiate.
    for (int x = 2; x <= n - 1; x++)
        for (int y = 2; y <= n - 1; y++) {
            const BanRec& s = Ban[x][y];
            const int c = s.iro;
            if (c != 1 && c != 2) continue;
            if (pass == 1 && s.G_rio >= 5) continue;
            // Only the stones and the border on the four axes shape the
            // rectangle; a stone off the axes blocks nothing behind it.
            const i8* r = iroR + x * BAN_DIM + y;
            const int right = reach(r, BAN_DIM);
            const int up = reach(r, -1);
            const int left = reach(r, -BAN_DIM);
            const int down = reach(r, 1);
            const i32* tate = omomi.tate[up][down];
            const v4 t0 = *reinterpret_cast<const v4*>(tate);
            const v4 t1 = *reinterpret_cast<const v4*>(tate + 4);
            for (int dx = -left; dx <= right; dx++) {
                const i32* w = omomi.w[c][dx + EIKYOU_REACH];
                const i32* u = ukeru[c][x + dx] + y;
                i32* g = goukei[x + dx] + y;
                v4* g0 = reinterpret_cast<v4*>(g);
                v4* g1 = reinterpret_cast<v4*>(g + 4);
                *g0 += *reinterpret_cast<const v4*>(w) & *reinterpret_cast<const v4*>(u) & t0;
                *g1 +=
                    *reinterpret_cast<const v4*>(w + 4) & *reinterpret_cast<const v4*>(u + 4) & t1;
                g[8] += w[8] & u[8] & tate[8];
            }
        }

    for (int x = 1; x <= n; x++)
        for (int y = 1; y <= n; y++) {
            if (pass == 0)
                Ban[x][y].sei_aki = goukei[x][y + PAD];
            else
                Ban[x][y].seiryoku = goukei[x][y + PAD];
        }
}
