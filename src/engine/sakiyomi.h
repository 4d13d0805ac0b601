// The look-ahead: a one-ply test move played on the real board, analysed,
// read into the snapshot `yomi` and taken back.
#pragma once
#include "board/ban.h"

// The snapshot of the last test move that was played, read at its point after
// the analysis of the test position.  A refused test move leaves it alone.
extern i32 yomi_rio;     // G_rio of the point: status of the new stone's cluster
extern i32 yomi_aki;     // liberties of the new stone's string
extern i32 yomi_zikazu;  // territory count of the new stone's string
extern i32 yomi_Mzikazu; // territory count of the new stone's cluster
extern i32 yomi_Maki;    // liberties of the new stone's cluster
extern i32 yomi_hyouka;  // evaluation of the whole position
extern i32 yomi_sini[3]; // dead stones of each colour

// Plays a test move of colour c at (x, y), fills yomi and takes it back.
// 1 when it was legal and played; 0 when refused (nothing happened).
int tameshi_te(i8 x, i8 y, i8 c);
// The play half: 0 for an illegal move, else plays it on the look-ahead
// stack with the analysis and flips teban.
int sakiyomi_utsu(i8 x, i8 y, i8 c);
// When set, called by every test move that was played, while it stands on
// the board (tests follow the candidates a rule tries through it).
extern void (*sakiyomi_hook)(i8 x, i8 y, i8 c);
// The take-back half: lifts the move on top of the look-ahead stack.
void sakiyomi_modosu();
