// The computer player.
#pragma once
#include "board/ban.h"

// Chooses a move for teban; returns nonzero and leaves it in teX, teY, or 0
// when it has no move.
int te_kime();
