// Positions from short text diagrams, for tests and benchmarks.
//
//   set_position({"X.O",
//                 ".XO",
//                 "..."});
//
// X black, O white, . empty (also + and -), one row per line from the top.
// The board size is the number of rows (9, 13 or 19).  The board is reset,
// the stones are placed as the start position and everything is rebuilt.
#pragma once
#include <initializer_list>
#include <random>
#include <string>
#include "support/snapshot.h"

void set_position(std::initializer_list<const char*> rows);
void set_position(int size, const std::string& text); // rows separated by newlines
void empty_board(int size);
// A 9-line board from its top rows; the rest is empty.
void top9(std::initializer_list<const char*> rows);
// The board as a diagram (same letters), for failure messages.
std::string board_diagram();

// The look-ahead's own test move (sakiyomi_utsu): the number of stones it
// captured, or -1 when it was refused.  test_move_back is sakiyomi_modosu.
int test_move(int x, int y, int c);
void test_move_back();

// A reproducible position: `moves` moves of random, non-suicidal play on an
// empty board from a fixed seed (passes when no point is found), played
// with te_utu in mode 0, then taken as the start position of a new record.
void random_position(int size, int moves, unsigned seed);

// A legal point for c from rng (x, then y, for each draw), at most `tries`
// draws; with noOwnEye never a point that fills one of c's eyes (no empty
// side, a stone of c beside it and none of the other colour).  (0, 0) when no
// draw fits.
void randomPoint(std::mt19937& rng, int c, int& px, int& py, bool noOwnEye = true, int tries = 200);
