// Atari and capture rules: 相手生き取り, アキ二つ攻め (with 相手空き２ゲタ and
// ウッテガエシ) and アキ三つ攻.
#pragma once
#include "board/ban.h"

// Strings already examined by ikitori in this call of te_kime.
extern i32 ikitori_F[GRUP_MAX];

int ikitori(int minKazu);
int aki2_seme(int minKazu);
int geta(int g);
int uttegaesi(int g);
int aki3_seme(int minKazu);
// At least two orthogonal neighbours of (x, y) are empty points with three
// empty neighbours, touched by the other colour and not by colour.
int kakomare_ten(int x, int y, int colour);
