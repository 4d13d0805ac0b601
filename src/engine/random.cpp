#include "engine/random.h"

uint32_t random_state = 1;

int random_next() {
    random_state = random_state * 214013u + 2531011u;
    return static_cast<int>((random_state >> 16) & 0x7fff);
}

int random_bit() {
    return random_next() & 1;
}
