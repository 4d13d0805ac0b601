#include "analysis/influence.h"

// Filled in with the analysis; until then the fields stay 0.
void seiryoku_set(int) {}
