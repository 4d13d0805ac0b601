#include "support/positions.h"
#include "support/diagram.h"
#include <string>

namespace {

// clang-format off
const char* const ban9Opening[] = {
    ".........",
    ".........",
    "..O...X..",
    ".........",
    "....X....",
    ".........",
    "..O...X..",
    ".........",
    ".........",
};

const char* const ban9Middle[] = {
    ".........",
    "..OO.XX..",
    ".OXXOX.X.",
    ".OX.OXX..",
    "..XOOOX..",
    ".XXO.OX..",
    "..XO.OXX.",
    "...XO.O..",
    ".........",
};

const char* const ban9End[] = {
    "..OX.XO..",
    ".OX.XOO..",
    ".OXXXXOO.",
    "OOX.X.XO.",
    ".OXX.XXOO",
    "OOOXXOXO.",
    "..OXOOOX.",
    ".OXX.OXX.",
    "..OX.OX..",
};

const char* const ban13Opening[] = {
    ".............",
    ".............",
    "..O......X...",
    "...X.........",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "...O......X..",
    "..X......O...",
    ".............",
    ".............",
};

const char* const ban13Middle[] = {
    ".............",
    "..OO....X....",
    ".OXXO..XOX...",
    ".OX.O...OX.X.",
    "..X.O..XO.O..",
    "..XO.....OX..",
    "...XO..O.XX..",
    "..X.XO.O.O...",
    ".X.OX.O..XO..",
    "..XO.....XO..",
    "..XOO.XX.XO..",
    "...XO..OO.X..",
    ".............",
};

const char* const ban13End[] = {
    ".OX.X.XO.OXX.",
    "OOXXOXXOOXOX.",
    ".OOXOOX.OXO.X",
    "O.OXXOOOXXOOX",
    ".OOX.XO.XO.OX",
    "OOXXXOOXXOOXX",
    ".OX.XOXX.XOX.",
    "OXXXOOOXXXO.X",
    ".OXO.O.OXOOXX",
    "OOXOOOXOXXO.X",
    ".OXXOXXOOXOXX",
    "OXX.XOXO.XOX.",
    ".X..XOOO.XO.X",
};

const char* const ban19Opening[] = {
    "...................",
    "...................",
    "...O...........X...",
    "..X..............O.",
    "...................",
    "...................",
    "...................",
    "...................",
    "...................",
    "...................",
    "...................",
    "...................",
    "...................",
    "...................",
    "...................",
    "...X...........O...",
    "..O............X...",
    "...................",
    "...................",
};

const char* const ban19Middle[] = {
    "...................",
    "...O..O.....X.X....",
    "..XO.O..O...XOOX.O.",
    "..XXO...O..X.XOX.X.",
    "...XO.......X.OXXO.",
    "..X.XO.....X..OXXO.",
    "....XO..O..XO.O.O..",
    "..XX.XOO...XOO..X..",
    ".XOOXXXO...XO.OXX..",
    ".XO.OX.OO..XO.OX.X.",
    "..XO.O.X...XXOOX...",
    "..XOO..X.O..XXO.X..",
    ".XOO..X......XO.O..",
    "..XO..X.O..XXOO.X..",
    "..XO.X...X..XO.OX..",
    "..XOOX.X...X.XO.O..",
    "..O.OOX..X...XOOXO.",
    "...OXX...X....XOXO.",
    "...................",
};

const char* const ban19End[] = {
    "..OX.XO..OX..XO.OX.",
    ".OXX.XOOOXX.XXOO.OX",
    "OOX.XXXOXX.X.XXOOXX",
    ".OXXOOXOOX..XOO.OOX",
    "OOXOO.OXX.XXOO.OXX.",
    ".OXO.OOX..XOOXOOOX.",
    "OXXOOXXX.XXO.XXOXX.",
    ".XOOXX.X.X.OX.XXX..",
    "XXO.OXXX..XOO.OOXXX",
    ".XOOOOOXX.XXOOO.OOX",
    "XXXO.OX.XXXOOXOO.OX",
    ".OOXO.OXX.XOXXXO.O.",
    "OOXXOOOOXXXOX.XOOXX",
    ".OXX.OXXOO.OX.XXO.X",
    "OXX.XX.XO.OXXOXOOXX",
    ".OXXOOXXOOOXOOOXOX.",
    "OOOXXOOXXXOXXOXXOXX",
    ".OX.XXOOOXOOO.O.OOX",
    "..OX.OX..XO.OO.O.X.",
};
// clang-format on

} // namespace

const TestPosition testPositions[] = {
    {"9 opening", 9, ban9Opening},    {"9 middle game", 9, ban9Middle},    {"9 end", 9, ban9End},
    {"13 opening", 13, ban13Opening}, {"13 middle game", 13, ban13Middle}, {"13 end", 13, ban13End},
    {"19 opening", 19, ban19Opening}, {"19 middle game", 19, ban19Middle}, {"19 end", 19, ban19End},
};
const int testPositionCount = sizeof testPositions / sizeof testPositions[0];

void set_test_position(const TestPosition& p) {
    std::string text;
    for (int i = 0; i < p.size; i++) text += std::string(p.rows[i]) + "\n";
    set_position(p.size, text);
}
