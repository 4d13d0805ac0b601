#include "board/ban.h"
#include "platform/sjis.h"

i32 banSize = 19;
BanRec Ban[BAN_DIM][BAN_DIM];
GrupRec Grup[GRUP_MAX];
i8 grupValid[GRUP_MAX];
i8 grupIro[GRUP_MAX];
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

i32 gameMode;
i32 hosiX[4], hosiY[4];
char kuro_name[21];
char siro_name[21];
char kuro_name_utf8[NAME_UTF8_MAX];
char siro_name_utf8[NAME_UTF8_MAX];

void name_utf8(int c, char* out, size_t cap) {
    const char* kept = c == 1 ? kuro_name_utf8 : siro_name_utf8;
    if (kept[0])
        utf8_copy(kept, out, cap);
    else
        sjis_to_utf8(c == 1 ? kuro_name : siro_name, out, cap);
}
i32 hantei_tesuu = -1;
i32 hantei_hyouka = 0;
char kifuKekka[KEKKA_BYTES];
i32 kifuKekka_tesuu = -1;
