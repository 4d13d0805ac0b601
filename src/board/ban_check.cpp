#include "board/ban_check.h"
#include "board/ban.h"
#include <cstdarg>
#include <cstdio>

namespace {

int fail(char* why, int cap, const char* fmt, ...) {
    if (why && cap > 0) {
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(why, static_cast<size_t>(cap), fmt, ap);
        va_end(ap);
    }
    return 0;
}

bool isStone(int c) {
    return c == 1 || c == 2;
}

} // namespace

int ban_check(char* why, int cap) {
    const int n = banSize;
    // The look-ahead is one ply deep and its stack pointer follows its depth:
    // outside a test move both are at the bottom.
    if (sakiyomi_F != 0 && sakiyomi_F != 1) return fail(why, cap, "sakiyomi_F %d", sakiyomi_F);
    if (sakiyomiPtr != &sakiyomiKifu[sakiyomi_F])
        return fail(why, cap, "sakiyomiPtr at slot %d with sakiyomi_F %d",
                    static_cast<int>(sakiyomiPtr - sakiyomiKifu), sakiyomi_F);
    if (n != 9 && n != 13 && n != 19) return fail(why, cap, "banSize %d", n);
    for (int x = 0; x <= n + 1; x++)
        for (int y = 0; y <= n + 1; y++) {
            const bool ring = x == 0 || y == 0 || x == n + 1 || y == n + 1;
            const int c = Ban[x][y].iro;
            if (ring && c != 3) return fail(why, cap, "ring cell (%d,%d) has iro %d", x, y, c);
            if (!ring && (c < 0 || c > 2))
                return fail(why, cap, "point (%d,%d) has iro %d", x, y, c);
        }
    // Neighbour counts and aki, recounted.
    for (int x = 1; x <= n; x++)
        for (int y = 1; y <= n; y++) {
            const BanRec& b = Ban[x][y];
            int y4 = 0, yc[3] = {0, 0, 0}, m8 = 0, mc[3] = {0, 0, 0};
            for (int d = 0; d < 8; d++) {
                const int c = Ban[x + dirX[d]][y + dirY[d]].iro;
                if (!isStone(c)) continue;
                m8++, mc[c]++;
                if (d < 4) y4++, yc[c]++;
            }
            int aki = 4 - y4 - (x == 1 || x == n) - (y == 1 || y == n);
            if (b.yosumi_iroC4 != y4 || b.yosumi_iroC[1] != yc[1] || b.yosumi_iroC[2] != yc[2])
                return fail(why, cap, "yosumi counts at (%d,%d)", x, y);
            if (b.mawari_iroC8 != m8 || b.mawari_iroC[1] != mc[1] || b.mawari_iroC[2] != mc[2])
                return fail(why, cap, "mawari counts at (%d,%d)", x, y);
            if (b.aki != aki)
                return fail(why, cap, "aki at (%d,%d) is %d, want %d", x, y, b.aki, aki);
        }
    // Regions: every point's number is in use and of its colour, numbers are
    // connected components, and every record in use lists exactly its points.
    if (grupMax < 2 || grupMax > GRUP_MAX - 1) return fail(why, cap, "grupMax %d", grupMax);
    int count[GRUP_MAX] = {};
    for (int y = 1; y <= n; y++)
        for (int x = 1; x <= n; x++) {
            const int g = Ban[x][y].grupNo;
            if (g < 1 || g >= grupMax) return fail(why, cap, "grupNo %d at (%d,%d)", g, x, y);
            if (!grupValid[g]) return fail(why, cap, "region %d at (%d,%d) not valid", g, x, y);
            if (Grup[g].G_iro != Ban[x][y].iro) return fail(why, cap, "G_iro of region %d", g);
            for (int d = 0; d < 4; d++) {
                const BanRec& q = Ban[x + dirX[d]][y + dirY[d]];
                if (q.iro == Ban[x][y].iro && q.grupNo != g)
                    return fail(why, cap, "(%d,%d) and its neighbour split", x, y);
                if (q.iro != 3 && q.iro != Ban[x][y].iro && q.grupNo == g)
                    return fail(why, cap, "(%d,%d) joined to another colour", x, y);
            }
            count[g]++;
        }
    for (int g = 1; g <= grupMax; g++) {
        const int c = g < grupMax && grupValid[g] ? Grup[g].G_iro : 0;
        if (grupIro[g] != c) return fail(why, cap, "grupIro of region %d", g);
    }
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) {
            if (count[g]) return fail(why, cap, "region %d in use but not valid", g);
            continue;
        }
        const GrupRec& r = Grup[g];
        if (count[g] == 0) return fail(why, cap, "valid region %d has no points", g);
        if (r.G_kazu != count[g]) return fail(why, cap, "G_kazu of region %d", g);
        for (int i = 1; i <= r.G_kazu; i++) {
            const int x = r.G_isiX[i], y = r.G_isiY[i];
            if (x < 1 || x > n || y < 1 || y > n || Ban[x][y].grupNo != g)
                return fail(why, cap, "point list of region %d", g);
            if (i > 1 && (y < r.G_isiY[i - 1] || (y == r.G_isiY[i - 1] && x <= r.G_isiX[i - 1])))
                return fail(why, cap, "point list of region %d out of scan order", g);
        }
        if (!isStone(r.G_iro) && r.G_aki != 0)
            return fail(why, cap, "empty region %d has liberties", g);
    }
    // Liberties: every empty point once per distinct adjacent string, in scan order.
    int libs[GRUP_MAX] = {};
    for (int y = 1; y <= n; y++)
        for (int x = 1; x <= n; x++) {
            if (Ban[x][y].iro != 0) continue;
            int seen[4], k = 0;
            for (int d = 0; d < 4; d++) {
                const BanRec& q = Ban[x + dirX[d]][y + dirY[d]];
                if (!isStone(q.iro)) continue;
                bool dup = false;
                for (int j = 0; j < k; j++) dup |= seen[j] == q.grupNo;
                if (dup) continue;
                seen[k++] = q.grupNo;
                const GrupRec& r = Grup[q.grupNo];
                const int i = ++libs[q.grupNo];
                if (i > r.G_aki || r.G_akiX[i] != x || r.G_akiY[i] != y)
                    return fail(why, cap, "liberty list of region %d at (%d,%d)", q.grupNo, x, y);
            }
        }
    for (int g = 1; g < grupMax; g++)
        if (grupValid[g] && Grup[g].G_aki != libs[g])
            return fail(why, cap, "G_aki of region %d is %d, want %d", g, Grup[g].G_aki, libs[g]);
    return 1;
}
