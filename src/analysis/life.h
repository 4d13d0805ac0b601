// Life and death of the clusters.
#pragma once
#include "board/ban.h"

// M_sikatu of every cluster, and siniKazu: the stones of the clusters judged dead.
void sikatu_set();
// Adds eyes, potential eyes and territory to each cluster's M_sikatuTen.
void sikatuTen_set();
// The verdict on cluster m (its M_sikatu): 0 alive, 3 seki, 5 and up dead,
// the values between for clusters in between.
int sikatu_hantei(int m);
// 1 when a string of cluster m is in seki (marked by seki_grup).
int seki_check(int m);
// 1 when string s, with two liberties, shares both with an opponent string
// of two liberties; both are marked seki_F.
int seki_grup(int s);
// seki_F on every stone of strings s and o.
void seki_set(int s, int o);
// 1 when cluster m has at least 12 open points under its own influence.
int hiroi_check(int m);
// G_rio on every point: the M_sikatu of its stone's cluster, 0 when empty.
void G_rio_set();
