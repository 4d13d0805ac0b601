#include "engine/opening.h"

// Not built yet: no move.
int hosi() {
    return 0;
}
int seiryoku_hen() {
    return 0;
}
int seiryoku_sen(int) {
    return 0;
}
