// The status panel.
#include "display/display.h"
#include "platform/desktop.h"
#include "platform/sjis.h"
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <cstdlib>

namespace {

const char* const PANEL_FACE = "ＭＳ 明朝";
constexpr uint32_t GREEN = 0x008000, RED_NAME = 0xfa0000, DARK_GREY = 0x404040, BLACK = 0x000000,
                   WHITE = 0xffffff, YELLOW = 0xffff00, RED = 0xff0000;

constexpr int PANEL_RIGHT = 200, NAME_HEIGHT = 19, SHADOW = 2;

// Names are Shift-JIS in memory; an empty name draws nothing.
void nameOut(PDC dc, PFont font, int x, int y, const char* utf8) {
    if (!utf8[0]) return;
    pf_select_font(dc, font);
    pf_text_out(dc, x, y, utf8);
}

// The names' font, or a smaller size of it for a name that would run out of
// the panel with its shadow (a name of 20 bytes may be wider than the panel).
PFont nameFont(PDC dc, PFont a, int x, const char* utf8) {
    pf_select_font(dc, a);
    if (x + SHADOW + pf_text_width(dc, utf8) <= PANEL_RIGHT) return a;
    for (int h = NAME_HEIGHT - 1;; h--) {
        const PFont f = pf_create_font(h, 700, PANEL_FACE);
        pf_select_font(dc, f);
        if (h <= 8 || x + SHADOW + pf_text_width(dc, utf8) <= PANEL_RIGHT) return f;
        pf_delete_font(f);
    }
}

// What the panel and the board tell, for a screen reader: the board, the
// move, the side to move, the last move, the captures and, after a
// judgement, the result.
void readOut(int c, const char* kuro, const char* siro) {
    char text[512];
    int n = std::snprintf(text, sizeof text, "碁盤 %d路盤 黒 %s 白 %s %d手目 %s", banSize, kuro,
                          siro, tesuu,
                          gameMode == 50 ? "棋譜再生"
                          : c == 1       ? "黒の番です"
                          : c == 2       ? "白の番です"
                                         : "");
    auto add = [&](const char* fmt, auto... args) {
        if (n >= 0 && n < static_cast<int>(sizeof text))
            n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), fmt, args...);
    };
    if (tesuu > 0 && kifuPtr) {
        const char* side = kifuPtr->iro == 1 ? "黒" : "白";
        if (kifuPtr->x == 0 && kifuPtr->y == 0)
            add(" 最後の手 %s パス", side);
        else
            add(" 最後の手 %s %d - %d", side, kifuPtr->x, kifuPtr->y);
    }
    add(" アゲハマ 白石 %d 黒石 %d", agehama[1], agehama[2]);
    if (hantei_F != 0)
        add(" 判定 %s %d目%s勝ち", hyouka > 0 ? "白" : "黒", std::abs(hyouka / 10),
            hyouka % 10 == 0 ? "" : "半");
    pf_set_accessible_text(hWndMain, text, nullptr);
}

} // namespace

int kekka_moji(const char* re, char* out, size_t cap) {
    auto is = [](const char* s, const char* a, const char* b) {
        return strcasecmp(s, a) == 0 || strcasecmp(s, b) == 0;
    };
    if (is(re, "0", "Draw") || strcasecmp(re, "Jigo") == 0) {
        std::snprintf(out, cap, "持碁    ");
        return 1;
    }
    if (strcasecmp(re, "Void") == 0) {
        std::snprintf(out, cap, "無勝負    ");
        return 1;
    }
    const char c = re[0];
    if ((c != 'B' && c != 'W' && c != 'b' && c != 'w') || re[1] != '+') return 0;
    const char* side = c == 'B' || c == 'b' ? "黒" : "白";
    const char* how = re + 2;
    if (is(how, "R", "Resign"))
        std::snprintf(out, cap, "%s 中押し勝ち    ", side);
    else if (is(how, "T", "Time"))
        std::snprintf(out, cap, "%s 時間切れ勝ち    ", side);
    else if (is(how, "F", "Forfeit"))
        std::snprintf(out, cap, "%s 反則勝ち    ", side);
    else if (*how == 0)
        std::snprintf(out, cap, "%s 勝ち    ", side);
    else {
        // A margin: whole points, 半 for a fraction.
        int whole = 0, digits = 0;
        const char* p = how;
        for (; *p >= '0' && *p <= '9' && digits < 4; p++, digits++) whole = whole * 10 + *p - '0';
        bool frac = false;
        if (*p == '.')
            for (p++; *p >= '0' && *p <= '9'; p++) frac |= *p != '0';
        if (digits == 0 || *p != 0) return 0;
        std::snprintf(out, cap, "%s %d目%s勝ち    ", side, whole, frac ? "半" : "");
    }
    return 1;
}

