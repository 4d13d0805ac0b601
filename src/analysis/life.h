// Life and death of the clusters.
#pragma once
#include "board/ban.h"

void sikatu_set();
void sikatuTen_set();
int sikatu_hantei(int m);
int seki_check(int m);
int seki_grup(int s);
void seki_set(int s, int o);
int hiroi_check(int m);
void G_rio_set();
