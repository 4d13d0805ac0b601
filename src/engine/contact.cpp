#include "engine/contact.h"

// Not built yet: no move.
int deru() {
    return 0;
}
int osae(int) {
    return 0;
}
int magari() {
    return 0;
}
int nobi() {
    return 0;
}
