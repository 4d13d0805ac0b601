#include "board/ban.h"

i32 banSize = 19;
BanRec Ban[BAN_DIM][BAN_DIM];
GrupRec Grup[GRUP_MAX];
i8 grupValid[GRUP_MAX];
i32 grupMax = 1;
IromeRec Irome[GRUP_MAX];

KifuRec kifu[KIFU_MAX];
KifuRec* kifuPtr = kifu;
i32 tesuu;
i32 kifuLen;

KifuRec sakiyomiKifu[KIFU_MAX];
KifuRec* sakiyomiPtr = sakiyomiKifu;
i32 sakiyomi_F;

i32 teban;
i32 teX, teY;
i32 agehama[3];
i32 ziKazu[3];
i32 siniKazu[3];
i32 komi;
i32 hyouka;
i32 kou_F;

const i32 dirX[9] = {1, 0, -1, 0, 1, 1, -1, -1, 1};
const i32 dirY[9] = {0, -1, 0, 1, 1, -1, -1, 1, 1};
const i32 keimaX[8] = {2, 2, 1, -1, -2, -2, -1, 1};
const i32 keimaY[8] = {1, -1, -2, -2, -1, 1, 2, 2};
const i32 ogeimaX[8] = {3, 3, 1, -1, -3, -3, -1, 1};
const i32 ogeimaY[8] = {1, -1, -3, -3, -1, 1, 3, 3};
