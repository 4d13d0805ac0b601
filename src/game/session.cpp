// Game state, setting up a new or continued game, board reset and the record
// position.
#include "game/game.h"
#include "analysis/clusters.h"
#include "analysis/connections.h"
#include "analysis/mure.h"
#include "analysis/territory.h"
#include "engine/random.h"
#include "engine/sakiyomi.h"
#include "records/records.h"
#include "records/sgf.h"
#include "tactics/ladder.h"
#include "play/move.h"
#include "display/display.h"
#include "game/engine_list.h"
#include "game/gtp_player.h"
#include "platform/platform.h"
#include "records/jouhou.h"

i32 sente;
i32 nyuuryoku_F;
i32 syuukyoku_F;
i32 teisi_F;
i8 saisei_F;
i8 saisei_houkou;
i32 jougen_F;

i32 kuroSel = 0, siroSel = 0, banSel = 2, teaiSel = 0;
i32 komiSel = KOMI_TEAI;
i32 kuroSente_F = 1, siroSente_F = 0;

int taikyoku_kaisi(int keizoku) {
    seiti_F = 0;
    taikyoku_flag_reset();
    taikyoku_settei(keizoku);
    layout_set();
    if (keizoku == 0) {
        ban_reset();
        // A new game starts an empty record: the moves of the last game must
        // not be saved with it or replayed onto its board.
        kifuLen = 0;
        // Nor its game information, comments or result.
        jouhou_clear(kifuJouhou);
        kifuKekka[0] = 0;
        okiisi_set();
        pf_invalidate(hWndMain, 1);
    } else {
        // The board and the record stay; the first move played cuts the
        // record after the current move.  After a judgement the lifted stones
        // go back first, or the record would hold stones the board lacks.
        hantei_modosu();
        hantei_tesuu = -1;
        kifuKekka[0] = 0; // the game goes on: its result is not known yet
        syuukyoku_F = 0;
    }
    jougen_F = 0;
    ban_zenkousin();
    // The position the game starts from; a continued record keeps the
    // value it had.
    if (!keisei_aru(tesuu)) keisei_kiroku();
    textout(teban);
    if (kuroSel == 0 && siroSel == 0) gameMode = 1;
    if (kuroSel == 0 && siroSel != 0) gameMode = 2;
    if (kuroSel != 0 && siroSel == 0) gameMode = 3;
    if (kuroSel != 0 || siroSel != 0) teisi_F = 0;
    if (kuroSel != 0 && siroSel != 0) {
        gameMode = 4;
        nyuuryoku_F = 0;
    }
    engine_taikyoku_kaisi();
    // A continued game whose record is full cannot go on.
    if (tesuu >= TESUU_MAX) jougen_syuukyoku();
    return 1;
}

void taikyoku_flag_reset() {
    teisi_F = 1;
    playerKind[1] = playerKind[2] = 0;
    nyuuryoku_F = 1;
    saisei_F = 0;
}

i32 komi_of_choices() {
    if (komiSel != KOMI_TEAI) return komiSel;
    return teaiSel == 0 ? 55 : 0;
}

void taikyoku_settei(int keizoku) {
    // A choice of an engine that has left the list meanwhile is the user.
    engine_sel_check();
    if (kuroSel != 0) {
        playerLevel[1] = kuroSel;
        playerKind[1] = kuroSel >= ENGINE_SEL0 ? 2 : 1;
    }
    if (siroSel != 0) {
        playerLevel[2] = siroSel;
        playerKind[2] = siroSel >= ENGINE_SEL0 ? 2 : 1;
    }
    sente = 1;
    komi = komi_of_choices();
    if (teaiSel > 1) sente = 2;
    if (keizoku == 1 && siroSente_F == 1) sente = 2;
    teban = sente;
    if (keizoku == 0) {
        if (banSel == 0) banSize = 9;
        if (banSel == 1) banSize = 13;
        if (banSel == 2) banSize = 19;
    }
}

static void okiisi(int x, int y) {
    Ban[x][y].iro = Ban[x][y].iro_banmen = 1;
}

void okiisi_set() {
    // The star points on 13 and 19 lines; on 9 lines the 3-3 points, the
    // sides and the centre of the third line, as GTP places them there.
    const int e = banSize <= 9 ? 3 : 4;
    const int f = banSize + 1 - e;
    const int m = banSize / 2 + 1;
    const int n = teaiSel;
    if (n >= 2) okiisi(f, e), okiisi(e, f);
    if (n >= 3) okiisi(e, e);
    if (n >= 4) okiisi(f, f);
    if (n == 5 || n == 7 || n == 9) okiisi(m, m);
    if (n >= 6) okiisi(e, m), okiisi(f, m);
    if (n >= 8) okiisi(m, e), okiisi(m, f);
}

void layout_set() {
    switch (banSize) {
    case 19:
        banLeft = 220, banTop = 21, masuHaba = 21;
        break;
    case 13:
        banLeft = 220, banTop = 25, masuHaba = 30;
        break;
    case 9:
        banLeft = 230, banTop = 30, masuHaba = 40;
        break;
    default:
        return;
    }
    banHaba = (banSize - 1) * masuHaba;
}

