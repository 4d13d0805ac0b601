#include "support/snapshot.h"
#include "analysis/connections.h"
#include "analysis/eyes.h"
#include "analysis/mure.h"
#include "board/ban.h"
#include "display/display.h"
#include "engine/random.h"
#include <cstdio>
#include <cstring>

struct SnapshotData {
    i32 banSize;
    BanRec ban[BAN_DIM][BAN_DIM];
    GrupRec grup[GRUP_MAX];
    i8 valid[GRUP_MAX];
    i32 grupMax;
    IromeRec irome[GRUP_MAX];
    i32 meninaruTen[GRUP_MAX];
    MureRec mure[MURE_MAX];
    i32 mureMax;
    i8 mureValid[MURE_MAX];
    i32 renrakuKazu[GRUP_MAX];
    i32 renrakuNo[GRUP_MAX][GRUP_MAX];
    i32 renrakuOver;
    KifuRec kifu[KIFU_MAX];
    int kifuSlot, sakiyomiSlot;
    i32 tesuu, kifuLen, teban, komi, agehama[3], ziKazu[3], siniKazu[3], hyouka;
    i32 sakiyomi;
    i8 hyouzi;
    uint32_t random;
};

Snapshot::Snapshot() : s(new SnapshotData) {
    std::memset(s, 0, sizeof *s);
}
Snapshot::~Snapshot() {
    delete s;
}

void Snapshot::take() {
    s->banSize = banSize;
    std::memcpy(s->ban, Ban, sizeof Ban);
    std::memcpy(s->grup, Grup, sizeof Grup);
    std::memcpy(s->valid, grupValid, sizeof grupValid);
    s->grupMax = grupMax;
    std::memcpy(s->irome, Irome, sizeof Irome);
    std::memcpy(s->meninaruTen, meninaruTen_C, sizeof meninaruTen_C);
    std::memcpy(s->mure, Mure, sizeof Mure);
    s->mureMax = mureMax;
    std::memcpy(s->mureValid, mureValid, sizeof mureValid);
    std::memcpy(s->renrakuKazu, renrakuGkazu, sizeof renrakuGkazu);
    std::memcpy(s->renrakuNo, renrakuGNo, sizeof renrakuGNo);
    s->renrakuOver = renrakuOver_F;
    std::memcpy(s->kifu, kifu, sizeof kifu);
    s->kifuSlot = kifuSlot(kifuPtr);
    s->sakiyomiSlot = static_cast<int>(sakiyomiPtr - sakiyomiKifu);
    s->tesuu = tesuu, s->kifuLen = kifuLen, s->teban = teban, s->komi = komi;
    std::memcpy(s->agehama, agehama, sizeof agehama);
    std::memcpy(s->ziKazu, ziKazu, sizeof ziKazu);
    std::memcpy(s->siniKazu, siniKazu, sizeof siniKazu);
    s->hyouka = hyouka;
    s->sakiyomi = sakiyomi_F;
    s->hyouzi = hyouzi_F;
    s->random = random_state;
}

int Snapshot::savedTeban() const {
    return s->teban;
}

