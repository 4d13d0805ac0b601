#include "support/session.h"
#include "game/game.h"

void reset_session() {
    startup_reset();
}
