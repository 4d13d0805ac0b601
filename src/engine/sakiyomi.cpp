#include "engine/sakiyomi.h"
#include "analysis/mure.h"
#include "board/legality.h"
#include "play/move.h"
#include "display/display.h"
#include "platform/platform.h"

i32 yomi_rio;
i32 yomi_aki;
i32 yomi_zikazu;
i32 yomi_Mzikazu;
i32 yomi_Maki;
i32 yomi_hyouka;
i32 yomi_sini[3];
void (*sakiyomi_hook)(i8 x, i8 y, i8 c);

int sakiyomi_utsu(i8 x, i8 y, i8 c) {
    if (!utu_kanou(x, y, c)) return 0;
    sakiyomi_F++;
    sakiyomiPtr++;
    KifuRec* rec = sakiyomiPtr;
    // tori_syori appends the captured stones to this record.
    rec->toriKazu = 0;
    rec->toriX[1] = 0;
    Ban[x][y].iro = c;
    const int n = tori_syori(x, y, c);
    ban_kousin(x, y, c, 1);
    rec->x = x;
    rec->y = y;
    rec->iro = c;
    rec->toriKazu = n;
    teban = 3 - teban;
    if (sakiyomi_hook) sakiyomi_hook(x, y, c);
    return 1;
}

int tameshi_te(i8 x, i8 y, i8 c) {
    if (!sakiyomi_utsu(x, y, c)) return 0;
    const BanRec& p = Ban[x][y];
    const GrupRec& g = Grup[p.grupNo];
    const MureRec& m = Mure[g.G_mureNo];
    yomi_rio = p.G_rio;
    yomi_aki = g.G_aki;
    yomi_zikazu = g.G_zikazu;
    yomi_Mzikazu = m.M_zikazu;
    yomi_Maki = m.M_aki;
    yomi_hyouka = hyouka;
    yomi_sini[1] = siniKazu[1];
    yomi_sini[2] = siniKazu[2];
    sakiyomi_modosu();
    return 1;
}

void sakiyomi_modosu() {
    hyouzi_F = 0;
    // Lifts the stone and puts back every captured stone, then analyses.
    te_modosu(sakiyomiPtr, 0, 1);
    sakiyomiPtr--;
    teban = 3 - teban;
    sakiyomi_F--;
    if (sakiyomi_F < 0) {
        pf_message_box(hWndMain, "sakiyomi_F Error DEC", "Error", PMB_EXCLAMATION);
        pf_exit(-1);
    }
    hyouzi_F = 1;
}
