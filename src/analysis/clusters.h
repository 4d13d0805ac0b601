// Clusters of strings that the analysis treats as one unit.
#pragma once
#include "board/ban.h"

// 1 while an error box of the cluster build is up: ticks under it start no
// computer turn and no replay step (tick reads it).
extern i32 mureError_F;

void mureset_sub1();
void mureValid_set();
void mure_isikazu_set();
void mureset_sub2();
void mure_irome_set();
