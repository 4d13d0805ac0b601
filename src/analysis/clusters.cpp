#include "analysis/clusters.h"

// Filled in with the analysis; until then the fields stay 0.
void mureset_sub1() {}
void mureValid_set() {}
void mure_isikazu_set() {}
void mureset_sub2() {}
void mure_irome_set() {}
