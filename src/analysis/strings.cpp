#include "analysis/strings.h"

// Every cell these steps look at lies on the board or on the border ring,
// and only board points are ever empty or hold a stone.  Lists are appended
// to without a branch: the candidate is written after the last entry and
// the count grows only when it belongs there (a string cannot list all 361
// points, so the slot after the last one always exists).
namespace {

// The points already in the current string's territory list carry the
// string's mark, so a point is found listed without searching the list;
// the same for the opponent strings already listed.
i32 ziMark[BAN_DIM][BAN_DIM];
i32 ziMarkNo;
i32 aiteMark[GRUP_MAX];
i32 aiteMarkNo;

inline void next_mark(i32& no, i32* marks, int count) {
    if (++no == 0x7fffffff) {
        for (int i = 0; i < count; i++) marks[i] = 0;
        no = 1;
    }
}

// Adds (x, y) to the territory list if it is an empty point of territory c
// not listed yet.
inline void zi_tuika(GrupRec& r, int x, int y, int c) {
    const BanRec& p = Ban[x][y];
    i32& mark = ziMark[x][y];
    const int ok = (p.iro == 0) & (p.zi == c) & (mark != ziMarkNo);
    const int k = r.G_zikazu + 1;
    r.G_ziX[k] = x;
    r.G_ziY[k] = y;
    r.G_zikazu += ok;
    mark = ok ? ziMarkNo : mark;
}

} // namespace

void grup_zi_set() {
    for (int g = 1; g <= grupMax; g++) Grup[g].G_zikazu = 0;
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        GrupRec& r = Grup[g];
        const int c = r.G_iro;
        if (c == 0) continue;
        next_mark(ziMarkNo, &ziMark[0][0], BAN_DIM * BAN_DIM);
        for (int i = 1; i <= r.G_kazu; i++) {
            const int sx = r.G_isiX[i], sy = r.G_isiY[i];
            for (int d = 0; d < 4; d++) {
                const int nx = sx + dirX[d], ny = sy + dirY[d];
                // Points further out count only through an empty neighbour.
                if (Ban[nx][ny].iro != 0) continue;
                zi_tuika(r, sx + dirX[d + 4], sy + dirY[d + 4], c);
                zi_tuika(r, nx, ny, c);
                zi_tuika(r, nx + dirX[d], ny + dirY[d], c);
                zi_tuika(r, nx + dirX[d + 4], ny + dirY[d + 4], c);
                zi_tuika(r, nx + dirX[d + 5], ny + dirY[d + 5], c);
            }
        }
    }
}

void aiteG_set() {
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        GrupRec& r = Grup[g];
        const int c = r.G_iro;
        if (c == 0) continue;
        r.G_aiteGkazu = 0;
        next_mark(aiteMarkNo, aiteMark, GRUP_MAX);
        for (int i = 1; i <= r.G_kazu; i++) {
            const int sx = r.G_isiX[i], sy = r.G_isiY[i];
            for (int d = 0; d < 4; d++) {
                const BanRec& n = Ban[sx + dirX[d]][sy + dirY[d]];
                // Anything but an opponent stone is looked up as region 0,
                // which is never a region.
                const int no = n.iro == 3 - c ? n.grupNo : 0;
                const int ok = (no != 0) & (aiteMark[no] != aiteMarkNo);
                r.G_aiteGNo[r.G_aiteGkazu + 1] = no;
                r.G_aiteGkazu += ok;
                aiteMark[no] = aiteMarkNo;
            }
        }
    }
}
