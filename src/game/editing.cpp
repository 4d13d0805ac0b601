// Position editing: stones clicked onto the board and off again.  Every edit
// is also the start position of the record.
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"

void hensyu_kaisi(int c) {
    seiti_F = 0;
    taikyoku_flag_reset();
    teban = c;
    nyuuryoku_F = 1;
    gameMode = 10;
    // The board as it stands becomes the start of a new record.
    kifu_reset();
}

void hensyu_zenkesi() {
    seiti_F = 0;
    gameMode = 10;
    tesuu = 0;
    kifuLen = 0;
    pf_invalidate(hWndMain, 1);
    hdcMain = pf_get_dc(hWndMain);
    ban_reset();
    // The panel shows the territory and the lead of the empty board, not
    // those of the stones just cleared.
    ban_zenkousin();
    textout(teban);
    pf_release_dc(hWndMain, hdcMain);
}

void hensyu_click(long position) {
    if (click_ban(position) == 1) {
        BanRec& b = Ban[teX][teY];
        // No legality test: any stone may be set, nothing is captured.
        if (b.iro == 0) {
            b.iro = b.iro_banmen = static_cast<i8>(teban);
            isiBMPput(teX, teY, teban);
        } else {
            b.iro = b.iro_banmen = 0;
            akiBMPput(teX, teY);
        }
    }
    syokiban_copy();
}

void syokiban_copy() {
    for (int x = 0; x <= banSize + 1; x++)
        for (int y = 0; y <= banSize + 1; y++) Ban[x][y].iro_banmen = Ban[x][y].iro;
}
