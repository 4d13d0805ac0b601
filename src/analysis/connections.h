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

// Lists the connection partners of string g of colour c in renrakuGNo[g]
// (one- and two-point jumps, knight's moves, diagonals, captures); returns
// how many.  A string in atari has none.
int renraku_set(int c, int g);
// Around a run of renraku_set calls on one board (the cluster build): the
// board's shapes are read once for all strings by renraku_junbi, and
// renraku_sumi says the board may change again.  Without them every call
// reads the board for itself.
void renraku_junbi();
void renraku_sumi();
// 1 when neither g nor h lists the other as a partner yet.
int renraku_sinki(int h, int g);
// The partners g gains through opponent string T in atari that cannot
// escape: every own string next to T.
void tori_renraku(int T, int g);
// One rule each: from stone (sx, sy) of string g in direction d (k: which
// of the two knight's moves), the partner the shape there connects, if any.
void aki_renraku(int sx, int sy, int nx, int ny, int d, int g);
void ikken_renraku(int sx, int sy, int d, int g);
void keima_renraku(int sx, int sy, int d, int k, int g);
void niken_renraku(int sx, int sy, int d, int g);
void ogeima_renraku(int sx, int sy, int d, int g);
void kosumi_renraku(int sx, int sy, int d, int g);
void kosumi_sityou(int sx, int sy, int d, int g);
// 1 when (x, y) holds another string of g's colour with two liberties or more.
int naname_aite(int x, int y, int g);
// 1 when a cut by the opponent of c at (x, y) would be caught in a ladder
// (the diagonal it cuts holds).
int sityou_check(int x, int y, int c);
// 1 when a stone of c at (x, y) runs into a ladder: the walk along the
// ladder's line meets no escape.
int sityou_ten(int x, int y, int c);
