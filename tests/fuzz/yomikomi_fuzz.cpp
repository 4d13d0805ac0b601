// libFuzzer target for loading files into the game: the bytes become a file,
// the menu command loads it as the user would, and whatever it accepts must
// leave consistent tables, survive the analysis, and replay to the start
// position and back.  The first byte picks the layout (.ban, .kf1, .kif).
#include "board/ban.h"
#include "board/ban_check.h"
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "records/records.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string chosen;

void die(const char* what) {
    char why[256] = "";
    ban_check(why, sizeof why);
    std::fprintf(stderr, "%s (%s)\n", what, why);
    std::abort();
}

void check(const char* when) {
    if (!ban_check()) die(when);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    headless_reset();
    headless_on_file_dialog([](int, const char*, std::string& path) {
        path = chosen;
        return true;
    });
    headless_draw_without_files(true);
    banSize = 19;
    ban_reset();
    ban_zenkousin();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const char* const ext[3] = {".ban", ".kf1", ".kif"};
    const int layout = data[0] % 3;
    // In memory where the system has a place for it.
    static const char* const folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    const std::string path =
        std::string(folder) + "/igo_yomikomi_" + std::to_string(getpid()) + ext[layout];
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
    chosen = path;
    headless_clear_log();

    if (layout == 0) {
        banYomikomi(hWndMain);
        check("after loading a position");
        unlink(path.c_str());
        return 0;
    }
    const int loaded = kifuYomikomi(hWndMain);
    unlink(path.c_str());
    if (!loaded) return 0;
    check("after loading a record");
    // Back to the start without the analysis: the captures put back must
    // give the start position exactly.
    static i8 end[BAN_DIM][BAN_DIM];
    for (int x = 0; x < BAN_DIM; x++)
        for (int y = 0; y < BAN_DIM; y++) end[x][y] = Ban[x][y].iro;
    const i32 age1 = agehama[1], age2 = agehama[2];
    while (tesuu > 0) kifuSaisei(0, 0, 0);
    for (int x = 0; x <= banSize + 1; x++)
        for (int y = 0; y <= banSize + 1; y++)
            if (Ban[x][y].iro != Ban[x][y].iro_banmen) die("the start position is not restored");
    if (agehama[1] != 0 || agehama[2] != 0) die("prisoners left at the start");
    while (tesuu < kifuLen) kifuSaisei(1, 0, 0);
    for (int x = 0; x < BAN_DIM; x++)
        for (int y = 0; y < BAN_DIM; y++)
            if (Ban[x][y].iro != end[x][y]) die("replayed to another position");
    if (agehama[1] != age1 || agehama[2] != age2) die("replayed to other prisoners");
    // A step back and forward with the analysis, as the replay buttons do.
    if (tesuu > 0) {
        kifuItte(0);
        check("after a step back");
        kifuItte(1);
        check("after a step forward");
    }
    return 0;
}
