// Life and death of the clusters.
#pragma once
#include "board/ban.h"

void sikatu_set();
void G_rio_set();
