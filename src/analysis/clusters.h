// Clusters of strings that the analysis treats as one unit.
#pragma once
#include "board/ban.h"

void mureset_sub1();
void mureValid_set();
void mure_isikazu_set();
void mureset_sub2();
void mure_irome_set();
