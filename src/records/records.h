// Record stepping, replay and the record and position files.
#pragma once
#include "board/ban.h"

// One step through the record: direction 1 forward, 0 back.
void kifuSaisei(int direction, int paint, int analyse);
