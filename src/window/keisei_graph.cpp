// The lead graph: for every move of the record, white's or black's lead
// after it as the analysis gave it, a bar up (white) or down (black) from
// the axis, with the move on the board marked.  A click in replay mode steps
// the record to the move clicked; in play it shows that move's value.
#include "display/display.h"
#include "game/game.h"
#include "platform/settings.h"
#include "window/desktop.h"
#include "window/window.h"
#include <cstdio>

PWnd hWndKeisei;

namespace {

constexpr uint32_t HAIKEI = 0xf4eedc;   // the window
constexpr uint32_t BAN_IRO = 0xd8b868;  // the plot: the board's wood
constexpr uint32_t JIKU_IRO = 0x5a3a10; // the axis
constexpr uint32_t MEMORI = 0xc4a050;   // lines at half the height
constexpr uint32_t MOJI = 0x202020;

// The move whose value the text above the plot shows, in play: the last one
// clicked, -1 for the move on the board.
int miru = -1;

int te_kazu() {
    return keisei_nagasa() > KEISEI_TE_MIN ? keisei_nagasa() : KEISEI_TE_MIN;
}

int zettai(int v) {
    return v < 0 ? -v : v;
}

// How far a lead of v tenths reaches from the axis, in pixels.
int takasa(i32 v, int haba) {
    const int half = KEISEI_JIKU - KEISEI_TOP;
    return (zettai(v) * half + haba * 5) / (haba * 10);
}

// "白 5目半優勢" as the panel words the lead.
void yuusei(char* buf, int cap, i32 v) {
    std::snprintf(buf, static_cast<size_t>(cap), "%s %d目%s優勢", v > 0 ? "白" : "黒",
                  zettai(v / 10), v % 10 != 0 ? "半" : "");
}

void keisei_paint(PWnd w) {
    // A loaded record, or one continued from, gets its values here.
    keisei_saigen();
    const PDC dc = pf_begin_paint(w);
    const int plotW = KEISEI_RIGHT - KEISEI_LEFT;
    const int haba = keisei_haba();
    pf_fill_rect(dc, 0, 0, KEISEI_W, KEISEI_H, HAIKEI);
    pf_fill_rect(dc, KEISEI_LEFT, KEISEI_TOP, plotW, KEISEI_BOTTOM - KEISEI_TOP, BAN_IRO);
    const int half = KEISEI_JIKU - KEISEI_TOP;
    pf_fill_rect(dc, KEISEI_LEFT, KEISEI_JIKU - half / 2, plotW, 1, MEMORI);
    pf_fill_rect(dc, KEISEI_LEFT, KEISEI_JIKU + half / 2, plotW, 1, MEMORI);
    const int len = keisei_nagasa();
    for (int t = 0; t <= len; t++) {
        if (!keisei_aru(t)) continue;
        const i32 v = keisei_hyouka(t);
        const int h = takasa(v, haba);
        const int x0 = keisei_retu(t), x1 = keisei_retu(t + 1);
        const int bw = x1 - x0 > 2 ? x1 - x0 - 1 : x1 - x0; // a gap between wide bars
        if (v > 0)
            pf_fill_rect(dc, x0, KEISEI_JIKU - h, bw, h, KEISEI_SIRO);
        else
            pf_fill_rect(dc, x0, KEISEI_JIKU + 1, bw, h, KEISEI_KURO);
    }
    pf_fill_rect(dc, KEISEI_LEFT, KEISEI_JIKU, plotW, 1, JIKU_IRO);
    // The move on the board: a line through the plot at its column.
    if (tesuu >= 0 && tesuu <= len) {
        const int x0 = keisei_retu(tesuu), x1 = keisei_retu(tesuu + 1);
        pf_fill_rect(dc, x0 + (x1 - x0 - 1) / 2, KEISEI_TOP, x1 - x0 > 3 ? 2 : 1,
                     KEISEI_BOTTOM - KEISEI_TOP, KEISEI_IMA);
    }

    const PFont font = pf_create_font(-12, 400, "ＭＳ ゴシック");
    pf_select_font(dc, font);
    pf_set_bk_mode(dc, PBK_TRANSPARENT);
    pf_set_text_color(dc, MOJI);
    char buf[64];
    std::snprintf(buf, sizeof buf, "白%d", haba);
    pf_text_out(dc, 4, KEISEI_TOP, buf);
    pf_text_out(dc, 4, KEISEI_JIKU - 6, "0");
    std::snprintf(buf, sizeof buf, "黒%d", haba);
    pf_text_out(dc, 4, KEISEI_BOTTOM - 12, buf);
    // Move numbers along the axis, at a step that leaves room for them.
    const int n = te_kazu();
    const int step = n <= 50 ? 10 : n <= 250 ? 50 : 100;
    for (int t = 0; t <= n; t += step) {
        std::snprintf(buf, sizeof buf, "%d", t);
        const int x = keisei_retu(t) + (keisei_retu(t + 1) - keisei_retu(t)) / 2;
        pf_text_out(dc, x - pf_text_width(dc, buf) / 2, KEISEI_BOTTOM + 4, buf);
    }
    // The value of the move on the board, or in play of the move clicked.
    const int te = gameMode != 50 && miru >= 0 && miru <= len ? miru : tesuu;
    if (keisei_aru(te)) {
        char lead[32];
        yuusei(lead, sizeof lead, keisei_hyouka(te));
        std::snprintf(buf, sizeof buf, "%d手目  %s", te, lead);
    } else {
        std::snprintf(buf, sizeof buf, "%d手目", te);
    }
    pf_text_out(dc, KEISEI_LEFT, 5, buf);
    pf_select_font(dc, 0);
    pf_delete_font(font);
    pf_end_paint(w, dc);
}

void kiroku_hyouzi(int show) {
    if (!remembering()) return;
    pf_settings_set_int("review/graph", show);
    pf_settings_sync();
}

} // namespace

