// Ladder reading on a private copy of the colours.
#pragma once
#include "board/ban.h"

// Moves the reader may spend on one question; deeper searches end undecided.
constexpr i32 SITYOU_GENDO = 500;

// The node counter of the latest search: it starts at 1 and counts every
// attacker and defender step.  0 when the latest call ran no search (the
// cached answer was reused, or the shape is no ladder).
extern i32 sityou_kazu;

// 1 when a stone of c at (x, y) would be caught in a ladder.  (tx, ty) is the
// move under consideration; it decides whether the cached answer may be reused.
int sityou_yomi(i8 tx, i8 ty, i8 x, i8 y, i8 c);

// When set, called at the end of every sityou_yomi with its arguments and its
// answer (tests watch every question the analysis asks through it).
extern void (*sityou_hook)(i8 tx, i8 ty, i8 x, i8 y, i8 c, int kekka);

// 1 (always, in the program): the cached answer is reused as above.  Tests
// set it to 0 to see the analysis without answers carried over from an
// earlier position, which a test move's take-back otherwise may reuse.
extern i32 sityou_cache_F;

// The cache and the marks of the last search, with the copy it read: kept
// aside and put back around an analysis that must leave no trace in what
// the next analysis reuses (one keep, then one back), and cleared, so that
// an analysis reuses no answer found in an earlier position.
void sityou_cache_keep();
void sityou_cache_back();
void sityou_cache_clear();

// The colour at (x, y) in the copy of the latest search (a cell of the board
// or its ring).
i8 sityou_iro_at(int x, int y);

// The inner steps, on the copy.  Lists hold two points at index 1 and 2.
// (fx, fy) is the defender stone whose liberties the list holds.  Results:
// 1 caught, 2 escaped, 0 undecided.  semeru: attacker a ataris at list[i];
// nigeru: the defender extends to (qx, qy), coming from direction d.
int sityou_semeru(const i8 listX[3], const i8 listY[3], i8 i, i8 a, i8 fx, i8 fy, i32& counter);
int sityou_nigeru(i8 qx, i8 qy, i8 fx, i8 fy, i8 d, i32& counter);

// 1 when c may not play at (x, y), or a stone there would be caught in a
// ladder (asked for the move under consideration, teX, teY).
int kiken_ten(int x, int y, int c);
