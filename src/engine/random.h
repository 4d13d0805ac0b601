// The program's one random generator.  It starts at state 1 when the program
// starts and is never reseeded by the program (a new game keeps it running);
// igo-gtp can read and set it.
#pragma once
#include <cstdint>

// The generator's state (random_next advances it).
extern uint32_t random_state;

// The next value, 0..32767: bits 16 to 30 of the advanced state.
int random_next();
// One random bit: the lowest bit of the next value.
int random_bit();
