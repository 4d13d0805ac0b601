// The record's game information and comments in the window: the
// "対局情報" dialog and the comment window that follows the move shown.
#include "display/display.h"
#include "game/game.h"
#include "platform/desktop.h"
#include "platform/sjis.h"
#include "records/jouhou.h"
#include "window/window.h"
#include <cstring>
#include <string>

// The comment window and the text view inside it. Both are 0 until the first comment has to be
// shown, and again after the window is destroyed.
PWnd hWndKomento, hWndKomentoRan;

namespace {

constexpr int EDIT_STYLE = PDS_BORDER | PDS_AUTOHSCROLL;
const PDlgItem jouhouItems[] = {
    {-1, PCTL_STATIC, 0, 7, 10, 40, 9, "黒"},
    {IDC_JOUHOU_KURO, PCTL_EDIT, EDIT_STYLE, 50, 7, 170, 14, nullptr},
    {-1, PCTL_STATIC, 0, 7, 28, 40, 9, "白"},
    {IDC_JOUHOU_SIRO, PCTL_EDIT, EDIT_STYLE, 50, 25, 170, 14, nullptr},
    {-1, PCTL_STATIC, 0, 7, 46, 40, 9, "日付"},
    {IDC_JOUHOU_DT, PCTL_EDIT, EDIT_STYLE, 50, 43, 170, 14, nullptr},
    {-1, PCTL_STATIC, 0, 7, 64, 40, 9, "棋戦"},
    {IDC_JOUHOU_EV, PCTL_EDIT, EDIT_STYLE, 50, 61, 170, 14, nullptr},
    {-1, PCTL_STATIC, 0, 7, 82, 40, 9, "結果"},
    {IDC_JOUHOU_RE, PCTL_EDIT, EDIT_STYLE, 50, 79, 170, 14, nullptr},
    {1, PCTL_DEFPUSHBUTTON, 0, 114, 102, 50, 14, "OK"},
    {2, PCTL_PUSHBUTTON, 0, 170, 102, 50, 14, "ｷｬﾝｾﾙ"},
};

std::string item_text(PWnd dlg, int id) {
    // The static buffer is used again by each call; the returned string is a copy, so earlier
    // results stay intact.
    static char buf[JOUHOU_BYTES];
    buf[0] = 0;
    if (PWnd e = pf_dlg_item(dlg, id)) pf_get_text(e, buf, sizeof buf);
    return buf;
}

// A name as typed: kept whole, its Shift-JIS form for the panel and .kf1.
// An unchanged name keeps the form it had.
void name_take(int c, const std::string& typed) {
    // c is 1 for black, and another value means white. The typed text is compared with what
    // name_utf8 gives, which is also what the dialog put into the box.
    char now[NAME_UTF8_MAX];
    name_utf8(c, now, sizeof now);
    if (typed == now) return;
    char* full = c == 1 ? kuro_name_utf8 : siro_name_utf8;
    // The full name is stored first and the Shift-JIS form made from it, limited to 20 bytes, so a
    // long name may be shorter there than in the dialog.
    utf8_copy(typed.c_str(), full, NAME_UTF8_MAX);
    utf8_to_sjis(full, c == 1 ? kuro_name : siro_name, 20);
}

constexpr int KOMENTO_W = 300, KOMENTO_H = 440;

// True when the record in replay has a comment anywhere.
bool komento_aru() {
    // Mode 50 is the replay of a record. The loop below runs from 0 to kifuLen inclusive, so a
    // record of 3 moves has four places for a comment, the first before any move.
    if (gameMode != 50) return false;
    for (int n = 0; n <= kifuLen; n++)
        if (komento(n)[0]) return true;
    return false;
}

} // namespace

const PDlgTemplate jouhouDialog = {IDD_TAIKYOKU_JOUHOU,
                                   "対局情報",
                                   "ＭＳ Ｐゴシック",
                                   9,
                                   228,
                                   124,
                                   jouhouItems,
                                   static_cast<int>(std::size(jouhouItems))};

