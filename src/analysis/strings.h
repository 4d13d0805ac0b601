// String features: nearby territory and adjacent opponent strings.
#pragma once
#include "board/ban.h"

// G_zikazu and G_ziX/G_ziY: first-pass territory of the string's colour close
// to each string.
void grup_zi_set();
// True where the processor has AVX2: grup_zi_set then tests thirty-two points
// at a time instead of sixteen, with the same results.  Set it to false for
// the sixteen (the tests compare the two); never to true elsewhere.
extern bool grupZi32_F;
// G_aiteGkazu and G_aiteGNo: the opponent strings touching each string, in the
// order first met.
void aiteG_set();
