#include "analysis/bunseki.h"

// The steps of the pipeline are filled in family by family; until then the
// analysis fields keep the zeros the board reset left.
void bunseki() {}
