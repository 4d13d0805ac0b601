#include "support/fighting.h"
#include "board/ban.h"

namespace {

int board[BAN_DIM][BAN_DIM]; // 0 empty, 1 black, 2 white, 3 outside
int mark[BAN_DIM][BAN_DIM];
int markNo;

// Marks the string of (x, y) with markNo.
void flood(int x, int y, int c) {
    if (board[x][y] != c || mark[x][y] == markNo) return;
    mark[x][y] = markNo;
    for (int k = 0; k < 4; k++) flood(x + dirX[k], y + dirY[k], c);
}

} // namespace

Fighting fighting_in_record() {
    Fighting f;
    for (int x = 0; x < BAN_DIM; x++)
        for (int y = 0; y < BAN_DIM; y++) {
            const bool on = x >= 1 && x <= banSize && y >= 1 && y <= banSize;
            board[x][y] = on ? 0 : 3;
            mark[x][y] = 0;
        }
    markNo = 0;
    for (int m = 1; m <= tesuu; m++) {
        const KifuRec& r = kifu[m];
        if (r.x == 0 && r.y == 0) continue;
        int strings = 0;
        markNo++;
        for (int k = 0; k < 4; k++) {
            const int nx = r.x + dirX[k], ny = r.y + dirY[k];
            if (board[nx][ny] != r.iro || mark[nx][ny] == markNo) continue;
            strings++;
            flood(nx, ny, r.iro);
        }
        if (strings >= 2) f.connections++;
        if (r.toriKazu > 0) f.captures++;
        board[r.x][r.y] = r.iro;
        for (int i = 1; i <= r.toriKazu; i++) board[r.toriX[i]][r.toriY[i]] = 0;
    }
    return f;
}
