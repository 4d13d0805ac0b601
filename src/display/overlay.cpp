// Territory and coordinate overlays.
#include "display/display.h"
#include <cstdio>

namespace {

bool isPoint(const KifuRec& r) {
    return r.x != 0 && r.y != 0;
}

// What the overlay shows on a stone: 1 dead, 2 seki, 0 plain, 3 value 3-4.
int stoneState(const BanRec& p) {
    if (p.G_rio >= 5) return 1;
    if (p.seki_F == 1) return 2;
    if (p.G_rio <= 2) return 0;
    return 3;
}

} // namespace

void hyouziOUT() {
    if (sakiyomi_F != 0) {
        pf_message_box(hWndMain, "hyouziOUT sakiyomi_F Error", "Error", PMB_EXCLAMATION);
        pf_exit(-1);
    }
    if (zihyouziMode == 1 || zihyouziMode == 11) ZIPUT();
}

void ZIPUT() {
    if (hyouzi_F == 0) return;
    if (sakiyomi_F != 0) {
        pf_message_box(hWndMain, "ZIPUT sakiyomi_F Error", "Error", PMB_EXCLAMATION);
        pf_exit(-1);
    }
    const bool forced = zihyouziMode == 11;
    // The previous move, whose last-move mark has to come off: records
    // 1 .. tesuu - 1 only, passing over one pass.
    int prevX = 0, prevY = 0;
    if (tesuu - 1 >= 1) {
        const KifuRec* r = &kifu[tesuu - 1];
        if (!isPoint(*r)) r = tesuu - 2 >= 1 ? &kifu[tesuu - 2] : nullptr;
        if (r && isPoint(*r)) prevX = r->x, prevY = r->y;
    }
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) {
            BanRec& p = Ban[x][y];
            const int c = p.iro;
            if (c == 0) {
                if (p.zi == 1 || p.zi == 2) {
                    if (forced || p.ziHyouzi != p.zi) {
                        p.ziHyouzi = p.zi;
                        isiBMPput(x, y, p.zi + 21);
                    }
                } else if (p.ziHyouzi != 0) {
                    p.ziHyouzi = 0;
                    akiBMPput(x, y);
                }
                continue;
            }
            const int state = stoneState(p);
            if (forced || p.isiHyouzi != state) {
                p.isiHyouzi = state;
                switch (state) {
                case 1:
                    isiBMPput(x, y, c + 4);
                    break;
                case 2:
                    isiBMPput(x, y, c);
                    isiBMPput(x, y, c + 21);
                    break;
                case 0:
                    isiBMPput(x, y, c);
                    break;
                default:
                    isiBMPput(x, y, c);
                    isiBMPput(x, y, c + 30);
                    break;
                }
                if (x == kifuPtr->x && y == kifuPtr->y) isiBMPput(x, y, c + 25);
            }
            if (x == prevX && y == prevY) {
                static const int picture[4] = {0, 4, 21, 30}; // added to the colour, by state
                isiBMPput(x, y, c + picture[state]);
            }
        }
}

void zahyouOUT() {
    const int d = banSize == 9 ? 3 : banSize == 13 ? 0 : -5;
    // Written on the surface being painted, with its current font.
    const bool own = hdcMain == 0;
    const PDC dc = own ? pf_get_dc(hWndMain) : hdcMain;
    pf_set_bk_mode(dc, PBK_TRANSPARENT);
    pf_set_text_color(dc, 0xffffff);
    char buf[16];
    for (int x = 1; x <= banSize; x++) {
        std::snprintf(buf, sizeof buf, "%3d ", x);
        pf_text_out(dc, banLeft + (x - 1) * masuHaba + d, banTop - 18, buf);
    }
    for (int y = 1; y <= banSize; y++) {
        std::snprintf(buf, sizeof buf, "%3d ", y);
        pf_text_out(dc, banLeft - 25, banTop + (y - 1) * masuHaba + 5 + d, buf);
    }
    if (own) pf_release_dc(hWndMain, dc);
}
