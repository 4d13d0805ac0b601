// Playing, lifting and re-playing moves; incremental neighbour counts and the
// rebuild of every string and empty region.
#pragma once
#include "board/ban.h"

void te_utu(int x, int y, int c);
int tori_syori(int x, int y, int c);
int grup_toru(int g);
void ban_kousin(int x, int y, int c, int flag);
// ban_kousin without the analysis: the counts around (x, y) and every region
// rebuilt after a stone was placed (flag 1) or lifted (flag 0) there.
void rebuild_after_change(int x, int y, int c, int flag);
void ban_zenkousin();
void mawari_kousin(int x, int y, int c, int delta);
void aki_keisan(int x, int y);
void seki_F_reset();
void grup_set();
void grupNo_set();
// After the numbering: every region's colour and point list, and every
// string's liberties and adjacent empty regions, in one scan.
void grup_aki_set();
void akiG_set(int x, int y, int d);
void te_modosu(KifuRec* rec, int paint, int analyse);
void te_susumu(KifuRec* rec, int paint, int analyse);
