// Stones placed and lifted on the tables: captures, the incremental neighbour
// counts and the rebuild of every string and empty region.  Nothing here runs
// the analysis or paints; play/move.h combines these with both.
#pragma once
#include "board/ban.h"

int tori_syori(int x, int y, int c);
int grup_toru(int g);
// The counts around (x, y) and every region rebuilt after a stone was placed
// (flag 1) or lifted (flag 0) there; ban_kousin is this and the analysis.
void rebuild_after_change(int x, int y, int c, int flag);
// Every neighbour count recounted from the colours and every region rebuilt;
// ban_zenkousin is this and the analysis.
void rebuild_all();
void mawari_kousin(int x, int y, int c, int delta);
void aki_keisan(int x, int y);
void seki_F_reset();
void grup_set();
// Forgets the regions a test move keeps for its take-back (as at start-up).
void regions_reset();
void grupNo_set();
// After the numbering: every region's colour and point list, and every
// string's liberties and adjacent empty regions, in one scan.
void grup_aki_set();
void akiG_set(int x, int y, int d);
