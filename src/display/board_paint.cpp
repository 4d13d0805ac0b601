// Board and stone pictures.
#include "display/display.h"
#include <cstdio>

i32 banLeft = 220, banTop = 21, masuHaba = 21, banHaba = 378;
PDC hdcMain;
i8 hyouzi_F = 1;
i32 zihyouziMode;
i32 zahyou_F;
i32 hantei_F;
const char* pictureDir;

namespace {

// Size of the small marks and their offset inside the cell.
int markSize() {
    return banSize == 9 ? 15 : banSize == 13 ? 11 : 9;
}
int markOffset() {
    return banSize == 9 ? 13 : banSize == 13 ? 10 : 6;
}

const char* stoneSheet() {
    return banSize == 9 ? "ISI9.BMP" : banSize == 13 ? "ISI13.BMP" : "ISI19.BMP";
}
const char* boardSheet() {
    return banSize == 9 ? "BAN9.BMP" : banSize == 13 ? "BAN13.BMP" : "BAN19.BMP";
}

[[noreturn]] void fail(const char* text, const char* caption, int code) {
    pf_message_box(hWndMain, text, caption, PMB_EXCLAMATION);
    pf_exit(code);
}

// A bare name is looked up in the current directory first, then in the
// program's own folder (a build tree), then in the installed data folder.
int drawPicture(PDC dc, const char* name, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                int dh) {
    if (pf_draw_image(dc, name, sx, sy, sw, sh, dx, dy, dw, dh)) return 1;
    const char* const dirs[2] = {pictureDir ? pictureDir : pf_program_dir(),
                                 pictureDir ? nullptr : pf_data_dir()};
    for (const char* dir : dirs) {
        if (!dir) continue;
        char path[4096 + 64];
        std::snprintf(path, sizeof path, "%s%s", dir, name);
        if (pf_draw_image(dc, path, sx, sy, sw, sh, dx, dy, dw, dh)) return 1;
    }
    return 0;
}

bool isStarPoint(int x, int y) {
    switch (banSize) {
    case 19:
        return (x == 4 || x == 10 || x == 16) && (y == 4 || y == 10 || y == 16);
    case 13:
        return (x == 4 || x == 10) && (y == 4 || y == 10) ? true : x == 7 && y == 7;
    case 9:
        return x == 5 && y == 5;
    }
    return false;
}

} // namespace

void ShowMyBMP(int left, int top, int BMPNo) {
    if (sakiyomi_F != 0) fail("ShowMyBMP sakiyomi_F Error", "Error", -1);
    const int m = masuHaba, k = markSize(), N = banSize;
    const char* file = nullptr;
    int sx = 0, sy = 0, sw = m, sh = m, dw = 0, dh = 0;
    switch (BMPNo) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 10:
    case 31:
    case 32:
        file = stoneSheet();
        sx = BMPNo == 10 ? 3 * m : BMPNo > 30 ? 2 * m : BMPNo > 4 ? m : 0;
        sy = (BMPNo == 2 || BMPNo == 6 || BMPNo == 32) ? m : 0;
        break;
    case 22:
    case 23:
    case 26:
    case 27:
        file = stoneSheet();
        sx = BMPNo > 25 ? 3 * m + k : 3 * m;
        sy = (BMPNo == 22 || BMPNo == 26) ? m + k : m;
        sw = sh = k;
        left += markOffset();
        top += markOffset();
        break;
    case 51:
    case 52:
    case 53:
        file = boardSheet();
        sy = (BMPNo - 51) * m;
        sw = N * m;
        break;
    case 54:
    case 55:
    case 56:
    case 57:
    case 58:
    case 59:
    case 60:
    case 61:
    case 63: {
        // cell column (-1: the last one) and row of each bare point picture
        static const int cells[10][2] = {{0, 0}, {-1, 0}, {0, 2}, {-1, 2}, {1, 0},
                                         {0, 1}, {-1, 1}, {1, 2}, {0, 0},  {1, 1}};
        const int* cell = cells[BMPNo - 54];
        file = boardSheet();
        sx = (cell[0] < 0 ? N - 1 : cell[0]) * m;
        sy = cell[1] * m;
        break;
    }
    case 81:
        file = "WAKUYOKO.BMP";
        sw = N * m + 20, sh = 10;
        break;
    case 82:
        file = "WAKUTATE.BMP";
        sw = 10, sh = N * m + 20;
        break;
    case 85:
        file = "BACK1.BMP";
        sw = 190, sh = 125;
        break;
    case 86:
        file = "BACK1.BMP";
        sy = 125, sw = 190, sh = 10, dw = 190, dh = 130;
        break;
    case 87:
        file = "BACK1.BMP";
        sy = 125, sw = 190, sh = 65;
        break;
    default:
        return; // no picture has this code
    }
    if (dw == 0) dw = sw, dh = sh;
    // Keep the context of a paint in progress: the coordinates are written on it.
    const PDC saved = hdcMain;
    hdcMain = pf_get_dc(hWndMain);
    const int ok = drawPicture(hdcMain, file, sx, sy, sw, sh, left, top, dw, dh);
    pf_release_dc(hWndMain, hdcMain);
    hdcMain = saved;
    if (!ok) fail("LoadBitmap Error", "メッセージ", 0);
}

