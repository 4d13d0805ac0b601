// Stones placed and lifted on the tables: captures, the incremental neighbour
// counts and the rebuild of every string and empty region.  Nothing here runs
// the analysis or paints; play/move.h combines these with both.
#pragma once
#include "board/ban.h"

// Lifts every opponent string the stone of c just placed at (x, y) leaves
// without liberties; returns the stones lifted (written to the capture record).
int tori_syori(int x, int y, int c);
// Lifts string g: colours, counts and prisoners (agehama), each stone into
// the record of the move being played; returns its stones.
int grup_toru(int g);
// The counts around (x, y) and every region rebuilt after a stone was placed
// (flag 1) or lifted (flag 0) there; ban_kousin is this and the analysis.
void rebuild_after_change(int x, int y, int c, int flag);
// Every neighbour count recounted from the colours and every region rebuilt;
// ban_zenkousin is this and the analysis.
void rebuild_all();
// Adds delta to the neighbour counts of colour c around (x, y).
void mawari_kousin(int x, int y, int c, int delta);
// aki of (x, y) from its four-side count and the board edge.
void aki_keisan(int x, int y);
// Clears seki_F on every point.
void seki_F_reset();
// Numbers every region and fills its records (grupNo_set, grup_aki_set).
void grup_set();
// Forgets the regions a test move keeps for its take-back (as at start-up).
void regions_reset();
// grupNo of every point: one number per connected region of one colour,
// in scan order, from 1; grupMax one past the last.
void grupNo_set();
// After the numbering: every region's colour and point list, and every
// string's liberties and adjacent empty regions, in one scan.
void grup_aki_set();
// Notes the empty region of (x, y) on the string beside it in direction d.
void akiG_set(int x, int y, int d);
