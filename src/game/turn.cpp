// The turn loop: the timer tick, the computer's turn, passes, clicks in play,
// take-back and the stop.
#include "analysis/clusters.h"
#include "board/legality.h"
#include "play/move.h"
#include "display/display.h"
#include "engine/engine.h"
#include "game/game.h"
#include "game/gtp_player.h"
#include "platform/platform.h"
#include "records/records.h"
#include <cstdio>
#include <string>

void tick() {
    if (mureError_F) return;
    if (playerKind[teban] == 1 && teisi_F == 0) com_utu();
    engine_tick();
    if (saisei_F == 1) {
        if (gameMode == 50) {
            // False only for an empty record, with tesuu and kifuLen both 0; at either end of a
            // longer one kifuSaisei clears saisei_F itself.
            if (tesuu > 0 || tesuu < kifuLen)
                kifuSaisei(saisei_houkou, 1, 1);
            else
                saisei_F = 0;
        } else {
            // Cleared before the box, so ticks under it start no replay step.
            saisei_F = 0;
            pf_message_box(hWndMain, "先に棋譜ファイルを読み込んで下さい。", "OK", PMB_INFORMATION);
        }
    }
}

// The game is over: the computer stops, the user is told why, the panel is
// redrawn and clicks are no longer taken.
static void syuukyoku(const char* riyuu) {
    // Both flags go up before the box opens, so a tick running under it finds teisi_F at 1 and
    // does not call com_utu again.
    syuukyoku_F = 1;
    teisi_F = 1;
    pf_message_box(hWndMain, riyuu, "碁天丸", PMB_INFORMATION);
    textout(teban);
    nyuuryoku_F = 0;
}

int touryou_dekiru() {
    return gameMode >= 1 && gameMode <= 4 && syuukyoku_F == 0 && (teban == 1 || teban == 2) &&
           tesuu < TESUU_MAX;
}

void touryou_menu() {
    if (!touryou_dekiru() || playerKind[teban] != 0 || nyuuryoku_F != 1) {
        pf_message_box(hWndMain, "投了できるのは、対局中の貴方の手番だけです。", "メッセージ",
                       PMB_INFORMATION);
        return;
    }
    touryou(teban);
}

// c is the side that gives up, so the result names the other one: c = 1 writes "W+R". Nothing is
// tested here; touryou_menu asks touryou_dekiru first.
void touryou(int c) {
    std::snprintf(kifuKekka, sizeof kifuKekka, "%s", c == 1 ? "W+R" : "B+R");
    kifuKekka_tesuu = tesuu;
    const std::string text = std::string(c == 1 ? "黒" : "白") + "が投了しました。" +
                             (c == 1 ? "白" : "黒") + "の中押し勝ちです。";
    syuukyoku(text.c_str());
}

void jougen_syuukyoku() {
    jougen_F = 1;
    syuukyoku("手数が上限の500手に達したので対局を終了します。");
}

// After a move or pass of the turn loop: the record has no room past move 500.
static void jougen_check() {
    if (tesuu >= TESUU_MAX) jougen_syuukyoku();
}

void com_utu() {
    if (tesuu >= TESUU_MAX) {
        jougen_syuukyoku();
        return;
    }
    // te_kime leaves its move in teX and teY; a result of 0 means no move, and the turn becomes a
    // pass.
    if (te_kime()) {
        te_utu(teX, teY, teban);
        // Stores the present hyouka under the present tesuu, so it has to come after te_utu.
        keisei_kiroku();
        jougen_check();
    } else {
        pass_syori();
    }
}

