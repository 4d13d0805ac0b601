// Eye regions, eyes and potential eyes.
#pragma once
#include "board/ban.h"

// Numbers and judges the eye regions of both colours: G_iromeNo, Irome.
void irome_set();
// G_iromeNo[c]: the eye regions of c, empty points joined through opponent
// stones, numbered from 1.
void iromeNo_set(int c);
// irome_kazu[c]: the points of every eye region of c.
void irome_kazu_set(int c);
// irome_F[c]: 1 on every eye region of c that is one eye (me_hantei).
void irome_F_set(int c);
// 1 when eye region r of c, of K points, counts as one eye for c.
int me_hantei(int r, int K, int c);
// 1 when the diagonal neighbours make an eye of c at (x, y) a false eye.
int kakeme_ten(int x, int y, int c);
// For every string: its eyes (G_mekazu, G_meGNo) and its potential eyes
// (G_meninaru_C and the points).
void me_set();
// 1 when empty (x, y) can still become eye space for string g of colour c.
int menaru_ten(int x, int y, int g, int c);

// Per string: how many entries of G_meninaruX/G_meninaruY are points.
// G_meninaru_C also counts the capturable opponent strings, which list no point.
extern i32 meninaruTen_C[GRUP_MAX];
