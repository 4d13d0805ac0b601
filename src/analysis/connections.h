// Connection rules between strings of one colour: which strings the cluster
// build joins although their stones do not touch.
#pragma once
#include "board/ban.h"

// Partner lists of every string, from index 1, rebuilt by every cluster build.
extern i32 renrakuGkazu[GRUP_MAX];
extern i32 renrakuGNo[GRUP_MAX][GRUP_MAX];
// How often a string has been met as a jump or diagonal partner of the
// string being processed.
extern i8 deaiKazu[GRUP_MAX];
// Set when a partner list would have run past its table; the cluster build
// reports it and stops.
extern i32 renrakuOver_F;

int renraku_set(int c, int g);
int renraku_sinki(int h, int g);
void tori_renraku(int T, int g);
void aki_renraku(int sx, int sy, int nx, int ny, int d, int g);
void ikken_renraku(int sx, int sy, int d, int g);
void keima_renraku(int sx, int sy, int d, int k, int g);
void niken_renraku(int sx, int sy, int d, int g);
void ogeima_renraku(int sx, int sy, int d, int g);
void kosumi_renraku(int sx, int sy, int d, int g);
void kosumi_sityou(int sx, int sy, int d, int g);
int naname_aite(int x, int y, int g);
int sityou_check(int x, int y, int c);
int sityou_ten(int x, int y, int c);
