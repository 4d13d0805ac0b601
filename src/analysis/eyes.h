// Eye regions, eyes and potential eyes.
#pragma once
#include "board/ban.h"

void irome_set();
void me_set();