void isiBMPput(int x, int y, int BMPNo) {
    ShowMyBMP(banLeft + (x - 1) * masuHaba, banTop + (y - 1) * masuHaba, BMPNo);
}

void akiBMPput(int x, int y) {
    const int N = banSize;
    int code;
    if (x == 1 && y == 1)
        code = 54;
    else if (x == N && y == 1)
        code = 55;
    else if (x == 1 && y == N)
        code = 56;
    else if (x == N && y == N)
        code = 57;
    else if (y == 1)
        code = 58;
    else if (x == 1)
        code = 59;
    else if (x == N)
        code = 60;
    else if (y == N)
        code = 61;
    else if (isStarPoint(x, y))
        code = 10;
    else
        code = 63;
    isiBMPput(x, y, code);
}

void banBMPput() {
    const int B = banSize * masuHaba;
    ShowMyBMP(banLeft - 10, banTop - 10, 81);
    ShowMyBMP(banLeft - 10, banTop + B, 81);
    ShowMyBMP(banLeft - 10, banTop - 10, 82);
    ShowMyBMP(banLeft + B, banTop - 10, 82);

    ShowMyBMP(10, 20, 85);
    ShowMyBMP(10, 150, 86);
    ShowMyBMP(10, 280, 87);

    ShowMyBMP(banLeft, banTop, 51);
    ShowMyBMP(banLeft, banTop + banHaba, 53);
    for (int i = 1; i <= banSize - 2; i++) ShowMyBMP(banLeft, banTop + i * masuHaba, 52);

    static const int star9[][2] = {{5, 5}};
    static const int star13[][2] = {{4, 4}, {4, 10}, {10, 4}, {7, 7}, {10, 10}};
    static const int star19[][2] = {{4, 4},   {4, 10}, {4, 16},  {10, 4}, {10, 10},
                                    {10, 16}, {16, 4}, {16, 10}, {16, 16}};
    const int(*stars)[2] = banSize == 9 ? star9 : banSize == 13 ? star13 : star19;
    const int count = banSize == 9 ? 1 : banSize == 13 ? 5 : 9;
    for (int i = 0; i < count; i++) akiBMPput(stars[i][0], stars[i][1]);
}

void komasubeteput() {
    if (sakiyomi_F != 0) fail("komasubeteput sakiyomi_F Error", "Error", -1);
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++)
            if (Ban[x][y].iro != 0) isiBMPput(x, y, Ban[x][y].iro);
    if (tesuu != 0 && kifuPtr->x != 0 && kifuPtr->y != 0)
        isiBMPput(kifuPtr->x, kifuPtr->y, kifuPtr->iro + 25);
}

void komaBMPput() {
    if (tesuu > 1 && zihyouziMode == 0) {
        const KifuRec* p = &kifu[tesuu - 1];
        if (p->x == 0 || p->y == 0) p = &kifu[tesuu - 2];
        const int px = p->x, py = p->y;
        if (px == 0 && py == 0) {
            // a pass or the start: no mark to take off
        } else if (px < 1 || px > 19 || py < 1 || py > 19) {
            fail("komaBMPputエラー", "メッセージ", -1);
        } else if (Ban[px][py].iro != 0) {
            isiBMPput(px, py, Ban[px][py].iro);
        }
    }
    isiBMPput(teX, teY, teban);
    isiBMPput(teX, teY, Ban[teX][teY].iro + 25);
}
