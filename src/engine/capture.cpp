#include "engine/capture.h"

i32 ikitori_F[GRUP_MAX];

// Not built yet: no move.
int ikitori(int) {
    return 0;
}
int aki2_seme(int) {
    return 0;
}
int geta(int) {
    return 0;
}
int uttegaesi(int) {
    return 0;
}
int aki3_seme(int) {
    return 0;
}
int kakomare_ten(int, int, int) {
    return 0;
}
