// Territory and dead stones.
#pragma once
#include "board/ban.h"

// Influence needed for territory, by the line (1 to 4, 4 meaning 4 or more)
// of the x and the y coordinate, less 1.
extern const i32 zi_sikii[4][4];

// Owner (0, 1 black, 2 white) of the empty point (x, y) in pass 0 (first-pass
// influence, every stone alive) or pass 1 (final influence, dead stones ignored).
int zi_hantei(int x, int y, int pass);
// zi of every board point; stones always get 0.
void zi_set(int pass);
// kazu[1] and kazu[2]: the points the last zi_set(1) gave black and white.
void zi_kazu(i32 kazu[3]);
// 1 while bunseki runs a territory pass right after the influence pass of
// the same pass, on the board that pass saw: the rows it left packed are read
// instead of Ban.  In the second pass, on the board of the first, the
// clearing around strong strings is not searched again either.
extern i32 zi_kesu_F;
