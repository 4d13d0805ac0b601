// String features: nearby territory and adjacent opponent strings.
#pragma once
#include "board/ban.h"

void grup_zi_set();
void aiteG_set();