void textout(int c) {
    if (hyouzi_F == 0) return;
    if (sakiyomi_F != 0) {
        pf_message_box(hWndMain, "textout sakiyomi_F Error", "Error", PMB_EXCLAMATION);
        pf_exit(-1);
    }
    const PDC dc = pf_get_dc(hWndMain);
    pf_set_bk_color(dc, GREEN);
    PFont font = pf_create_font(NAME_HEIGHT, 700, PANEL_FACE);
    pf_select_font(dc, font);
    pf_set_bk_mode(dc, PBK_TRANSPARENT);

    // A name from an SGF record is drawn whole, as the file has it.
    char kuro[NAME_UTF8_MAX], siro[NAME_UTF8_MAX];
    name_utf8(1, kuro, sizeof kuro);
    name_utf8(2, siro, sizeof siro);
    const PFont kuroFont = nameFont(dc, font, 50, kuro), siroFont = nameFont(dc, font, 50, siro);
    pf_set_text_color(dc, BLACK);
    nameOut(dc, kuroFont, 52, 83, kuro);
    nameOut(dc, siroFont, 52, 112, siro);
    pf_set_text_color(dc, c == 1 ? RED_NAME : DARK_GREY);
    nameOut(dc, kuroFont, 50, 81, kuro);
    pf_set_text_color(dc, c == 2 ? RED_NAME : DARK_GREY);
    nameOut(dc, siroFont, 50, 110, siro);

    pf_select_font(dc, font);
    if (kuroFont != font) pf_delete_font(kuroFont);
    if (siroFont != font) pf_delete_font(siroFont);
    pf_delete_font(font);
    font = pf_create_font(16, 500, PANEL_FACE);
    pf_select_font(dc, font);
    pf_set_bk_mode(dc, PBK_OPAQUE);
    pf_set_text_color(dc, WHITE);

    char buf[128];
    std::snprintf(buf, sizeof buf, "%d手目   ", tesuu);
    pf_text_out(dc, 20, 160, buf);
    if (hantei_F == 0) {
        std::snprintf(buf, sizeof buf, c == 1 ? " 黒 %d - %d  " : " 白 %d - %d  ", kifuPtr->x,
                      kifuPtr->y);
        pf_text_out(dc, 90, 160, buf);
    }
    std::snprintf(buf, sizeof buf, "黒地 %3d    白地 %3d", ziKazu[1] - agehama[2] - siniKazu[1],
                  ziKazu[2] - agehama[1] - siniKazu[2]);
    pf_text_out(dc, 20, 190, buf);

    // The lead in whole points, with 半 for the half point of the komi; a
    // loaded record at its last move, or a game resigned, shows its result.
    const char* side = hyouka > 0 ? "白" : "黒";
    const char* half = hyouka % 10 == 0 ? "" : "半";
    const bool result = hantei_F == 0 && kekka_aru() &&
                        (gameMode == 50 || std::strstr(kifuKekka, "+R") != nullptr) &&
                        kekka_moji(kifuKekka, buf, sizeof buf);
    pf_set_text_color(dc, hantei_F == 0 && !result ? YELLOW : RED);
    if (!result)
        std::snprintf(buf, sizeof buf, hantei_F == 0 ? "%s %d目%s優勢    " : "%s %d目%s勝ち    ",
                      side, std::abs(hyouka / 10), half);
    pf_text_out(dc, 30, 215, buf);

    pf_set_text_color(dc, WHITE);
    pf_text_out(dc, 30, 240, gameMode == 50 ? "棋譜再生" : c == 1 ? "黒の番です" : "白の番です");
    pf_text_out(dc, 32, 280, "ｼﾛｲｼ");
    pf_text_out(dc, 135, 280, "ｸﾛｲｼ");
    pf_text_out(dc, 80, 290, "ｱｹﾞﾊﾏ");

    pf_delete_font(font);
    font = pf_create_font(20, 500, PANEL_FACE);
    pf_select_font(dc, font);
    pf_set_text_color(dc, BLACK);
    pf_set_bk_color(dc, WHITE);
    std::snprintf(buf, sizeof buf, "%3d", agehama[1]);
    pf_text_out(dc, 35, 307, buf);
    pf_set_text_color(dc, WHITE);
    pf_set_bk_color(dc, BLACK);
    std::snprintf(buf, sizeof buf, "%3d", agehama[2]);
    pf_text_out(dc, 135, 307, buf);

    pf_delete_font(font);
    pf_release_dc(hWndMain, dc);
    readOut(c, kuro, siro);
}
