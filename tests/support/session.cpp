#include "support/session.h"
#include "display/display.h"
#include "game/game.h"

void reset_session() {
    gameMode = 0;
    teban = 0;
    sakiyomi_F = 0;
    sakiyomiPtr = &sakiyomiKifu[0];
    kifuLen = 0;
    nyuuryoku_F = syuukyoku_F = teisi_F = 0;
    jougen_F = 0;
    saisei_F = saisei_houkou = 0;
    playerKind[1] = playerKind[2] = 0;
    hyouzi_F = 1;
    zihyouziMode = 0;
    zahyou_F = 0;
    hantei_F = 0;
    seiti_F = 0;
    hantei_tesuu = -1;
    kuroSel = siroSel = 0;
    banSel = 2;
    teaiSel = 0;
    kuro_name_utf8[0] = siro_name_utf8[0] = 0;
    kuroSente_F = 1;
    siroSente_F = 0;
    banSize = 19;
    layout_set();
}
