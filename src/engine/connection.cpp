#include "engine/connection.h"

// Not built yet: no move.
int pintugi() {
    return 0;
}
int pintugi_ten(int, int) {
    return 0;
}
int kaketugi(int, int) {
    return 0;
}
int kiri() {
    return 0;
}
int kiri_ten(int, int) {
    return 0;
}
int tunagi() {
    return 0;
}
int tunagi_g(int) {
    return 0;
}
