// Atari and capture rules: 相手生き取り, アキ二つ攻め (with 相手空き２ゲタ and
// ウッテガエシ) and アキ三つ攻.
#pragma once
#include "board/ban.h"

// Strings already examined by ikitori in this call of te_kime.
extern i32 ikitori_F[GRUP_MAX];

// 相手生き取り: captures an opponent string of at least minKazu stones that
// would otherwise live; 1 with the move in teX, teY.
int ikitori(int minKazu);
// アキ二つ攻め: attacks an opponent string with two liberties (net, throw-in).
int aki2_seme(int minKazu);
// The net (ゲタ) that catches string g of two liberties; 1 with the move.
int geta(int g);
// The throw-in (ウッテガエシ) against string g; 1 with the move.
int uttegaesi(int g);
// アキ三つ攻: attacks an opponent string with three liberties.
int aki3_seme(int minKazu);
// At least two orthogonal neighbours of (x, y) are empty points with three
// empty neighbours, touched by the other colour and not by colour.
int kakomare_ten(int x, int y, int colour);
