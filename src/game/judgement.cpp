// End-of-game judgement: dead stones are lifted and counted as prisoners,
// territory is assessed again and the result is painted.
#include "analysis/influence.h"
#include "analysis/mure.h"
#include "analysis/territory.h"
#include "display/display.h"
#include "game/game.h"

i32 hantei_tesuu = -1;
i32 hantei_hyouka = 0;

void syuukyoku_hantei() {
    agehama[1] += siniKazu[2];
    agehama[2] += siniKazu[1];
    siniKazu[1] = siniKazu[2] = 0;

    // Only the colours change: strings, clusters and the record keep
    // describing the position as it was before the lifting.
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            BanRec& b = Ban[x][y];
            if (Mure[Grup[b.grupNo].G_mureNo].M_sikatu >= 5) {
                b.iro = 0;
                b.ziHyouzi = 0;
                b.G_rio = 0;
            }
        }
    seiryoku_set(1);
    zi_set(1);

    banBMPput();
    komasubeteput();
    const i32 mode = zihyouziMode;
    zihyouziMode = 11;
    hyouziOUT();
    zihyouziMode = mode;

    hyouka = (ziKazu[2] - agehama[1]) * 10 - ((ziKazu[1] - agehama[2]) * 10 - komi);
    hantei_tesuu = tesuu;
    hantei_hyouka = hyouka;
    hantei_F = 1;
    textout(teban);
    hantei_F = 0;
}
