#include "analysis/territory.h"

// Filled in with the analysis; until then the fields stay 0.
void zi_set(int) {}
