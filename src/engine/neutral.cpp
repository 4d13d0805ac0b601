#include "engine/neutral.h"

// Not built yet: no move.
int dame_hantei() {
    return 0;
}
int dame_ten(int, int) {
    return 0;
}
