#include "engine/rescue.h"

// Not built yet: no move.
int sisi_mawari(int) {
    return 0;
}
