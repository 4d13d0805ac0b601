// A record replayed on a plain board of colours, without the program's
// tables: what each move captures, found anew.  The record readers check a
// file's moves with it, and the soak checks the game record with it.
#pragma once
#include "board/ban.h"

// Colours by [x][y]: 0 empty, 1 black, 2 white, 3 outside the board (the
// ring, and every cell past a smaller board).
typedef i8 PlainBan[BAN_DIM][BAN_DIM];

// Puts c at (x, y) of b and lifts every string of 3 - c left without a
// liberty: its stones go to toriX/toriY from index 1 in the order the program
// lists them (the four sides in turn, each string's stones by rows, x within
// a row), and the count is returned.  The point must be empty and on b.
int plain_te(PlainBan b, int x, int y, int c, i32* toriX, i32* toriY);
// 1 when the string at (x, y) of b has a liberty.
bool plain_aki(const PlainBan b, int x, int y);
