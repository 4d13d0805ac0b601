// A move with everything it sets off: the stone and its captures, the region
// rebuild, the analysis of the new position, the painting and the side to
// move; and the take-back and replay of a recorded move.
#include "play/move.h"
#include "analysis/bunseki.h"
#include "display/display.h"
#include "platform/platform.h"

void te_utu(int x, int y, int c) {
    // A game move on top of a test move would write the game record while
    // the board holds a position that is about to be taken back.
    if (sakiyomi_F != 0) {
        pf_message_box(hWndMain, "te_utu sakiyomi_F Error", "Error", PMB_EXCLAMATION);
        pf_exit(-1);
    }
    // The record has room for 500 moves; the game session ends the game there,
    // and nothing may ever write past the table.
    if (tesuu >= TESUU_MAX) return;
    tesuu++;
    kifuPtr = &kifu[tesuu];
    kifuLen = tesuu;
    hantei_tesuu = -1; // a judgement holds for the position it was made in
    kifuKekka[0] = 0;  // and a result for the game that ended there
    KifuRec* rec = kifuPtr;
    const bool pass = (x == 0 || y == 0);
    // The analysis of the new position runs before this returns and its ko
    // test reads this slot, which may still hold a move of an earlier game or
    // of a line that was taken back: the move goes in first, as replaying it
    // would find it.
    rec->x = pass ? 0 : x;
    rec->y = pass ? 0 : y;
    rec->iro = c;
    rec->toriKazu = 0;
    rec->toriX[1] = 0;
    int n = 0;
    if (!pass) {
        Ban[x][y].ziHyouzi = 0;
        Ban[x][y].iro = static_cast<i8>(c);
        n = tori_syori(x, y, c);
        // The captured stones come off the picture in the order they left
        // the board, before the analysis of the new position.
        for (int i = 1; i <= rec->toriKazu; i++) {
            const int px = rec->toriX[i], py = rec->toriY[i];
            akiBMPput(px, py);
            if (zihyouziMode == 1 || zihyouziMode == 11) isiBMPput(px, py, 3 - c + 21);
        }
        ban_kousin(x, y, c, 1);
    }
    rec->toriKazu = n;
    if (!pass) {
        komaBMPput();
        hyouziOUT();
    }
    if (gameMode >= 1 && gameMode <= 4) teban = 3 - teban;
    textout(3 - c);
}

void ban_kousin(int x, int y, int c, int flag) {
    rebuild_after_change(x, y, c, flag);
    bunseki();
}

void ban_zenkousin() {
    rebuild_all();
    bunseki();
}

void te_modosu(KifuRec* rec, int paint, int analyse) {
    const int x = rec->x, y = rec->y, k = rec->iro;
    if (x == 0 || y == 0) return; // a pass changes nothing on the board
    if (paint) akiBMPput(x, y);
    Ban[x][y].iro = 0;
    for (int i = 1; i <= rec->toriKazu; i++) {
        const int px = rec->toriX[i], py = rec->toriY[i];
        Ban[px][py].isiHyouzi = 0;
        agehama[k]--;
        if (paint && sakiyomi_F == 0) isiBMPput(px, py, 3 - k);
        Ban[px][py].iro = static_cast<i8>(3 - k);
        mawari_kousin(px, py, 3 - k, +1);
        aki_keisan(px, py);
        for (int d = 0; d < 4; d++) Ban[px + dirX[d]][py + dirY[d]].aki--;
    }
    if (analyse) ban_kousin(x, y, k, 0);
}

void te_susumu(KifuRec* rec, int paint, int analyse) {
    const int x = rec->x, y = rec->y, k = rec->iro;
    if (x == 0 || y == 0) return; // a pass changes nothing on the board
    Ban[x][y].iro = static_cast<i8>(k);
    for (int i = 1; i <= rec->toriKazu; i++) {
        const int px = rec->toriX[i], py = rec->toriY[i];
        Ban[px][py].isiHyouzi = 0;
        agehama[k]++;
        if (paint && sakiyomi_F == 0) {
            akiBMPput(px, py);
            if (zihyouziMode == 1 || zihyouziMode == 11) isiBMPput(px, py, 3 - k + 21);
        }
        Ban[px][py].iro = 0;
        mawari_kousin(px, py, 3 - k, -1);
        aki_keisan(px, py);
        for (int d = 0; d < 4; d++) Ban[px + dirX[d]][py + dirY[d]].aki++;
    }
    if (analyse) ban_kousin(x, y, k, 1);
}
