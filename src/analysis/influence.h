// Influence of the stones, in two passes.
#pragma once
#include "board/ban.h"

// Weight of a source on a target |dx| columns and |dy| rows away.
extern const i32 eikyou[7][7];

// Pass 0 writes sei_aki from every stone; pass 1 writes seiryoku from the
// stones that are not dead and lets dead stones take the opponent's influence.
void seiryoku_set(int pass);
