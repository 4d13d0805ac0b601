// libFuzzer target for loading files into the game: the bytes become a file,
// the menu command loads it as the user would, and whatever it accepts must
// leave consistent tables, survive the analysis, replay to the start position
// and back, and come back the same when it is saved and read again, in the
// program's own layout and as SGF.  The first byte picks the layout (.ban,
// .kf1, .kif).
#include "board/ban.h"
#include "board/ban_check.h"
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "records/records.h"
#include "records/sgf.h"
#include "records/yomi.h"
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>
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

// The captures of a move as a set: each reader lists them in its own order.
std::vector<std::pair<int, int>> toriSet(const KifuRec& r) {
    std::vector<std::pair<int, int>> v;
    for (int k = 1; k <= r.toriKazu; k++) v.push_back({r.toriX[k], r.toriY[k]});
    std::sort(v.begin(), v.end());
    return v;
}

// Saves the game (kind as fileSave) to path and reads the file again into
// recordBuf: what the program writes it must read.
void saveAndRead(const std::string& path, int kind, int layout) {
    std::snprintf(fileName, sizeof fileName, "%s", path.c_str());
    if (!fileSave(hWndMain, kind)) die(("cannot save " + path).c_str());
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) die("the saved file is not there");
    const int ok = layout == LAYOUT_SGF ? read_sgf(f) : read_record(f, layout);
    std::fclose(f);
    unlink(path.c_str());
    if (!ok) {
        std::fprintf(stderr, "%s\n", recordBuf.msg);
        die(("the file written is refused: " + path).c_str());
    }
}

// The record read back is the game's: size, komi, start position and moves
// (an SGF file has no moves of colour 0, and names only what it can spell).
void sameRecord(bool sgf) {
    const RecordBuf& b = recordBuf;
    if (b.banSize != banSize) die("another board size");
    if (b.komi != komi) die("another komi");
    for (int x = 0; x <= banSize + 1; x++)
        for (int y = 0; y <= banSize + 1; y++)
            if (b.iro[x][y] != Ban[x][y].iro_banmen) die("another start position");
    if (!sgf && (std::strcmp(b.kuro_name, kuro_name) != 0 || std::strcmp(b.siro_name, siro_name)))
        die("other names");
    int n = 0;
    for (int m = 1; m <= tesuu; m++) {
        const KifuRec& r = kifu[m];
        if (sgf && r.iro == 0) continue;
        if (++n > b.kifuLen) die("moves lost");
        const KifuRec& q = b.kifu[n];
        if (q.iro != r.iro || q.x != r.x || q.y != r.y || toriSet(q) != toriSet(r))
            die("another move");
    }
    if (n != b.kifuLen) die("moves gained");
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

    const std::string again =
        std::string(folder) + "/igo_yomikomi_again_" + std::to_string(getpid());
    if (layout == 0) {
        const int loaded = banYomikomi(hWndMain);
        check("after loading a position");
        unlink(path.c_str());
        if (!loaded) return 0;
        saveAndRead(again + ".ban", 1, LAYOUT_BAN);
        for (int x = 0; x <= banSize + 1; x++)
            for (int y = 0; y <= banSize + 1; y++)
                if (recordBuf.iro[x][y] != Ban[x][y].iro) die("another position read back");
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
    saveAndRead(again + ".kf1", 2, LAYOUT_KF1);
    sameRecord(false);
    saveAndRead(again + ".sgf", 2, LAYOUT_SGF);
    sameRecord(true);
    return 0;
}
