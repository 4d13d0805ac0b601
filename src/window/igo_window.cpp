// Entry point, window class, the main window and its procedure.
#include "play/move.h"
#include "display/display.h"
#include "game/engine_list.h"
#include "game/game.h"
#include "game/gtp_player.h"
#include "records/records.h"
#include "platform/settings.h"
#include "platform/desktop.h"
#include "window/desktop.h"
#include "window/window.h"
#include <cstdio>
#include <cstring>

int hInst;
PWnd hWndChild, hWndChild2, hWndChild3;
const char* startFile;
int startCheck;

int WinMain(int instance) {
    if (!RegisterIgoClass(instance, WndProc, "igo", 0)) return 0;
    if (!CreateMainWindow(instance, "igo")) return 0;
    if (startFile) openNamedFile(startFile);
    if (startCheck) {
        pf_update_window(hWndMain);
        std::printf("banSize=%d tesuu=%d kifuLen=%d gameMode=%d\n", banSize, tesuu, kifuLen,
                    gameMode);
        std::fflush(stdout);
        return 0;
    }
    return pf_message_loop();
}

int RegisterIgoClass(int, PWndProc proc, const char* className, int child) {
    return pf_register_class(className, proc, IDI_IGO, child ? PBRUSH_WHITE : PBRUSH_BLACK,
                             igoMenu);
}

int CreateMainWindow(int instance, const char* className) {
    char title[100];
    LoadIgoString(IDS_TITLE, title, sizeof title);
    hInst = instance;
    hWndMain = pf_create_window(className, title,
                                PWS_CAPTION | PWS_SYSMENU | PWS_THICKFRAME | PWS_MINIMIZEBOX, 0, 0,
                                640, 480, 0);
    if (!hWndMain) return 0;
    CenterWindow(hWndMain);
    desktop_start();
    pf_show_window(hWndMain, 1);
    pf_update_window(hWndMain);
    // The lead graph opens again if it was open when the program last
    // ended; the window remembers it only when the settings live in a file.
    if (remembering() && pf_settings_get_int("review/graph", 0) == 1) keisei_graph_hyouzi(1);
    return 1;
}

