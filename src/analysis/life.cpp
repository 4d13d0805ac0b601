#include "analysis/life.h"

// Filled in with the analysis; until then the fields stay 0.
void sikatu_set() {}
void G_rio_set() {}
