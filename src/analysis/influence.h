// Influence of the stones, in two passes.
#pragma once
#include "board/ban.h"

void seiryoku_set(int pass);
