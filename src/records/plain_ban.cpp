#include "records/plain_ban.h"
#include <cstring>

namespace {

// The string of the last plain_string, marked, and its points as found.
i8 mark[BAN_DIM][BAN_DIM];
i32 stackX[BAN_DIM * BAN_DIM], stackY[BAN_DIM * BAN_DIM];

// Marks the string at (x, y); true when it has a liberty.
bool plain_string(const PlainBan b, int x, int y) {
    std::memset(mark, 0, sizeof mark);
    const i8 c = b[x][y];
    bool aki = false;
    int n = 0;
    stackX[n] = x, stackY[n] = y, n++;
    mark[x][y] = 1;
    for (int i = 0; i < n; i++)
        for (int d = 0; d < 4; d++) {
            const int qx = stackX[i] + dirX[d], qy = stackY[i] + dirY[d];
            if (b[qx][qy] == 0) aki = true;
            if (b[qx][qy] != c || mark[qx][qy]) continue;
            mark[qx][qy] = 1;
            stackX[n] = qx, stackY[n] = qy, n++;
        }
    return aki;
}

} // namespace

int plain_te(PlainBan b, int x, int y, int c, i32* toriX, i32* toriY) {
    b[x][y] = static_cast<i8>(c);
    int k = 0;
    for (int d = 0; d < 4; d++) {
        const int nx = x + dirX[d], ny = y + dirY[d];
        if (b[nx][ny] != 3 - c || plain_string(b, nx, ny)) continue;
        // By rows, as the region numbering lists a string's stones.
        for (int sy = 1; sy < BAN_DIM - 1; sy++)
            for (int sx = 1; sx < BAN_DIM - 1; sx++)
                if (mark[sx][sy]) {
                    b[sx][sy] = 0;
                    k++;
                    toriX[k] = sx, toriY[k] = sy;
                }
    }
    return k;
}

bool plain_aki(const PlainBan b, int x, int y) {
    return plain_string(b, x, y);
}
