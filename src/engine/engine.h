// The computer player: the move selection driver.
#pragma once
#include "board/ban.h"

// The two players, [1] black and [2] white: kind 0 a person, 1 the computer
// (2 a GTP engine, game/gtp_player.h);
// the computer's level 1-3 (the game's dialogs write them).
extern i32 playerKind[3];
extern i32 playerLevel[3];

// Chooses a move for teban; returns 1 and leaves it in teX, teY, or 0 when
// the computer passes.  Every test move it makes is taken back.
int te_kime();
