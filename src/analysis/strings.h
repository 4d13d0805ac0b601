// String features: nearby territory and adjacent opponent strings.
#pragma once
#include "board/ban.h"

// G_zikazu and G_ziX/G_ziY: first-pass territory of the string's colour close
// to each string.
void grup_zi_set();
// G_aiteGkazu and G_aiteGNo: the opponent strings touching each string, in the
// order first met.
void aiteG_set();