void ban_reset() {
    // Every cell outside the board holds the border colour and region 0, so
    // no search can read a cell left over from a larger board.
    for (int x = 0; x < BAN_DIM; x++)
        for (int y = 0; y < BAN_DIM; y++) {
            BanRec& b = Ban[x][y];
            b.iro = b.iro_banmen = 3;
            b.grupNo = 0;
            // Counts on the ring are never read; clearing them keeps them small.
            b.yosumi_iroC4 = b.yosumi_iroC[1] = b.yosumi_iroC[2] = 0;
            b.mawari_iroC8 = b.mawari_iroC[1] = b.mawari_iroC[2] = 0;
            b.aki = 0;
        }
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            BanRec& b = Ban[x][y];
            b.iro = b.iro_banmen = 0;
            b.grupNo = 0;
            b.dame = 0;
            b.seiryoku = 0;
            b.seki_F = 0;
            b.ziHyouzi = 0;
            b.zi = 0;
            b.G_rio = 0;
            b.isiHyouzi = 0;
            b.yosumi_iroC4 = b.yosumi_iroC[1] = b.yosumi_iroC[2] = 0;
            b.mawari_iroC8 = b.mawari_iroC[1] = b.mawari_iroC[2] = 0;
            b.sityou_F = 0;
            b.sityou_kekka = 0;
        }
    // Records 0..TEN_MAX: every number a position of the largest board hands out.
    for (int g = 0; g <= TEN_MAX; g++) {
        GrupRec& r = Grup[g];
        r.G_iro = 0;
        r.G_aki = 0;
        r.G_kazu = 0;
        r.G_zikazu = 0;
        r.G_akiGkazu = 0;
        r.G_mekazu = 0;
    }
    for (int m = 0; m < MURE_MAX; m++) Mure[m].M_iro = 0;
    kifu_reset();
}

void startup_reset() {
    // The record and the side to move.
    banSize = 19;
    kifuPtr = &kifu[0];
    kifu[0].x = kifu[0].y = kifu[0].iro = kifu[0].toriKazu = 0;
    tesuu = kifuLen = 0;
    sakiyomiPtr = &sakiyomiKifu[0];
    sakiyomi_F = 0;
    teban = 0;
    teX = teY = 0;
    for (int c = 0; c < 3; c++) agehama[c] = ziKazu[c] = siniKazu[c] = 0;
    komi = 0;
    hyouka = 0;
    kou_F = 0;
    for (int i = 0; i < 4; i++) hosiX[i] = hosiY[i] = 0;
    kuro_name[0] = siro_name[0] = '\0';
    kuro_name_utf8[0] = siro_name_utf8[0] = '\0';
    jouhou_clear(kifuJouhou);
    kifuKekka[0] = 0;
    kifuKekka_tesuu = -1;
    hantei_tesuu = -1;
    hantei_hyouka = 0;
    hantei = HanteiRec{};
    seiti_F = 0;
    // The caches carried from one position to the next.
    sityou_cache_F = 1;
    sityou_cache_clear();
    sityou_kazu = 0;
    regions_reset();
    renrakuOver_F = 0;
    mureError_F = 0;
    zi_kesu_F = 0;
    // The computer player.
    random_state = 1;
    yomi_rio = yomi_aki = yomi_zikazu = yomi_Mzikazu = yomi_Maki = yomi_hyouka = 0;
    yomi_sini[0] = yomi_sini[1] = yomi_sini[2] = 0;
    for (int c = 0; c < 3; c++) playerKind[c] = playerLevel[c] = 0;
    // The game's modes and flags, the choices kept between dialogs.
    gameMode = 0;
    sente = 0;
    nyuuryoku_F = syuukyoku_F = teisi_F = 0;
    saisei_F = saisei_houkou = 0;
    jougen_F = 0;
    kuroSel = siroSel = 0;
    banSel = 2;
    teaiSel = 0;
    komiSel = KOMI_TEAI;
    kuroSente_F = 1;
    siroSente_F = 0;
    // Records and the display.
    fileName[0] = '\0';
    sgf_moves_wanted = -1;
    hyouzi_F = 1;
    zihyouziMode = 0;
    zahyou_F = 0;
    hantei_F = 0;
    tejun_F = 0;
    keisei_reset();
    layout_set();
}

void aki_set() {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) aki_keisan(x, y);
}

void kifu_reset() {
    aki_set();
    kifuPtr = &kifu[0];
    sakiyomiPtr = &sakiyomiKifu[0];
    tesuu = 0;
    agehama[1] = agehama[2] = 0;
    kou_F = 0;
    const int n = banSize;
    hosiX[0] = 4, hosiX[1] = n - 3, hosiX[2] = 4, hosiX[3] = n - 3;
    hosiY[0] = 4, hosiY[1] = 4, hosiY[2] = n - 3, hosiY[3] = n - 3;
    grupMax = 1;
    syuukyoku_F = 0;
    jougen_F = 0;
    kifu[0].x = 0;
    kifu[0].y = 0;
    hantei_tesuu = -1;
    kifuKekka[0] = 0;
    kifuKekka_tesuu = -1;
}
