#include "analysis/life.h"
#include "analysis/ban_size.h"
#include "analysis/influence.h"
#include "analysis/mure.h"

namespace {

// Points collected by hiroi_check: stamp per point, a new stamp per call.
i32 hiroiMark[BAN_DIM][BAN_DIM];
i32 hiroiStamp;

int hiroi(const MureRec& r);

// The verdict of cluster m, whose record is r: inlined into sikatu_set,
// which asks it of every cluster, with the wide-area test inside it.
inline int hantei(const MureRec& r, int m) {
    if (r.M_sikatuTen >= 100) return 0;
    if (seki_check(m)) return 3;
    if (hiroi(r)) return 0;
    if (r.M_aki >= 2 && r.M_zikazu >= 3) {
        int atari = 0;
        for (int i = 1; i <= r.M_aiteGkazu; i++)
            if (Grup[r.M_aiteGNo[i]].G_aki == 1) atari++;
        if (atari >= 2) return 0;
    }
    if (r.M_zikazu >= 8) return 1;
    if (r.M_zikazu == 7) return 2;
    return 5;
}

} // namespace

void sikatu_set() {
    siniKazu[1] = 0;
    siniKazu[2] = 0;
    // sikatuTen_set, cluster by cluster: the verdict of a cluster reads no
    // other cluster's points, and its record is in the cache once.
    for (int m = 1; m <= mureMax; m++) {
        if (!mureValid[m]) continue;
        MureRec& r = Mure[m];
        r.M_sikatuTen += 50 * r.M_mekazu + 50 * r.M_meninaru_C + 8 * r.M_zikazu;
        r.M_sikatu = hantei(r, m);
        if (r.M_sikatu > 4) siniKazu[r.M_iro] += r.M_isikazu;
    }
}

void sikatuTen_set() {
    for (int m = 1; m <= mureMax; m++) {
        if (!mureValid[m]) continue;
        MureRec& r = Mure[m];
        r.M_sikatuTen += 50 * r.M_mekazu + 50 * r.M_meninaru_C + 8 * r.M_zikazu;
    }
}

int sikatu_hantei(int m) {
    return hantei(Mure[m], m);
}

int seki_check(int m) {
    const MureRec& r = Mure[m];
    for (int i = 1; i <= r.M_Gkazu; i++) {
        const int s = r.M_GNo[i];
        if (Grup[s].G_aki == 2 && seki_grup(s)) return 1;
    }
    return 0;
}

int seki_grup(int s) {
    const GrupRec& g = Grup[s];
    const int c = g.G_iro;
    const int x1 = g.G_akiX[1], y1 = g.G_akiY[1], x2 = g.G_akiX[2], y2 = g.G_akiY[2];
    for (int d = 0; d < 4; d++) {
        const BanRec& n = Ban[x1 + dirX[d]][y1 + dirY[d]];
        if (n.iro != 3 - c || Grup[n.grupNo].G_aki != 2) continue;
        const int o = n.grupNo;
        for (int d2 = 0; d2 < 4; d2++) {
            const BanRec& q = Ban[x2 + dirX[d2]][y2 + dirY[d2]];
            if (q.iro == 3 - c && q.grupNo == o) {
                seki_set(s, o);
                return 1;
            }
        }
    }
    return 0;
}

void seki_set(int s, int o) {
    const int pair[2] = {s, o};
    for (int g : pair) {
        const GrupRec& r = Grup[g];
        for (int i = 1; i <= r.G_kazu; i++) Ban[r.G_isiX[i]][r.G_isiY[i]].seki_F = 1;
    }
}

