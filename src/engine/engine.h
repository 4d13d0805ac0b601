// The computer player: the move selection driver.
#pragma once
#include "board/ban.h"

// Chooses a move for teban; returns 1 and leaves it in teX, teY, or 0 when
// the computer passes.  Every test move it makes is taken back.
int te_kime();
