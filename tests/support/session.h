// The game session as the program has it at start-up, for test fixtures.
#pragma once

// startup_reset: every global at its start-up value, a 19-line layout.  The
// board tables are left alone (set a position up after it).
void reset_session();
