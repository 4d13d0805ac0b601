#include "support/diagram.h"
#include "board/ban.h"
#include "board/legality.h"
#include "play/move.h"
#include "engine/sakiyomi.h"
#include "game/game.h"
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <vector>

void set_position(int size, const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::string row;
        for (char ch : line)
            if (ch != ' ' && ch != '\t' && ch != '\r') row += ch;
        if (!row.empty()) rows.push_back(row);
    }
    if (size == 0) size = static_cast<int>(rows.size());
    if (size != 9 && size != 13 && size != 19) throw std::invalid_argument("board size");
    if (static_cast<int>(rows.size()) != size) throw std::invalid_argument("row count");
    banSize = size;
    layout_set();
    ban_reset();
    for (int y = 1; y <= size; y++) {
        const std::string& r = rows[y - 1];
        if (static_cast<int>(r.size()) != size) throw std::invalid_argument("row length: " + r);
        for (int x = 1; x <= size; x++) {
            const char ch = r[x - 1];
            int c = 0;
            if (ch == 'X' || ch == 'x' || ch == '#')
                c = 1;
            else if (ch == 'O' || ch == 'o')
                c = 2;
            else if (ch != '.' && ch != '+' && ch != '-')
                throw std::invalid_argument("cell");
            Ban[x][y].iro = Ban[x][y].iro_banmen = static_cast<i8>(c);
        }
    }
    ban_zenkousin();
}

void set_position(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* r : rows) text += std::string(r) + "\n";
    set_position(0, text);
}

void top9(std::initializer_list<const char*> rows) {
    std::string text;
    int n = 0;
    for (const char* r : rows) text += std::string(r) + "\n", n++;
    for (; n < 9; n++) text += ".........\n";
    set_position(9, text);
}

void empty_board(int size) {
    std::string rows;
    for (int i = 0; i < size; i++) rows += std::string(size, '.') + "\n";
    set_position(size, rows);
}

std::string board_diagram() {
    std::string s;
    for (int y = 1; y <= banSize; y++) {
        for (int x = 1; x <= banSize; x++) s += ".XO#"[Ban[x][y].iro & 3];
        s += '\n';
    }
    return s;
}

#include <random>

void random_position(int size, int moves, unsigned seed) {
    empty_board(size);
    std::mt19937 rng(seed);
    const int mode = gameMode;
    gameMode = 0;
    int c = 1;
    for (int m = 0; m < moves; m++) {
        int px = 0, py = 0;
        for (int tries = 0; tries < 100 && px == 0; tries++) {
            const int x = 1 + static_cast<int>(rng() % static_cast<unsigned>(size));
            const int y = 1 + static_cast<int>(rng() % static_cast<unsigned>(size));
            if (Ban[x][y].iro != 0) continue;
            bool ok = Ban[x][y].aki > 0;
            for (int d = 0; d < 4 && !ok; d++) {
                const BanRec& n = Ban[x + dirX[d]][y + dirY[d]];
                ok = (n.iro == 3 - c && Grup[n.grupNo].G_aki == 1) ||
                     (n.iro == c && Grup[n.grupNo].G_aki >= 2);
            }
            // Keep own eyes open so the position looks like a game.
            if (ok &&
                Ban[x][y].yosumi_iroC[c] + (4 - Ban[x][y].aki - Ban[x][y].yosumi_iroC4) == 4 &&
                Ban[x][y].yosumi_iroC[c] > 0 && Ban[x][y].aki == 0)
                ok = false;
            if (ok) px = x, py = y;
        }
        te_utu(px, py, c);
        c = 3 - c;
    }
    gameMode = mode;
    for (int x = 1; x <= size; x++)
        for (int y = 1; y <= size; y++) Ban[x][y].iro_banmen = Ban[x][y].iro;
    kifu_reset();
    kifuLen = 0;
    teban = c;
    ban_zenkousin();
}

int test_move(int x, int y, int c) {
    if (!sakiyomi_utsu(static_cast<i8>(x), static_cast<i8>(y), static_cast<i8>(c))) return -1;
    return sakiyomiPtr->toriKazu;
}

void test_move_back() {
    sakiyomi_modosu();
}

void randomPoint(std::mt19937& rng, int c, int& px, int& py, bool noOwnEye, int tries) {
    px = py = 0;
    for (int t = 0; t < tries; t++) {
        const int x = 1 + static_cast<int>(rng() % static_cast<unsigned>(banSize));
        const int y = 1 + static_cast<int>(rng() % static_cast<unsigned>(banSize));
        const int legal = utu_kanou(x, y, c);
        kou_F = 0;
        if (!legal) continue;
        const BanRec& b = Ban[x][y];
        if (noOwnEye && b.aki == 0 && b.yosumi_iroC[c] > 0 && b.yosumi_iroC[3 - c] == 0) continue;
        px = x, py = y;
        return;
    }
}
