// Reviewing a game: the move numbers kept up to date on the board.
#include "display/display.h"
#include "game/game.h"
#include "window/window.h"
#include <cstdint>

namespace {

// What the move numbers and the graph show: the board, the move shown and
// the record's length.
uint64_t kyokumen_kagi() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(static_cast<uint64_t>(banSize));
    mix(static_cast<uint64_t>(tesuu));
    mix(static_cast<uint64_t>(kifuLen));
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) mix(static_cast<uint64_t>(Ban[x][y].iro));
    return h;
}

} // namespace

void review_kousin() {
    static uint64_t mae = 0;
    const uint64_t kagi = kyokumen_kagi();
    if (kagi == mae) return;
    mae = kagi;
    // The stones were drawn again without their numbers.
    if (tejun_F == 1 && hWndMain) pf_invalidate(hWndMain, 0);
}
