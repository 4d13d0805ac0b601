#include "analysis/life.h"
#include "analysis/influence.h"
#include "analysis/mure.h"

namespace {

// Points collected by hiroi_check: stamp per point, a new stamp per call.
i32 hiroiMark[BAN_DIM][BAN_DIM];
i32 hiroiStamp;

// Neighbour offsets in the point table, in the order of dirX/dirY.
constexpr int hoko[8] = {BAN_DIM,     -1,          -BAN_DIM,     1,
                         BAN_DIM + 1, BAN_DIM - 1, -BAN_DIM - 1, -BAN_DIM + 1};

} // namespace

void sikatu_set() {
    siniKazu[1] = 0;
    siniKazu[2] = 0;
    sikatuTen_set();
    for (int m = 1; m <= mureMax; m++) {
        if (!mureValid[m]) continue;
        MureRec& r = Mure[m];
        r.M_sikatu = sikatu_hantei(m);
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
    const MureRec& r = Mure[m];
    if (r.M_sikatuTen >= 100) return 0;
    if (seki_check(m)) return 3;
    if (hiroi_check(m)) return 0;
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

int hiroi_check(int m) {
    const MureRec& r = Mure[m];
    const int c = r.M_iro;
    const int o = 3 - c;
    const int sigma = c == 1 ? -1 : 1;
    if (++hiroiStamp <= 0) { // wrapped: start the marks afresh
        for (auto& row : hiroiMark)
            for (i32& v : row) v = 0;
        hiroiStamp = 1;
    }
    const i32 stamp = hiroiStamp;
    const BanRec* ban0 = &Ban[0][0];
    i32* mark0 = &hiroiMark[0][0];
    // All four tests are plain reads of the point, so they are taken together
    // and the loop branches only on the answer, which is mostly no.
    auto open = [&](int i, i32 need) {
        const BanRec& p = ban0[i];
        return ((p.iro | p.mawari_iroC[o]) == 0) & (sigma * p.sei_aki >= need) &
               (mark0[i] != stamp);
    };
    const i32 nearOrth = eikyou[1][0], nearDiag = eikyou[1][1], farOrth = eikyou[2][0];
    int count = 0;
    for (int j = 1; j <= r.M_Gkazu; j++) {
        const GrupRec& s = Grup[r.M_GNo[j]];
        for (int i = 1; i <= s.G_kazu; i++) {
            const int at = s.G_isiX[i] * BAN_DIM + s.G_isiY[i];
            // Each side, and the point beyond it when the side point is new.
            for (int d = 0; d < 4; d++) {
                const int p = at + hoko[d];
                if (!open(p, nearOrth)) continue;
                mark0[p] = stamp;
                if (++count >= 12) return 1;
                const int q = p + hoko[d];
                if (!open(q, farOrth)) continue;
                mark0[q] = stamp;
                if (++count >= 12) return 1;
            }
            for (int d = 4; d < 8; d++) {
                const int p = at + hoko[d];
                if (!open(p, nearDiag)) continue;
                mark0[p] = stamp;
                if (++count >= 12) return 1;
            }
        }
    }
    return 0;
}

void G_rio_set() {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            BanRec& p = Ban[x][y];
            int v = 0;
            if (p.iro != 0) {
                // A string left without a cluster by a stopped build is not judged.
                const int m = Grup[p.grupNo].G_mureNo;
                if (m != 0) v = Mure[m].M_sikatu;
            }
            p.G_rio = v;
        }
}
