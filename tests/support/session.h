// The game session as the program has it at start-up, for test fixtures.
#pragma once

// Mode 0, no side to move, every flag and both players cleared, the kept
// dialog choices at their initial values, display flags as at start-up,
// a 19-line layout.  The board itself is left alone.
void reset_session();
