#include "support/session.h"
#include "game/game.h"
#include "platform/settings.h"

void reset_session() {
    // Nothing remembered: every test starts from the defaults.
    pf_settings_open(nullptr);
    startup_reset();
}
