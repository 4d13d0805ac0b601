// Position editing.
#include "game/game.h"

void hensyu_click(long) {}
