// Influence of the stones, in two passes.
#pragma once
#include "board/ban.h"
#include <cstdint>

// Weight of a source on a target |dx| columns and |dy| rows away.
extern const i32 eikyou[7][7];

// Pass 0 writes sei_aki from every stone; pass 1 writes seiryoku from the
// stones that are not dead and lets dead stones take the opponent's influence.
void seiryoku_set(int pass);
// 1 while bunseki runs pass 1 on the board its pass 0 saw: the colours that
// pass packed are read instead of Ban's.
extern i32 seiryoku_onaji_F;

// The rows the last pass left packed, RETU_HABA cells to a column: point
// (x, y) at x * RETU_HABA + y.  iro holds the colour in its low two bits, v the influence,
// and after pass 1 iki is 1 on a point whose G_rio is below 4.  False when
// the last pass was another one or on another board size.  The rows say
// nothing of what changed in Ban since.
constexpr int RETU_HABA = 32;
struct SeiryokuRetu {
    const i8* iro;    // colour in the low two bits
    const int16_t* v; // the influence of the pass
    const i8* iki;    // pass 1: 1 where G_rio is below 4
};
// The rows of the last influence pass when it was pass `pass` on this size;
// false when it was not.
bool seiryoku_retu(int pass, SeiryokuRetu& r);