void CenterWindow(PWnd w) {
    PRect d, r;
    pf_get_desktop_rect(&d);
    pf_get_window_rect(w, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    pf_move_window(w, (d.right - width) / 2, (d.bottom - height) / 2);
}

namespace {

void redraw(PWnd w, int show) {
    pf_show_window(w, show);
    pf_update_window(w);
}

// After a game is started: the stop control for two computers, else pass
// and take-back.
void control_windows_show() {
    redraw(hWndChild, 0);
    redraw(hWndChild2, 0);
    redraw(hWndChild3, 0);
    redraw(gameMode == 4 ? hWndChild2 : hWndChild3, 1);
}

void create_control_windows(PWnd parent) {
    struct ChildWindow {
        const char* cls;
        PWndProc proc;
        const char* text;
        PWnd* handle;
    };
    const ChildWindow childWindows[] = {
        {"child", ChildProc, "棋譜再現", &hWndChild},
        {"child2", Child2Proc, "ストップ", &hWndChild2},
        {"child3", Child3Proc, "ぱす・まった", &hWndChild3},
    };
    for (const ChildWindow& s : childWindows) {
        RegisterIgoClass(hInst, s.proc, s.cls, 1);
        *s.handle =
            pf_create_window(s.cls, s.text, PWS_CHILD | PWS_DLGFRAME, 10, 360, 191, 60, parent);
        redraw(*s.handle, 0);
    }
}

// The game is now the one in that file: on the recent list, nothing to lose.
void file_settled(const char* path) {
    recent_add(path);
    record_settled();
}

// A record has been loaded: the replay control in place of the other two.
void kifu_loaded() {
    redraw(hWndChild2, 0);
    redraw(hWndChild3, 0);
    redraw(hWndChild, 1);
}

// Set once 終了 has asked about unsaved moves, so that closing does not ask again.
bool closeAsked = false;

void command(int id) {
    switch (id) {
    case IDM_SINKI:
        if (!nothing_lost()) break;
        if (pf_dialog_box(&sinkiDialog, hWndMain, SINKIDlgProc) == 1) {
            choices_save();
            taikyoku_kaisi(0);
            record_settled();
            control_windows_show();
        }
        break;
    case IDM_KEIZOKU: {
        const int r = pf_dialog_box(&keizokuDialog, hWndMain, KEIZOKUDlgProc);
        if (r == -1) {
            pf_message_box(hWndMain, "Dialog Box(KEIZOKU) Error", "Error", PMB_WARNING);
            pf_exit(-1);
        }
        if (r == 1) {
            taikyoku_kaisi(1);
            pf_invalidate(hWndMain, 1);
            control_windows_show();
        }
        break;
    }
    case IDM_HANTEI:
        nyuuryoku_F = 0;
        gameMode = 0;
        saisei_F = 0;
        hdcMain = pf_get_dc(hWndMain);
        syuukyoku_hantei();
        seiti_F = 1; // the players may now correct the dead stones
        pf_release_dc(hWndMain, hdcMain);
        break;
    case IDM_TOURYOU:
        touryou_menu();
        break;
    case IDM_ENGINE_SINI:
        engine_sini_hantei();
        break;
    case IDM_EXIT:
        if (!nothing_lost()) break;
        closeAsked = true;
        pf_release_dc(hWndMain, hdcMain);
        pf_kill_timer(hWndMain, 1);
        pf_send_message(hWndMain, PM_CLOSE, 0, 0);
        break;
    case IDM_KIF_SAVE:
        if (kifuHozon(hWndMain)) file_settled(fileName);
        break;
    case IDM_BAN_SAVE:
        if (banHozon(hWndMain)) recent_add(fileName);
        break;
    case IDM_KIF_LOAD:
        if (!nothing_lost()) break;
        if (kifuYomikomi(hWndMain)) {
            kifu_loaded();
            file_settled(fileName);
        }
        break;
    case IDM_BAN_LOAD:
        if (!nothing_lost()) break;
        if (banYomikomi(hWndMain)) file_settled(fileName);
        break;
    case IDM_SYOTE:
        kifuSyote();
        break;
    case IDM_SAIGO:
        kifuSaigo();
        break;
    case IDM_SUSUMU:
        kifuItte(1);
        break;
    case IDM_MODORU:
        kifuItte(0);
        break;
    case IDM_KURO_HAITI:
        hensyu_kaisi(1);
        break;
    case IDM_SIRO_HAITI:
        hensyu_kaisi(2);
        break;
    case IDM_ZENKESI:
        hensyu_zenkesi();
        break;
    case IDM_ZI_ON:
        zihyouziMode = 11;
        ZIPUT();
        zihyouziMode = 1;
        pf_invalidate(hWndMain, 1);
        switches_save();
        break;
    case IDM_ZI_OFF:
        zihyouziMode = 0;
        pf_invalidate(hWndMain, 1);
        switches_save();
        break;
    case IDM_ZAHYOU_ON:
        zahyou_F = 1;
        pf_invalidate(hWndMain, 1);
        switches_save();
        break;
    case IDM_ZAHYOU_OFF:
        zahyou_F = 0;
        pf_invalidate(hWndMain, 1);
        switches_save();
        break;
    case IDM_TEJUN_ON:
        tejun_F = 1;
        tejunOUT();
        switches_save();
        break;
    case IDM_TEJUN_OFF:
        tejun_F = 0;
        pf_invalidate(hWndMain, 1);
        switches_save();
        break;
    case IDM_TAIKYOKU_AITE:
        if (pf_dialog_box(&aiteDialog, hWndMain, AITEDlgProc) == -1)
            pf_message_box(hWndMain, "対局相手の登録を開けません。", "メッセージ", PMB_WARNING);
        break;
    case IDM_KEISEI:
        keisei_graph_hyouzi(hWndKeisei && pf_is_visible(hWndKeisei) ? 0 : 1);
        break;
    case IDM_JUMP:
        kifuJumpDlg();
        break;
    case IDM_JOUHOU:
        taikyoku_jouhou_dlg();
        break;
    case IDM_ABOUT:
        if (pf_dialog_box(&aboutDialog, hWndMain, ABOUTDlgProc) == -1)
            pf_message_box(hWndMain, "ABOUT DialogBox Error", "メッセージ", PMB_WARNING);
        break;
    case IDB_MATTA: // Ctrl+Z
        matta_key();
        break;
    default:
        recent_command(id);
        break;
    }
}

} // namespace

int openNamedFile(const char* path) {
    static const char* const caption = "メッセージ";
    if (std::strlen(path) >= sizeof fileName) {
        pf_message_box(hWndMain, "ファイルを開けません。\nファイルの場所と名前が長すぎます。",
                       caption, PMB_EXCLAMATION);
        return 0;
    }
    switch (fileKind(path)) {
    case 1:
        std::snprintf(fileName, sizeof fileName, "%s", path);
        if (!banYomikomiFile(hWndMain)) return 0;
        file_settled(path);
        return 1;
    case 2:
    case 3:
        std::snprintf(fileName, sizeof fileName, "%s", path);
        if (!kifuYomikomiFile(hWndMain)) return 0;
        kifu_loaded();
        file_settled(path);
        return 1;
    default:
        pf_message_box(hWndMain,
                       "ファイルを読み込めません。\n"
                       "ファイルの名前が .kf1、.kif、.sgf、.ban のどれでも終わっていません。",
                       caption, PMB_EXCLAMATION);
        return 0;
    }
}

PParam WndProc(PWnd w, int msg, PParam wParam, PParam lParam) {
    switch (msg) {
    case PM_CREATE:
        // The handle is needed by everything below, before the creation returns.
        hWndMain = w;
        create_control_windows(w);
        layout_set();
        ban_reset();
        kuro_name[0] = 0;
        siro_name[0] = 0;
        kuro_name_utf8[0] = siro_name_utf8[0] = 0;
        engine_list_load();
        if (!pf_set_timer(hWndMain, 1, 150))
            pf_message_box(hWndMain, "タイマー失敗！", "失敗", PMB_WARNING);
        // A record or position dropped onto the window opens as its menu
        // command would open it.
        pf_accept_files(hWndMain, 1);
        return 0;
    case PM_CLOSE:
        // Moves not saved are asked about, unless 終了 asked already.
        if (!closeAsked && !nothing_lost()) return 0;
        closeAsked = false;
        return pf_def_window_proc(w, msg, wParam, lParam);
    case PM_DESTROY:
        desktop_end();
        // Engines still running are told to quit and waited for a moment.
        aite_tamesu_owari();
        engine_syuuryou(1000);
        if (hWndKeisei) pf_destroy_window(hWndKeisei);
        if (hWndKomento) pf_destroy_window(hWndKomento);
        pf_release_dc(hWndMain, hdcMain);
        pf_kill_timer(hWndMain, 1);
        pf_post_quit(0);
        return 0;
    case PM_PAINT:
        layout_set();
        hdcMain = pf_begin_paint(w);
        banBMPput();
        if (zahyou_F == 1) zahyouOUT();
        komasubeteput();
        if (zihyouziMode == 1) {
            zihyouziMode = 11;
            ZIPUT();
            zihyouziMode = 1;
        }
        if (tejun_F == 1) tejunOUT();
        textout(teban);
        pf_end_paint(w, hdcMain);
        return 0;
    case PM_TIMER: {
        // An engine that failed hands its colour to the user: the stop
        // control of two computers gives way to pass and take-back.
        const int mode = gameMode;
        tick();
        aite_tamesu_tick();
        review_kousin();
        if (mode == 4 && gameMode >= 1 && gameMode <= 3) control_windows_show();
        return 0;
    }
    case PM_LBUTTONDOWN:
        key_cursor_hide();
        ban_click(static_cast<long>(lParam));
        review_kousin();
        return 0;
    case PM_KEYDOWN:
        desktop_key(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case PM_COMMAND:
        command(static_cast<int>(wParam & 0xffff));
        review_kousin();
        return 0;
    case PM_DROPFILES:
        if (nothing_lost()) openNamedFile(reinterpret_cast<const char*>(lParam));
        review_kousin();
        return 0;
    default:
        return pf_def_window_proc(w, msg, wParam, lParam);
    }
}
