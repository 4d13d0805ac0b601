#include "engine/edge_lines.h"

// Not built yet: no move.
int nisen() {
    return 0;
}
int issen() {
    return 0;
}
