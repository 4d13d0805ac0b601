#include "analysis/strings.h"

// Filled in with the analysis; until then the fields stay 0.
void grup_zi_set() {}
void aiteG_set() {}