int keisei_haba() {
    int m = 0;
    for (int t = 0; t <= keisei_nagasa(); t++)
        if (keisei_aru(t)) {
            const int v = zettai(keisei_hyouka(t));
            if (v > m) m = v;
        }
    // Whole points, up to the next ten.
    const int p = (m + 9) / 10;
    const int haba = (p + 9) / 10 * 10;
    return haba < 10 ? 10 : haba;
}

int keisei_retu(int t) {
    return KEISEI_LEFT + t * (KEISEI_RIGHT - KEISEI_LEFT) / (te_kazu() + 1);
}

int keisei_te_at(int x) {
    if (x < KEISEI_LEFT || x >= KEISEI_RIGHT) return -1;
    const int t = (x - KEISEI_LEFT) * (te_kazu() + 1) / (KEISEI_RIGHT - KEISEI_LEFT);
    // The column's edges are rounded down: the move is the last whose column starts by x.
    int te = t;
    while (te > 0 && keisei_retu(te) > x) te--;
    while (keisei_retu(te + 1) <= x) te++;
    return te <= keisei_nagasa() ? te : -1;
}

void keisei_graph_hyouzi(int show) {
    if (!show) {
        if (hWndKeisei) pf_show_window(hWndKeisei, 0);
        kiroku_hyouzi(0);
        return;
    }
    if (!hWndKeisei) {
        pf_register_class("keisei", KeiseiProc, IDI_IGO, PBRUSH_WHITE, nullptr);
        hWndKeisei =
            pf_create_window("keisei", "形勢グラフ", PWS_CAPTION | PWS_SYSMENU | PWS_THICKFRAME, 0,
                             0, KEISEI_W, KEISEI_H, hWndMain);
        if (!hWndKeisei) return;
        // Below the main window, on the desktop.
        PRect m, g, d;
        pf_get_window_rect(hWndMain, &m);
        pf_get_window_rect(hWndKeisei, &g);
        pf_get_desktop_rect(&d);
        int x = m.left, y = m.bottom + 4;
        if (y + (g.bottom - g.top) > d.bottom) y = d.bottom - (g.bottom - g.top);
        if (x + (g.right - g.left) > d.right) x = d.right - (g.right - g.left);
        pf_move_window(hWndKeisei, x < d.left ? d.left : x, y < d.top ? d.top : y);
    }
    miru = -1;
    pf_show_window(hWndKeisei, 1);
    pf_invalidate(hWndKeisei, 0);
    kiroku_hyouzi(1);
}

void keisei_graph_kousin() {
    miru = -1;
    if (hWndKeisei && pf_is_visible(hWndKeisei)) pf_invalidate(hWndKeisei, 0);
}

PParam KeiseiProc(PWnd w, int msg, PParam wParam, PParam lParam) {
    switch (msg) {
    case PM_PAINT:
        keisei_paint(w);
        return 0;
    case PM_LBUTTONDOWN: {
        const int te = keisei_te_at(static_cast<int>(lParam & 0xffff));
        if (te < 0) return 0;
        if (gameMode == 50) {
            kifuJump(te);
            review_kousin();
        } else {
            miru = te;
        }
        pf_invalidate(w, 0);
        return 0;
    }
    case PM_CLOSE:
        keisei_graph_hyouzi(0);
        return 0;
    case PM_DESTROY:
        if (w == hWndKeisei) hWndKeisei = 0;
        return 0;
    default:
        return pf_def_window_proc(w, msg, wParam, lParam);
    }
}
