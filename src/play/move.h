// Playing, taking back and re-playing moves: each with the analysis of the
// position it leaves and, where asked, the painting.
#pragma once
#include "board/regions.h"

// Plays c at (x, y) (0, 0 a pass) as the next move of the game record:
// captures, rebuild, analysis, painting; flips teban while a game is played.
void te_utu(int x, int y, int c);
// The rebuild after a stone was placed (flag 1) or lifted (flag 0) at (x, y),
// then the analysis.
void ban_kousin(int x, int y, int c, int flag);
// Every count and region rebuilt from the colours, then the analysis.
void ban_zenkousin();
// Takes back / replays the move of rec on the board; paint 1 repaints the
// points it changes, analyse 1 rebuilds and analyses afterwards.
void te_modosu(KifuRec* rec, int paint, int analyse);
void te_susumu(KifuRec* rec, int paint, int analyse);