namespace {

// Compares one value; on the first difference writes its name to out.
struct Cmp {
    std::string& out;
    bool differ(long a, long b, const char* fmt, int i = 0, int j = 0, int k = 0) {
        if (!out.empty() || a == b) return !out.empty();
        char name[96], buf[160];
        std::snprintf(name, sizeof name, fmt, i, j, k);
        std::snprintf(buf, sizeof buf, "%s: %ld != %ld", name, a, b);
        out = buf;
        return true;
    }
};

// A list of n entries from index 1, n clamped to the table.
template <typename T>
bool list(Cmp& c, const T* a, const T* b, int n, int cap, const char* fmt, int g) {
    if (n > cap - 1) n = cap - 1;
    for (int i = 1; i <= n; i++)
        if (c.differ(a[i], b[i], fmt, g, i)) return true;
    return false;
}

bool point(Cmp& c, const BanRec& a, const BanRec& b, int x, int y, int allow) {
#define F(f) c.differ(a.f, b.f, "Ban[%d][%d]." #f, x, y)
    if (F(iro) || F(iro_banmen) || F(grupNo) || F(yosumi_iroC4) || F(yosumi_iroC[1]) ||
        F(yosumi_iroC[2]) || F(mawari_iroC8) || F(mawari_iroC[1]) || F(mawari_iroC[2]) || F(aki) ||
        F(ziHyouzi) || (!(allow & SNAP_OVERLAY) && F(isiHyouzi)))
        return true;
    if (allow & SNAP_ANALYSIS) return false;
    return F(seiryoku) || F(sei_aki) || (!(allow & SNAP_DAME) && F(dame)) || F(G_rio) ||
           F(seki_F) || F(zi);
#undef F
}

// A region record in use.  An empty region's eye and opponent lists (G_mekazu,
// G_meGNo, G_aiteGkazu, G_aiteGNo) and potential eyes (G_meninaru_C,
// G_meninaruX/Y, meninaruTen_C) are left over from whatever string the
// number held before: only strings get them.
bool region(Cmp& c, const SnapshotData& A, const SnapshotData& B, int g, int allow) {
    const GrupRec& a = A.grup[g];
    const GrupRec& b = B.grup[g];
    const bool stone = a.G_iro != 0;
#define F(f) c.differ(a.f, b.f, "Grup[%d]." #f, g)
#define L(x, n) list(c, a.x, b.x, a.n, GLIST, "Grup[%d]." #x "[%d]", g)
    if (F(G_iro) || F(G_kazu) || L(G_isiX, G_kazu) || L(G_isiY, G_kazu) || F(G_aki) ||
        L(G_akiX, G_aki) || L(G_akiY, G_aki) || F(G_akiGkazu) || L(G_akiGNo, G_akiGkazu))
        return true;
    if (allow & SNAP_ANALYSIS) return false;
    if (F(G_iromeNo[1]) || F(G_iromeNo[2]) || F(G_zikazu) || L(G_ziX, G_zikazu) ||
        L(G_ziY, G_zikazu) || F(G_mureNo) || F(G_renraku) || F(G_meninaru_F))
        return true;
    if (stone && (F(G_mekazu) || L(G_meGNo, G_mekazu) || F(G_aiteGkazu) ||
                  L(G_aiteGNo, G_aiteGkazu) || F(G_meninaru_C)))
        return true;
    if (stone) {
        // Only the listed points: a capturable opponent string counted in
        // G_meninaru_C lists none.
        const int n = A.meninaruTen[g];
        if (c.differ(n, B.meninaruTen[g], "meninaruTen_C[%d]", g) ||
            list(c, a.G_meninaruX, b.G_meninaruX, n, GLIST, "Grup[%d].G_meninaruX[%d]", g) ||
            list(c, a.G_meninaruY, b.G_meninaruY, n, GLIST, "Grup[%d].G_meninaruY[%d]", g))
            return true;
    }
    if (c.differ(A.renrakuKazu[g], B.renrakuKazu[g], "renrakuGkazu[%d]", g)) return true;
    return list(c, A.renrakuNo[g], B.renrakuNo[g], A.renrakuKazu[g], GRUP_MAX, "renrakuGNo[%d][%d]",
                g);
#undef L
#undef F
}

bool cluster(Cmp& c, const MureRec& a, const MureRec& b, int m) {
#define F(f) c.differ(a.f, b.f, "Mure[%d]." #f, m)
#define L(x, n) list(c, a.x, b.x, a.n, MLIST, "Mure[%d]." #x "[%d]", m)
    return F(M_iro) || F(M_aki) || L(M_akiX, M_aki) || L(M_akiY, M_aki) || F(M_Gkazu) ||
           L(M_GNo, M_Gkazu) || F(M_aiteGkazu) || L(M_aiteGNo, M_aiteGkazu) || F(M_zikazu) ||
           L(M_ziX, M_zikazu) || L(M_ziY, M_zikazu) || F(M_mekazu) || L(M_meGNo, M_mekazu) ||
           F(M_isikazu) || F(M_meninaru_C) || L(M_meninaruX, M_meninaru_C) ||
           L(M_meninaruY, M_meninaru_C) || F(M_sikatu) || F(M_sikatuTen) || F(M_iromeNo_kazu) ||
           L(M_iromeNo, M_iromeNo_kazu);
#undef L
#undef F
}

bool record(Cmp& c, const KifuRec& a, const KifuRec& b, int i) {
    if (c.differ(a.x, b.x, "kifu[%d].x", i) || c.differ(a.y, b.y, "kifu[%d].y", i) ||
        c.differ(a.iro, b.iro, "kifu[%d].iro", i) ||
        c.differ(a.toriKazu, b.toriKazu, "kifu[%d].toriKazu", i))
        return true;
    int n = a.toriKazu;
    if (n > TORI_MAX - 1) n = TORI_MAX - 1;
    for (int k = 1; k <= n; k++)
        if (c.differ(a.toriX[k], b.toriX[k], "kifu[%d].toriX[%d]", i, k) ||
            c.differ(a.toriY[k], b.toriY[k], "kifu[%d].toriY[%d]", i, k))
            return true;
    return false;
}

} // namespace