void pass_syori() {
    teX = teY = 0;
    if (jougen_F == 1 || tesuu >= TESUU_MAX) {
        jougen_syuukyoku();
        return;
    }
    // The second pass in a row ends the game without being recorded. The test of tesuu is needed
    // because kifu[0] also holds point 0, 0, and a pass as move 1 would otherwise end the game.
    if (tesuu >= 1 && kifuPtr->x == 0 && kifuPtr->y == 0) {
        syuukyoku("お互いにパスしたので対局を終了します。");
        return;
    }
    // Holds com_utu back while the box is open, or a tick under it would start the same turn
    // again.
    teisi_F = 1;
    if ((gameMode == 2 && teban == 2) || (gameMode == 3 && teban == 1))
        pf_message_box(hWndMain, "パスします", "碁天丸", PMB_INFORMATION);
    te_utu(0, 0, teban);
    keisei_kiroku();
    teisi_F = 0;
    jougen_check();
}

int click_ban(long position) {
    // The casts keep the sign of each 16-bit half, so a point left of or above the window stays
    // negative and is refused below.
    const int px = static_cast<int16_t>(position & 0xffff);
    const int py = static_cast<int16_t>((position >> 16) & 0xffff);
    const int end = banSize * masuHaba;
    if (px < banLeft || px >= banLeft + end || py < banTop || py >= banTop + end) return 0;
    // Each point owns a square of masuHaba pixels. On 19 lines (banLeft 220, masuHaba 21) px 240
    // gives x = 1 and px 241 gives x = 2.
    int x = 1, y = 1;
    while (x < banSize && px >= banLeft + x * masuHaba) x++;
    while (y < banSize && py >= banTop + y * masuHaba) y++;
    teX = x;
    teY = y;
    return 1;
}

int hito_utu(long position) {
    if (click_ban(position) == 0) return 0;
    if (utu_kanou(teX, teY, teban)) return 1;
    if (kou_F == 1) {
        pf_message_box(hWndMain, "コウです。\nそこには打てません。", "メッセージ", PMB_INFORMATION);
        kou_F = 0;
    }
    return 0;
}

int hito_ban() {
    // An engine thinks over many ticks while clicks still arrive; without this a click would play
    // its move.
    return engine_player(teban) && gameMode >= 1 && gameMode <= 4 ? 0 : 1;
}

void ban_click(long position) {
    // Comes before the input test, since syuukyoku has left nyuuryoku_F at 0 and corrections of
    // dead stones would be dropped.
    if (seiti_F == 1 && gameMode == 0) {
        hdcMain = pf_get_dc(hWndMain);
        seiti_click(position);
        pf_release_dc(hWndMain, hdcMain);
        return;
    }
    if (nyuuryoku_F != 1 || syuukyoku_F != 0) return;
    if (gameMode != 10 && !hito_ban()) return;
    hdcMain = pf_get_dc(hWndMain);
    if (gameMode == 10) {
        hensyu_click(position);
    } else if (tesuu >= TESUU_MAX) {
        jougen_syuukyoku();
    } else if (hito_utu(position) == 1) {
        te_utu(teX, teY, teban);
        keisei_kiroku();
        jougen_check();
    }
    pf_release_dc(hWndMain, hdcMain);
}

void matta() {
    // Two moves go back, one of each side, so the same side is to move again.
    for (int i = 0; i < 2; i++) {
        kifuSaisei(0, 1, 1);
        teban = 3 - teban;
    }
    kifuLen = tesuu;
    if (tesuu != 0) {
        // The mark goes on the last stone; after a pass, on the stone before it.
        const KifuRec* r = kifuPtr;
        if (r->x == 0 && r->y == 0) r = &kifu[tesuu - 1];
        // With a single pass left, r is kifu[0], which holds no point, and no mark is drawn.
        if (r->x >= 1 && r->x <= banSize && r->y >= 1 && r->y <= banSize)
            isiBMPput(r->x, r->y, r->iro + 25);
        if (zihyouziMode == 1) {
            zihyouziMode = 11;
            hyouziOUT();
            zihyouziMode = 1;
        }
        textout(teban);
    }
}

void com_teisi() {
    teisi_F = 1;
    saisei_F = 0;
}
