#include "engine/extension.h"

// Not built yet: no move.
int seme() {
    return 0;
}
