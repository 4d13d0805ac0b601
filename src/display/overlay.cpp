// Territory and coordinate overlays.
#include "display/display.h"

void hyouziOUT() {}
void ZIPUT() {}
void zahyouOUT() {}
