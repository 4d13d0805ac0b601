// Eye regions, eyes and potential eyes.
#pragma once
#include "board/ban.h"

void irome_set();
void iromeNo_set(int c);
void irome_kazu_set(int c);
void irome_F_set(int c);
int me_hantei(int r, int K, int c);
int kakeme_ten(int x, int y, int c);
void me_set();
int menaru_ten(int x, int y, int g, int c);

// Per string: how many entries of G_meninaruX/G_meninaruY are points.
// G_meninaru_C also counts the capturable opponent strings, which list no point.
extern i32 meninaruTen_C[GRUP_MAX];
