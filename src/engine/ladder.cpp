#include "engine/ladder.h"

int sityou_yomi(int, int, int, int, int) {
    return 0;
}