std::string Snapshot::diff(const Snapshot& other, int allow) const {
    const SnapshotData& A = *s;
    const SnapshotData& B = *other.s;
    std::string out;
    Cmp c{out};
    if (c.differ(A.banSize, B.banSize, "banSize")) return out;
    for (int x = 0; x <= A.banSize + 1 && x < BAN_DIM; x++)
        for (int y = 0; y <= A.banSize + 1 && y < BAN_DIM; y++)
            if (point(c, A.ban[x][y], B.ban[x][y], x, y, allow)) return out;
    if (c.differ(A.grupMax, B.grupMax, "grupMax")) return out;
    for (int g = 0; g < A.grupMax; g++)
        if (c.differ(A.valid[g], B.valid[g], "grupValid[%d]", g)) return out;
    for (int g = 1; g < A.grupMax; g++)
        if (A.valid[g] && region(c, A, B, g, allow)) return out;
    const bool analysis = !(allow & SNAP_ANALYSIS);
    // Eye-region records are rebuilt for every number up to grupMax.
    for (int r = 0; analysis && r <= A.grupMax && r < GRUP_MAX; r++)
        for (int k = 1; k <= 2; k++)
            if (c.differ(A.irome[r].irome_F[k], B.irome[r].irome_F[k], "Irome[%d].irome_F[%d]", r,
                         k) ||
                c.differ(A.irome[r].irome_kazu[k], B.irome[r].irome_kazu[k],
                         "Irome[%d].irome_kazu[%d]", r, k))
                return out;
    if (analysis && c.differ(A.mureMax, B.mureMax, "mureMax")) return out;
    for (int m = 0; analysis && m <= A.mureMax && m < MURE_MAX; m++)
        if (c.differ(A.mureValid[m], B.mureValid[m], "mureValid[%d]", m)) return out;
    for (int m = 1; analysis && m <= A.mureMax && m < MURE_MAX; m++)
        if (A.mureValid[m] && cluster(c, A.mure[m], B.mure[m], m)) return out;
    if (analysis && c.differ(A.renrakuOver, B.renrakuOver, "renrakuOver_F")) return out;
    if (c.differ(A.tesuu, B.tesuu, "tesuu") || c.differ(A.kifuLen, B.kifuLen, "kifuLen") ||
        c.differ(A.kifuSlot, B.kifuSlot, "kifuPtr slot"))
        return out;
    for (int i = 0; i <= A.kifuLen && i < KIFU_MAX; i++)
        if (record(c, A.kifu[i], B.kifu[i], i)) return out;
    if (c.differ(A.teban, B.teban, "teban") || c.differ(A.komi, B.komi, "komi") ||
        c.differ(A.agehama[1], B.agehama[1], "agehama[1]") ||
        c.differ(A.agehama[2], B.agehama[2], "agehama[2]") ||
        (analysis && (c.differ(A.ziKazu[1], B.ziKazu[1], "ziKazu[1]") ||
                      c.differ(A.ziKazu[2], B.ziKazu[2], "ziKazu[2]") ||
                      c.differ(A.siniKazu[1], B.siniKazu[1], "siniKazu[1]") ||
                      c.differ(A.siniKazu[2], B.siniKazu[2], "siniKazu[2]") ||
                      c.differ(A.hyouka, B.hyouka, "hyouka"))) ||
        c.differ(A.sakiyomi, B.sakiyomi, "sakiyomi_F") ||
        c.differ(A.sakiyomiSlot, B.sakiyomiSlot, "sakiyomiPtr slot") ||
        c.differ(A.hyouzi, B.hyouzi, "hyouzi_F"))
        return out;
    if (!(allow & SNAP_RANDOM))
        c.differ(static_cast<long>(A.random), static_cast<long>(B.random), "random_state");
    return out;
}
