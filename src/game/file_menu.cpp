// The four file menu commands: a dialog, the file, and the game they leave
// (replay of a loaded record, a loaded position, or no game after a save).
#include "game/game.h"
#include "display/display.h"
#include "play/move.h"
#include "records/records.h"
#include "records/yomi.h"

// Writes the file (kind 1 position, 2 record); saving ends the game in play,
// once the file is written.  1 when written.
static int hozon_syuukyoku(PWnd hWnd, int kind) {
    if (!fileSave(hWnd, kind)) return 0;
    seiti_F = 0;
    nyuuryoku_F = 0;
    gameMode = 0;
    saisei_F = 0;
    return 1;
}

int kifuHozon(PWnd hWnd) {
    if (!kifuFileDlg(hWnd, 1)) return 0;
    return hozon_syuukyoku(hWnd, 2);
}

int banHozon(PWnd hWnd) {
    if (!banFileDlg(hWnd, 1)) return 0;
    return hozon_syuukyoku(hWnd, 1);
}

int kifuYomikomi(PWnd hWnd) {
    if (!kifuFileDlg(hWnd, 2)) return 0;
    return kifuYomikomiFile(hWnd);
}

int kifuYomikomiFile(PWnd hWnd, int sgf) {
    if (!load_record(hWnd, 2, sgf)) return 0;
    seiti_F = 0;
    nyuuryoku_F = 0;
    gameMode = 50;
    saisei_F = 0;
    // Reset for the size being loaded, so the star points fit the new board.
    banSize = recordBuf.banSize;
    ban_reset();
    file_apply(2);
    syuukyoku_F = 0;
    kifuPtr = &kifu[0];
    kifuSaigo();
    return 1;
}

int banYomikomi(PWnd hWnd) {
    if (!banFileDlg(hWnd, 2)) return 0;
    return banYomikomiFile(hWnd);
}

int banYomikomiFile(PWnd hWnd) {
    if (!load_record(hWnd, 1)) return 0;
    seiti_F = 0;
    nyuuryoku_F = 0;
    gameMode = 0;
    banSize = recordBuf.banSize;
    ban_reset();
    saisei_F = 0;
    file_apply(1);
    ban_zenkousin();
    syokiban_copy();
    kifuPtr = &kifu[0];
    tesuu = 0;
    kifuLen = 0;
    pf_invalidate(hWndMain, 1);
    return 1;
}
