// Reviewing a game: the move numbers on the board and the lead graph kept
// up to date.
#include "display/display.h"
#include "game/game.h"
#include "window/window.h"
#include <cstdint>
#include <cstdio>

namespace {

// What the move numbers and the graph show: the board, the move shown and
// the record's length.
uint64_t kyokumen_kagi() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(static_cast<uint64_t>(banSize));
    mix(static_cast<uint64_t>(tesuu));
    mix(static_cast<uint64_t>(kifuLen));
    mix(static_cast<uint64_t>(komi));
    mix(static_cast<uint64_t>(gameMode));
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) mix(static_cast<uint64_t>(Ban[x][y].iro));
    return h;
}

int jumpTe;

// The move number typed: ASCII or full-width digits, blanks around them;
// -1 when it is no number.
int tesuu_yomu(const char* s) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    auto blank = [&p]() {
        if (*p == ' ' || *p == '\t') return 1;
        if (p[0] == 0xe3 && p[1] == 0x80 && p[2] == 0x80) return 3; // "　"
        return 0;
    };
    for (int n; (n = blank()) != 0;) p += n;
    long v = 0;
    int digits = 0;
    for (;;) {
        int d = -1, n = 1;
        if (*p >= '0' && *p <= '9') d = *p - '0';
        if (p[0] == 0xef && p[1] == 0xbc && p[2] >= 0x90 && p[2] <= 0x99) d = p[2] - 0x90, n = 3;
        if (d < 0) break;
        if (v < 100000) v = v * 10 + d;
        digits++;
        p += n;
    }
    for (int n; (n = blank()) != 0;) p += n;
    return digits > 0 && *p == 0 ? static_cast<int>(v) : -1;
}

} // namespace

const PDlgItem jumpItems[] = {
    {IDC_JUMP_SETUMEI, PCTL_STATIC, 0, 10, 8, 130, 10, "手数"},
    {IDC_JUMP_TESUU, PCTL_EDIT, PDS_BORDER | PDS_AUTOHSCROLL, 10, 21, 60, 14, nullptr},
    {1, PCTL_DEFPUSHBUTTON, 0, 20, 42, 50, 14, "OK"},
    {2, PCTL_PUSHBUTTON, 0, 80, 42, 50, 14, "ｷｬﾝｾﾙ"},
};
const PDlgTemplate jumpDialog = {IDD_JUMP, "手数を指定", "ＭＳ Ｐゴシック", 9,
                                 150,      62,           jumpItems,         4};

PParam JUMPDlgProc(PWnd dlg, int msg, PParam wParam, PParam) {
    char buf[64];
    switch (msg) {
    case PM_INITDIALOG:
        CenterWindow(dlg);
        std::snprintf(buf, sizeof buf, "手数 (0 - %d)", kifuLen);
        pf_set_text(pf_dlg_item(dlg, IDC_JUMP_SETUMEI), buf);
        std::snprintf(buf, sizeof buf, "%d", tesuu);
        pf_set_text(pf_dlg_item(dlg, IDC_JUMP_TESUU), buf);
        return 1;
    case PM_COMMAND:
        if (command_id(wParam) == 1) {
            pf_get_text(pf_dlg_item(dlg, IDC_JUMP_TESUU), buf, sizeof buf);
            const int te = tesuu_yomu(buf);
            if (te < 0 || te > kifuLen) {
                // The dialog stays for another number.
                std::snprintf(buf, sizeof buf, "手数は 0 から %d までの数で指定して下さい。",
                              kifuLen);
                pf_message_box(dlg, buf, "メッセージ", PMB_INFORMATION);
                return 1;
            }
            jumpTe = te;
            pf_end_dialog(dlg, 1);
        } else if (command_id(wParam) == 2) {
            pf_end_dialog(dlg, 2);
        }
        return 1;
    default:
        return 0;
    }
}

void kifuJumpDlg() {
    if (gameMode != 50) {
        pf_message_box(hWndMain, "先に棋譜ファイルを読み込んで下さい。", "OK", PMB_INFORMATION);
        return;
    }
    const int r = pf_dialog_box(&jumpDialog, hWndMain, JUMPDlgProc);
    if (r == -1) {
        pf_message_box(hWndMain, "Dialog Box(JUMP) Error", "Error", PMB_WARNING);
        return;
    }
    // The record may have changed under the dialog (a tick, a dropped file).
    if (r == 1 && gameMode == 50 && jumpTe <= kifuLen) kifuJump(jumpTe);
}

void review_kousin() {
    static uint64_t mae = 0;
    const uint64_t kagi = kyokumen_kagi();
    if (kagi == mae) return;
    mae = kagi;
    // Stones drawn again without their numbers get them back; nothing else
    // is repainted, so the judgement's result stays on the panel.
    if (tejun_F == 1 && hWndMain && sakiyomi_F == 0) tejunOUT();
    keisei_graph_kousin();
    komento_kousin();
}
