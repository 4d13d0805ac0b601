// What a finished game's record shows of the fight: the moves that captured
// and the moves that joined two or more of the mover's strings.
#pragma once

struct Fighting {
    int captures = 0;    // moves that took stones
    int connections = 0; // moves beside two or more distinct own strings
};

// Reads the game record 1..tesuu of a game started on an empty board,
// replaying it on a private board (stones placed, the recorded captures
// lifted); the program's own tables are not touched.
Fighting fighting_in_record();
