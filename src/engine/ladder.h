// Ladder reading on a private copy of the colours.
#pragma once
#include "board/ban.h"

// 1 when a stone of c at (x, y) would be caught in a ladder.  (tx, ty) is the
// move under consideration; it decides whether the cached answer may be reused.
int sityou_yomi(int tx, int ty, int x, int y, int c);
