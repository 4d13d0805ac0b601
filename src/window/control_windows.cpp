// The three control windows below the status panel: replay, stop, and pass
// with take-back.
#include "display/display.h"
#include "game/game.h"
#include "records/records.h"
#include "window/window.h"

PParam ChildProc(PWnd w, int msg, PParam wParam, PParam lParam) {
    switch (msg) {
    case PM_CREATE:
        pf_create_button(w, IDB_TEISI, "■", 110, 5, 60, 20);
        pf_create_button(w, IDB_SAISEI_USIRO, "<<-", 5, 30, 42, 20);
        pf_create_button(w, IDB_MODORU, "<-", 47, 30, 42, 20);
        pf_create_button(w, IDB_SUSUMU, "->", 94, 30, 42, 20);
        pf_create_button(w, IDB_SAISEI_MAE, "->>", 136, 30, 42, 20);
        return 0;
    case PM_COMMAND:
        switch (wParam & 0xffff) {
        case IDB_TEISI:
            saisei_F = 0;
            break;
        case IDB_SAISEI_USIRO:
            saisei_F = 1;
            saisei_houkou = 0;
            break;
        case IDB_MODORU:
            kifuItte(0);
            break;
        case IDB_SUSUMU:
            kifuItte(1);
            break;
        case IDB_SAISEI_MAE:
            saisei_F = 1;
            saisei_houkou = 1;
            break;
        default:
            break;
        }
        review_kousin();
        return 0;
    case PM_PAINT: {
        const PDC dc = pf_begin_paint(w);
        pf_set_text_color(dc, 0x000000);
        pf_set_bk_color(dc, 0xffffff);
        pf_text_out(dc, 15, 5, "棋譜再現");
        pf_end_paint(w, dc);
        return 0;
    }
    default:
        return pf_def_window_proc(w, msg, wParam, lParam);
    }
}

PParam Child2Proc(PWnd w, int msg, PParam wParam, PParam lParam) {
    switch (msg) {
    case PM_CREATE:
        pf_create_button(w, IDB_TEISI, "ストップ", 50, 15, 80, 25);
        return 0;
    case PM_COMMAND:
        if ((wParam & 0xffff) == IDB_TEISI) com_teisi();
        return pf_def_window_proc(w, msg, wParam, lParam);
    default:
        return pf_def_window_proc(w, msg, wParam, lParam);
    }
}

PParam Child3Proc(PWnd w, int msg, PParam wParam, PParam lParam) {
    switch (msg) {
    case PM_CREATE:
        pf_create_button(w, IDB_PASS, "パス", 20, 15, 70, 25);
        pf_create_button(w, IDB_MATTA, "まった!!", 100, 15, 70, 25);
        return 0;
    case PM_COMMAND:
        switch (wParam & 0xffff) {
        case IDB_PASS:
            if (!hito_ban()) break;
            hdcMain = pf_get_dc(hWndMain);
            pass_syori();
            pf_release_dc(hWndMain, hdcMain);
            break;
        case IDB_MATTA:
            // Take-back only in a game in play with a human.
            if (gameMode >= 1 && gameMode <= 3) {
                hdcMain = pf_get_dc(hWndMain);
                matta();
                pf_release_dc(hWndMain, hdcMain);
            }
            break;
        default:
            break;
        }
        review_kousin();
        return pf_def_window_proc(w, msg, wParam, lParam);
    default:
        return pf_def_window_proc(w, msg, wParam, lParam);
    }
}