namespace {

// The walk of hiroi_check for one sign of the influence: black's is
// negative (Kuro), so its threshold test is sei_aki <= -need, white's
// sei_aki >= need.
template <bool Kuro> int hiroi_walk(const MureRec& r, int o, i32 stamp) {
    const i32 nearOrth = eikyou[1][0], nearDiag = eikyou[1][1], farOrth = eikyou[2][0];
    int count = 0;
    // A point counts once, when it is empty, has no opponent stone around it
    // and enough influence of c.  Most neighbours already fail the first
    // two tests, one byte each: those are a branch of their own, and only
    // the few points left read the influence and the marks.
    const BanRec* b;
    i32* mk;
    auto open = [&](int k, i32 need) -> bool {
        const BanRec& p = b[k];
        if ((p.iro | p.mawari_iroC[o]) != 0) return false;
        const bool strong = Kuro ? p.sei_aki <= -need : p.sei_aki >= need;
        return strong & (mk[k] != stamp);
    };
    // A side point, and the point beyond it when the side point is new.
    auto side = [&](int k) {
        if (!open(k, nearOrth)) return false;
        mk[k] = stamp;
        if (++count >= 12) return true;
        if (!open(2 * k, farOrth)) return false;
        mk[2 * k] = stamp;
        return ++count >= 12;
    };
    auto diagonal = [&](int k) {
        if (!open(k, nearDiag)) return false;
        mk[k] = stamp;
        return ++count >= 12;
    };
    for (int j = 1; j <= r.M_Gkazu; j++) {
        const GrupRec& s = Grup[r.M_GNo[j]];
        for (int i = 1; i <= s.G_kazu; i++) {
            b = &Ban[s.G_isiX[i]][s.G_isiY[i]];
            mk = &hiroiMark[s.G_isiX[i]][s.G_isiY[i]];
            // In the order of dirX/dirY.
            if (side(dirStep[0]) || side(dirStep[1]) || side(dirStep[2]) || side(dirStep[3]) ||
                diagonal(dirStep[4]) || diagonal(dirStep[5]) || diagonal(dirStep[6]) ||
                diagonal(dirStep[7]))
                return 1;
        }
    }
    return 0;
}

inline int hiroi(const MureRec& r) {
    const int c = r.M_iro;
    if (++hiroiStamp <= 0) { // wrapped: start the marks afresh
        for (auto& row : hiroiMark)
            for (i32& v : row) v = 0;
        hiroiStamp = 1;
    }
    return c == 1 ? hiroi_walk<true>(r, 3 - c, hiroiStamp)
                  : hiroi_walk<false>(r, 3 - c, hiroiStamp);
}

} // namespace

int hiroi_check(int m) {
    return hiroi(Mure[m]);
}

namespace {

// G_rio_set's value of every region number.
i32 rio[GRUP_MAX];

// The walk of G_rio_set on a board of N lines (0: banSize), so that the
// loop along a column has a fixed length for the usual sizes.
template <int N> void G_rio_kaku(int gm) {
    const int n = N != 0 ? N : banSize;
    for (int x = 1; x <= n; x++) {
        BanRec* const t = &Ban[x][0];
#pragma GCC unroll 19
        for (int y = 1; y <= n; y++) {
            BanRec& p = t[y];
            const int stone = -static_cast<int>(p.iro != 0);
            const int g = p.grupNo;
            if (static_cast<unsigned>(g) <= static_cast<unsigned>(gm)) {
                p.G_rio = rio[g] & stone;
            } else {
                // Not a number of the last region build (never on a board
                // the tables describe).
                const int m = Grup[g & stone].G_mureNo & stone;
                p.G_rio = Mure[m].M_sikatu & -static_cast<int>(m != 0);
            }
        }
    }
}

} // namespace

void G_rio_set() {
    // The value of every region number first, so that a point reads one small
    // table instead of its string's and cluster's records.  A string left
    // without a cluster by a stopped build keeps 0, and so does an empty
    // point, without a branch.
    const int gm = grupMax;
    for (int g = 0; g <= gm; g++) {
        const int m = Grup[g].G_mureNo;
        rio[g] = Mure[m].M_sikatu & -static_cast<int>(m != 0);
    }
    ban_size_call([&](auto n) { G_rio_kaku<decltype(n)::value>(gm); });
}