// Ends with 1 after OK has stored all six fields, and with 2 after a cancel, which stores none of
// them.
PParam JOUHOUDlgProc(PWnd dlg, int msg, PParam wParam, PParam) {
    switch (msg) {
    case PM_INITDIALOG: {
        CenterWindow(dlg);
        // One buffer serves both names, so each is put into its box before the next is fetched.
        char name[NAME_UTF8_MAX];
        name_utf8(1, name, sizeof name);
        edit_set(dlg, IDC_JOUHOU_KURO, name);
        name_utf8(2, name, sizeof name);
        edit_set(dlg, IDC_JOUHOU_SIRO, name);
        edit_set(dlg, IDC_JOUHOU_DT, jouhou("DT"));
        edit_set(dlg, IDC_JOUHOU_EV, jouhou("EV"));
        // A result holds for the record it was given for.
        edit_set(dlg, IDC_JOUHOU_RE, kifuKekka_tesuu == kifuLen ? kifuKekka : "");
        return 1;
    }
    case PM_COMMAND:
        if (command_id(wParam) == 1) {
            name_take(1, item_text(dlg, IDC_JOUHOU_KURO));
            name_take(2, item_text(dlg, IDC_JOUHOU_SIRO));
            jouhou_set("DT", item_text(dlg, IDC_JOUHOU_DT).c_str());
            jouhou_set("EV", item_text(dlg, IDC_JOUHOU_EV).c_str());
            utf8_copy(item_text(dlg, IDC_JOUHOU_RE).c_str(), kifuKekka, sizeof kifuKekka);
            // Stamps the result with the length of the record. Given at 120 moves it is shown
            // again at 120, but after one more move the box opens empty.
            kifuKekka_tesuu = kifuLen;
            pf_end_dialog(dlg, 1);
        } else if (command_id(wParam) == 2) {
            pf_end_dialog(dlg, 2);
        }
        return 1;
    default:
        return 0;
    }
}

void taikyoku_jouhou_dlg() {
    const int r = pf_dialog_box(&jouhouDialog, hWndMain, JOUHOUDlgProc);
    if (r == -1) pf_message_box(hWndMain, "対局情報を開けません。", "メッセージ", PMB_WARNING);
    // The panel shows the names.
    if (r == 1) pf_invalidate(hWndMain, 1);
}

// Brings the comment window in line with the move shown. Without a comment anywhere in the record
// it is hidden and emptied, not destroyed, so a later record can use it again. A move without a
// comment keeps the window open with empty text.
void komento_kousin() {
    if (!komento_aru()) {
        if (hWndKomento) {
            pf_show_window(hWndKomento, 0);
            pf_set_text(hWndKomentoRan, "");
        }
        return;
    }
    if (!hWndKomento) {
        pf_register_class("komento", KomentoProc, IDI_IGO, PBRUSH_WHITE, nullptr);
        // KomentoProc gets PM_CREATE during this call and makes the text view there, so
        // hWndKomentoRan is ready when the text is set below.
        hWndKomento = pf_create_window("komento", "コメント", PWS_CAPTION | PWS_THICKFRAME, 0, 0,
                                       KOMENTO_W, KOMENTO_H, hWndMain);
        if (!hWndKomento) return;
        // To the right of the main window, on the desktop.
        PRect m, k, d;
        pf_get_window_rect(hWndMain, &m);
        pf_get_window_rect(hWndKomento, &k);
        pf_get_desktop_rect(&d);
        // With the main window's right edge at 1000 and a comment window 300 wide, x is 1004. On a
        // desktop ending at 1200 that would reach 1304, so x becomes 900. The move below also
        // keeps the left and top edges on the desktop.
        int x = m.right + 4, y = m.top;
        if (x + (k.right - k.left) > d.right) x = d.right - (k.right - k.left);
        pf_move_window(hWndKomento, x < d.left ? d.left : x, y < d.top ? d.top : y);
    }
    pf_set_text(hWndKomentoRan, komento(tesuu));
    // Shown only when hidden, so stepping through the moves just changes the text.
    if (!pf_is_visible(hWndKomento)) pf_show_window(hWndKomento, 1);
}

PParam KomentoProc(PWnd w, int msg, PParam wParam, PParam lParam) {
    switch (msg) {
    case PM_CREATE: {
        // The whole client area: the comment, scrolled when it is long.
        const PFont font = pf_create_font(14, 400, "ＭＳ ゴシック");
        hWndKomentoRan = pf_create_text_view(w, 0, 0, KOMENTO_W, KOMENTO_H, font);
        pf_delete_font(font);
        pf_set_accessible_text(hWndKomentoRan, "コメント", nullptr);
        return 0;
    }
    case PM_DESTROY:
        // Both handles go back to 0 together, so that komento_kousin makes a new window instead of
        // using a destroyed one.
        if (w == hWndKomento) hWndKomento = hWndKomentoRan = 0;
        return 0;
    default:
        return pf_def_window_proc(w, msg, wParam, lParam);
    }
}
