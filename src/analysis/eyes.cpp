#include "analysis/eyes.h"

// Filled in with the analysis; until then the fields stay 0.
void irome_set() {}
void me_set() {}
