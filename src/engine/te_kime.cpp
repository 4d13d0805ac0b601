// Move selection driver.
#include "engine/engine.h"

// The rule families come later; until then the computer finds no move.
int te_kime() {
    return 0;
}
