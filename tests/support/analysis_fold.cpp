#include "support/analysis_fold.h"
#include "analysis/connections.h"
#include "analysis/eyes.h"
#include "analysis/mure.h"
#include "board/ban.h"

uint64_t fold_digest;

void fold_reset() {
    fold_digest = 0xcbf29ce484222325ULL;
}

void fold(int64_t v) {
    fold_digest ^= static_cast<uint64_t>(v);
    fold_digest *= 0x100000001b3ULL;
    fold_digest ^= fold_digest >> 29;
}

// Every list the analysis leaves, in its order, and the fields the move
// generator reads besides the counts: the order of a list is as much a
// result as its length.
void fold_lists() {
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        const GrupRec& r = Grup[g];
        fold(g), fold(r.G_iromeNo[1]), fold(r.G_iromeNo[2]);
        for (int c = 1; c <= 2; c++) {
            const IromeRec& e = Irome[r.G_iromeNo[c]];
            if (r.G_iromeNo[c] != 0) fold(e.irome_F[c]), fold(e.irome_kazu[c]);
        }
        if (r.G_iro == 0) continue;
        fold(r.G_meninaru_F), fold(r.G_renraku), fold(meninaruTen_C[g]);
        for (int i = 1; i <= r.G_zikazu; i++) fold(r.G_ziX[i] * 32 + r.G_ziY[i]);
        for (int i = 1; i <= r.G_mekazu; i++) fold(r.G_meGNo[i]);
        for (int i = 1; i <= r.G_aiteGkazu; i++) fold(r.G_aiteGNo[i]);
        for (int i = 1; i <= meninaruTen_C[g]; i++) fold(r.G_meninaruX[i] * 32 + r.G_meninaruY[i]);
        fold(renrakuGkazu[g]);
        for (int i = 1; i <= renrakuGkazu[g]; i++) fold(renrakuGNo[g][i]);
    }
    fold(mureMax);
    for (int m = 1; m <= mureMax; m++) {
        fold(mureValid[m]);
        if (!mureValid[m]) continue;
        const MureRec& u = Mure[m];
        fold(u.M_iro), fold(u.M_isikazu), fold(u.M_sikatuTen), fold(u.M_meninaru_C);
        for (int i = 1; i <= u.M_aki; i++) fold(u.M_akiX[i] * 32 + u.M_akiY[i]);
        fold(u.M_Gkazu);
        for (int i = 1; i <= u.M_Gkazu; i++) fold(u.M_GNo[i]);
        fold(u.M_aiteGkazu);
        for (int i = 1; i <= u.M_aiteGkazu; i++) fold(u.M_aiteGNo[i]);
        for (int i = 1; i <= u.M_zikazu; i++) fold(u.M_ziX[i] * 32 + u.M_ziY[i]);
        fold(u.M_mekazu);
        for (int i = 1; i <= u.M_mekazu; i++) fold(u.M_meGNo[i]);
        for (int i = 1; i <= u.M_meninaru_C; i++) fold(u.M_meninaruX[i] * 32 + u.M_meninaruY[i]);
        fold(u.M_iromeNo_kazu);
        for (int i = 1; i <= u.M_iromeNo_kazu; i++) fold(u.M_iromeNo[i]);
    }
}

void fold_analysis(bool lists) {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            const BanRec& b = Ban[x][y];
            fold(b.sei_aki), fold(b.seiryoku), fold(b.dame), fold(b.zi), fold(b.G_rio);
            fold(b.seki_F);
        }
    for (int g = 1; g <= grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro == 0) continue;
        const GrupRec& r = Grup[g];
        fold(g), fold(r.G_zikazu), fold(r.G_aiteGkazu), fold(r.G_mekazu);
        fold(r.G_meninaru_C), fold(r.G_mureNo);
    }
    for (int m = 1; m <= mureMax; m++) {
        if (!mureValid[m]) continue;
        fold(m), fold(Mure[m].M_sikatu), fold(Mure[m].M_aki), fold(Mure[m].M_zikazu);
    }
    fold(ziKazu[1]), fold(ziKazu[2]), fold(siniKazu[1]), fold(siniKazu[2]), fold(hyouka);
    // The analysis asks utu_kanou, which leaves its ko flag behind.
    fold(kou_F);
    if (lists) fold_lists();
}
