// Record navigation and replay: one step forward or back through the record,
// and the commands and automatic replay built on it.
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"
#include "records/records.h"

namespace {

// A record whose stone goes on the board.  A pass holds no point; a move of
// colour 0 (a file may hold one, it was reported on loading) is stepped over
// like a pass, since no stone of colour 0 can stand on the board.
bool te_ari(const KifuRec* r) {
    return r->x != 0 && r->y != 0 && (r->iro == 1 || r->iro == 2);
}

} // namespace

void kifuSaisei(int direction, int paint, int analyse) {
    const i8 dir = static_cast<i8>(direction);
    const i8 p = static_cast<i8>(paint);
    const i8 a = static_cast<i8>(analyse);
    if (dir != 0 && dir != 1) {
        pf_message_box(hWndMain, "MAIN-KIFU1 (FF) ERROR", "メッセージ", PMB_EXCLAMATION);
        pf_exit(-1);
    }
    if (dir == 1 && tesuu >= kifuLen) {
        // Cleared before the box: ticks under it make no further steps.
        saisei_F = 0;
        pf_message_box(hWndMain, "棋譜終了", "メッセージ", PMB_INFORMATION);
        return;
    }
    if (dir == 0 && tesuu == 0) {
        saisei_F = 0;
        return;
    }
    if (dir == 1) {
        KifuRec* r = kifuPtr;
        if (te_ari(r) && tesuu != 0 && p == 1) isiBMPput(r->x, r->y, r->iro);
        kifuPtr++;
        tesuu++;
        if (te_ari(kifuPtr)) te_susumu(kifuPtr, p, a);
    } else {
        KifuRec* r = kifuPtr;
        if (te_ari(r)) te_modosu(r, p, a);
        tesuu--;
        kifuPtr--;
    }
    KifuRec* c = kifuPtr;
    if (te_ari(c)) {
        if (tesuu != 0 && p == 1) {
            isiBMPput(c->x, c->y, c->iro);
            isiBMPput(c->x, c->y, c->iro + 25);
        }
        Ban[c->x][c->y].ziHyouzi = 0;
    }
    if (p == 1) {
        hyouziOUT();
        textout(c->iro);
    }
}

void kifuItte(int direction) {
    if (gameMode == 50) {
        kifuSaisei(direction, 1, 1);
        return;
    }
    pf_message_box(hWndMain, "棋譜を一手進めます\n先に棋譜ファイルを読み込んで下さい。", "OK",
                   PMB_INFORMATION);
}

void kifuSaigo() {
    int n = 0;
    while (tesuu < kifuLen) {
        n++;
        kifuSaisei(1, 0, 0);
        if (n >= 1000) {
            pf_message_box(hWndMain, "WndProc-IDM_KIF_LOAD ERROR", "エラー", PMB_EXCLAMATION);
            pf_exit(-1);
        }
    }
    ban_zenkousin();
    pf_invalidate(hWndMain, 1);
}

void kaisi_kyokumen() {
    // The reset empties the start position too; the record's handicap stones
    // or edited stones must come back, or move 1 is shown without them and a
    // record saved afterwards loses them.
    static i8 kaisi[BAN_DIM][BAN_DIM];
    for (int x = 0; x <= banSize + 1; x++)
        for (int y = 0; y <= banSize + 1; y++) kaisi[x][y] = Ban[x][y].iro_banmen;
    ban_reset();
    for (int x = 0; x <= banSize + 1; x++)
        for (int y = 0; y <= banSize + 1; y++) Ban[x][y].iro = Ban[x][y].iro_banmen = kaisi[x][y];
}

void kifuSyote() {
    kaisi_kyokumen();
    syuukyoku_F = 0;
    kifuPtr = &kifu[0];
    tesuu = 0;
    ban_zenkousin();
    kifuItte(1);
    pf_invalidate(hWndMain, 1);
}

void kifuJump(int te) {
    if (te < 0 || te > kifuLen || te == tesuu) return;
    const int dir = te > tesuu ? 1 : 0;
    const int last = dir ? te - 1 : te + 1;
    // The steps the buttons would make, each with its analysis; only the
    // last one paints, after the window is drawn once for the others.
    if (tesuu != last) {
        while (tesuu != last) kifuSaisei(dir, 0, 1);
        pf_invalidate(hWndMain, 0);
        pf_update_window(hWndMain);
    }
    kifuSaisei(dir, 1, 1);
}
