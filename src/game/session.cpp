// Game state, board reset and the record position.
#include "game/game.h"
#include "analysis/mure.h"

i32 gameMode;
i32 playerKind[3];
i32 playerLevel[3];
i32 sente;
i32 nyuuryoku_F;
i32 syuukyoku_F;
i32 teisi_F;
i8 saisei_F;
i8 saisei_houkou;
i32 hosiX[4], hosiY[4];
char kuro_name[21];
char siro_name[21];

i32 kuroSel = 0, siroSel = 0, banSel = 2, teaiSel = 0;
i32 kuroSente_F = 1, siroSente_F = 0;

i32 banLeft = 220, banTop = 21, masuHaba = 21, banHaba = 378;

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
    for (int g = 0; g <= 361; g++) {
        GrupRec& r = Grup[g];
        r.G_iro = 0;
        r.G_aki = 0;
        r.G_kazu = 0;
        r.G_zikazu = 0;
        r.G_akiGkazu = 0;
        r.G_mekazu = 0;
    }
    for (int m = 0; m <= 159; m++) Mure[m].M_iro = 0;
    kifu_reset();
}

void aki_set() {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            int a = 4 - Ban[x][y].yosumi_iroC4;
            if (x == 1 || x == banSize) a--;
            if (y == 1 || y == banSize) a--;
            Ban[x][y].aki = static_cast<i8>(a);
        }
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
    kifu[0].x = 0;
    kifu[0].y = 0;
}
