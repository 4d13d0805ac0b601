// The status panel.
#include "display/display.h"

void textout(int) {}
