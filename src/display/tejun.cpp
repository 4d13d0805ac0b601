// Move numbers on the stones.
#include "display/display.h"
#include <cstdio>

i32 tejun_F;

namespace {

// Character height of the numbers: three digits fit in a cell.  Struck
// twice for weight, the small digits of 19 lines would run together.
int tejunSize() {
    return banSize == 9 ? 18 : banSize == 13 ? 14 : 11;
}
int tejunWeight() {
    return banSize == 19 ? 400 : 700;
}

} // namespace

void tejunOUT() {
    if (sakiyomi_F != 0) {
        pf_message_box(hWndMain, "tejunOUT sakiyomi_F Error", "Error", PMB_EXCLAMATION);
        pf_exit(-1);
    }
    // The latest move at each point: a point captured and played again
    // shows its newest number.
    static i32 tejun[BAN_DIM][BAN_DIM];
    for (int x = 0; x < BAN_DIM; x++)
        for (int y = 0; y < BAN_DIM; y++) tejun[x][y] = 0;
    const int shown = tesuu < TESUU_MAX ? tesuu : TESUU_MAX;
    for (int t = 1; t <= shown; t++) {
        const KifuRec& r = kifu[t];
        if (r.x >= 1 && r.x <= banSize && r.y >= 1 && r.y <= banSize) tejun[r.x][r.y] = t;
    }
    const PDC dc = pf_get_dc(hWndMain);
    const int size = tejunSize();
    const PFont font = pf_create_font(-size, tejunWeight(), "ＭＳ ゴシック");
    pf_select_font(dc, font);
    pf_set_bk_mode(dc, PBK_TRANSPARENT);
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) {
            const int t = tejun[x][y];
            // A stone of the start position, or one lifted by the judgement.
            if (t == 0 || Ban[x][y].iro == 0 || Ban[x][y].iro != kifu[t].iro) continue;
            // The number is the mark: the stone drawn again without it
            // (the overlay draws its own stones).
            if (t == shown && zihyouziMode == 0) isiBMPput(x, y, Ban[x][y].iro);
            char text[8];
            std::snprintf(text, sizeof text, "%d", t);
            const int w = pf_text_width(dc, text);
            const int left = banLeft + (x - 1) * masuHaba + (masuHaba - w + 1) / 2;
            const int top = banTop + (y - 1) * masuHaba + (masuHaba - size) / 2 - 1;
            pf_set_text_color(dc, t == shown ? TEJUN_SAIGO_IRO : TEJUN_IRO);
            pf_text_out(dc, left, top, text);
        }
    pf_select_font(dc, 0);
    pf_delete_font(font);
    pf_release_dc(hWndMain, dc);
}
