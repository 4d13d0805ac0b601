// Clusters of strings that the analysis treats as one unit.
#pragma once
#include "board/ban.h"

// 1 while an error box of the cluster build is up: ticks under it start no
// computer turn and no replay step (tick reads it).
extern i32 mureError_F;

// Joins every string with its connection partners into clusters: Mure,
// mureMax, G_mureNo; a list that runs out of room stops with a box.
void mureset_sub1();
// mureValid: 1 for every cluster number a string in use carries.
void mureValid_set();
// M_isikazu of every cluster: the stones of its strings.
void mure_isikazu_set();
// The union lists of every cluster (liberties, territory, eyes, potential
// eyes, opponent strings) from its strings' lists, each entry once.
void mureset_sub2();
// M_iromeNo: the eye regions of each cluster's colour that its strings touch.
void mure_irome_set();
