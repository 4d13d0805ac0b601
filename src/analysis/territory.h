// Territory and dead stones.
#pragma once
#include "board/ban.h"

void zi_set(int pass);
