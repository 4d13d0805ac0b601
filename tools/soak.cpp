// soak: computer-against-computer games with every consistency check on.
//
// Each game draws its board size, players, handicap and names from the run's
// seed and its own number, and is played through the main window's own
// commands on the headless backend: the new-game and continue dialogs, the
// control windows' buttons, the file menu with its file dialogs, position
// editing and record stepping.  In the middle of a game it takes moves back,
// edits the position, saves and loads every file kind and compares what comes
// back (records as .kf1, .kif and SGF), loads missing and bad files, and steps
// through the record forward and back.  After every move and every event the board tables are
// recounted (ban_check) and the board is compared with the record replayed from its start position;
// at a share of the positions the computer's choice is made once more in advance and must leave the
// whole state as it was.
//
// Every game runs in a process of its own, forked from a process that has
// touched nothing, so a game replays alone exactly as it ran in the soak.
#include "board/ban.h"
#include "board/ban_check.h"
#include "board/legality.h"
#include "play/move.h"
#include "display/display.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/sakiyomi.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "records/plain_ban.h"
#include "records/records.h"
#include "support/game_record.h"
#include "support/snapshot.h"
#include "tactics/ladder.h"
#include "window/window.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// ---- options

struct Options {
    long games = 100;
    unsigned long long seed = 1;
    int jobs = 0;    // 0: one per core
    long only = -1;  // --game K: that game alone, in this process
    int share = 10;  // percent of positions where te_kime's invariant is checked
    int events = 4;  // percent of turns that start an event instead of a move
    int timeout = 0; // seconds per game; 0: none
    bool verbose = false;
    bool diagnose = false;
};
Options opt;
const char* prog = "soak";

void usage() {
    std::fprintf(stderr,
                 "usage: %s [--games N] [--seed S] [--jobs J] [--share P] [--events P]\n"
                 "          [--timeout SECONDS] [--game K [--verbose] [--diagnose]]\n"
                 "  --games N    number of games (default 100)\n"
                 "  --seed S     seed of the run (default 1)\n"
                 "  --jobs J     games played at once (default: one per core)\n"
                 "  --share P    percent of positions where the computer's choice is\n"
                 "               checked to leave everything as it was (default 10)\n"
                 "  --events P   percent of turns that start an event (default 4)\n"
                 "  --timeout S  a game that takes longer is a fault (default: none)\n"
                 "  --game K     plays game K of the run alone (what a fault report\n"
                 "               prints); --verbose prints its every event, --diagnose\n"
                 "               names the test move that breaks the computer's invariant\n",
                 prog);
}

bool number(const char* s, unsigned long long max, unsigned long long* out) {
    if (!s || !*s) return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(s, &end, 10);
    if (errno || *end || v > max || s[0] == '-') return false;
    *out = v;
    return true;
}

bool parse(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        unsigned long long n = 0;
        auto take = [&](unsigned long long max) {
            if (!number(v, max, &n)) return false;
            i++;
            return true;
        };
        if (a == "--verbose") {
            opt.verbose = true;
        } else if (a == "--diagnose") {
            opt.diagnose = true;
        } else if (a == "--games" && take(1000000000)) {
            opt.games = static_cast<long>(n);
        } else if (a == "--seed" && take(~0ull)) {
            opt.seed = n;
        } else if (a == "--jobs" && take(1024)) {
            opt.jobs = static_cast<int>(n);
        } else if (a == "--share" && take(100)) {
            opt.share = static_cast<int>(n);
        } else if (a == "--events" && take(100)) {
            opt.events = static_cast<int>(n);
        } else if (a == "--timeout" && take(1000000)) {
            opt.timeout = static_cast<int>(n);
        } else if (a == "--game" && take(1000000000)) {
            opt.only = static_cast<long>(n);
        } else {
            return false;
        }
    }
    return true;
}

std::string replay_command(long k) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%s --seed %llu --game %ld --share %d --events %d", prog,
                  opt.seed, k, opt.share, opt.events);
    return buf;
}

// ---- one game

// Where the game process reports: the pipe to the parent, or -1 when the game
// runs alone.
int outFd = -1;
long gameNo;
std::mt19937_64 rng;
std::vector<std::string> trail; // the last events, shown with a fault
long movesReported, movesPlayed, eventsDone;
std::string tmpDir;

unsigned long long mix(unsigned long long z) {
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int pick(int n) {
    return static_cast<int>(rng() % static_cast<unsigned long long>(n));
}
bool chance(int percent) {
    return pick(100) < percent;
}

void send(const std::string& line) {
    if (outFd < 0) return;
    // One write of less than PIPE_BUF bytes: lines of games running at once
    // never interleave.
    std::string s = line.substr(0, 1000);
    for (char& c : s)
        if (c == '\n') c = ' ';
    s += '\n';
    if (write(outFd, s.data(), s.size()) < 0) std::_Exit(3);
}

void note(const char* fmt, ...) {
    char buf[300];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    char line[340];
    std::snprintf(line, sizeof line, "move %d: %s", tesuu, buf);
    if (opt.verbose) std::fprintf(stderr, "%s\n", line);
    trail.push_back(line);
    if (trail.size() > 30) trail.erase(trail.begin());
}

std::string diagram() {
    std::string s;
    for (int y = 1; y <= banSize && y < BAN_DIM - 1; y++) {
        for (int x = 1; x <= banSize && x < BAN_DIM - 1; x++) {
            const int c = Ban[x][y].iro;
            s += c == 1 ? 'X' : c == 2 ? 'O' : c == 0 ? '.' : '?';
        }
        s += '\n';
    }
    return s;
}

[[noreturn]] void fault(const char* fmt, ...) {
    char buf[700];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    char line[800];
    std::snprintf(line, sizeof line, "f %ld move %d mode %d: %s", gameNo, tesuu, gameMode, buf);
    send(line);
    if (outFd < 0) {
        std::fprintf(stderr, "FAULT in game %ld at move %d (mode %d): %s\nlast events:\n", gameNo,
                     tesuu, gameMode, buf);
        for (const std::string& t : trail) std::fprintf(stderr, "  %s\n", t.c_str());
        std::fprintf(stderr, "board:\n%s", diagram().c_str());
    }
    std::fflush(stderr);
    std::_Exit(1);
}

void report_moves() {
    if (movesPlayed - movesReported >= 20) {
        send("m " + std::to_string(movesPlayed - movesReported));
        movesReported = movesPlayed;
    }
}

// ---- the window, as a user works it

long pos(int px, int py) {
    return static_cast<long>((py & 0xffff) << 16 | (px & 0xffff));
}
void menu(int id) {
    pf_send_message(hWndMain, PM_COMMAND, id, 0);
    headless_flush_paints();
}
void button(PWnd w, int id) {
    pf_send_message(w, PM_COMMAND, id, 0);
    headless_flush_paints();
}
void tick() {
    headless_tick();
    headless_flush_paints();
    headless_clear_log();
}

// Names as a user may type them: empty, short, long, Japanese and not.
const char* const kNames[] = {
    "",
    "Alice",
    "碁天丸",
    "本因坊秀策",
    "ａｂｃ１２３",
    "ﾊﾝｶｸｶﾅ",
    "名前がとても長い人の名前ですよ",
    "an overlong name that does not fit in twenty bytes",
    "Ünïcødé 中文 한국어",
    "😀 smile",
    " spaces  ",
    "12345678901234567890",
    "１２３４５６７８９０",
    "back\\slash,comma",
};
const int kNameCount = sizeof kNames / sizeof kNames[0];

const char* random_name() {
    return kNames[pick(kNameCount)];
}

std::vector<std::string> boxes; // message boxes since the last event began
bool missingOk = false;         // "ファイルが見つかりません" is expected now

void on_box(const char* text, const char* caption) {
    const std::string t = text ? text : "", c = caption ? caption : "";
    // The program's consistency checks name themselves "... Error".
    if (c == "error" || c == "Error" || c == "ERROR" || c == "エラー" ||
        t.find("Error") != std::string::npos || t.find("ERROR") != std::string::npos)
        fault("message box [%s] %s", c.c_str(), t.c_str());
    if (t == "ファイルが見つかりません" && !missingOk)
        fault("message box [%s] %s", c.c_str(), t.c_str());
    boxes.push_back(t);
}

// Answers the next dialog (new game or continue) with these choices.
struct Answer {
    int kuro, siro, ban, teai;
    int sente; // continue: 1 "黒先手", 2 "白先手", 0 as it stands
    bool cancel;
};

void dialog(int command, Answer a) {
    headless_on_dialog([a](PWnd d, int) {
        headless_select(d, IDC_KURO, a.kuro);
        headless_select(d, IDC_SIRO, a.siro);
        if (pf_dlg_item(d, IDC_BAN)) headless_select(d, IDC_BAN, a.ban);
        if (pf_dlg_item(d, IDC_TEAI)) headless_select(d, IDC_TEAI, a.teai);
        if (a.sente) headless_press(d, a.sente == 1 ? IDC_KURO_SENTE : IDC_SIRO_SENTE);
        if (chance(50)) pf_set_text(pf_dlg_item(d, IDC_KURO_NAME), random_name());
        if (chance(50)) pf_set_text(pf_dlg_item(d, IDC_SIRO_NAME), random_name());
        headless_press(d, a.cancel ? 2 : 1);
    });
    menu(command);
    headless_on_dialog(nullptr);
}

std::string fileAnswer; // the path the next file dialog chooses; empty: cancel
int fileDialogs;        // file dialogs shown so far

void file_menu(int command, const std::string& path) {
    fileAnswer = path;
    menu(command);
    fileAnswer.clear();
}

// ---- the checks

// What the checks may rely on.
bool tablesOn = false; // strings and analysis describe the board
bool refOn = false;    // the board is the record replayed from its start

// The record replayed on a plain board from the start position, each
// capture computed anew: it must list exactly the stones taken, and the
// result must be the board.
void reference_check(const char* where) {
    const int n = banSize;
    static PlainBan b;
    for (int x = 0; x <= n + 1; x++)
        for (int y = 0; y <= n + 1; y++) b[x][y] = Ban[x][y].iro_banmen;
    int age[3] = {0, 0, 0};
    static i32 takenX[TORI_MAX], takenY[TORI_MAX];
    for (int i = 1; i <= tesuu; i++) {
        const KifuRec& r = kifu[i];
        if (r.iro != 1 && r.iro != 2) fault("%s: record %d has colour %d", where, i, r.iro);
        if (r.x == 0 && r.y == 0) {
            if (r.toriKazu != 0) fault("%s: pass %d captures %d", where, i, r.toriKazu);
            continue;
        }
        if (r.x < 1 || r.x > n || r.y < 1 || r.y > n)
            fault("%s: record %d at (%d,%d)", where, i, r.x, r.y);
        if (b[r.x][r.y] != 0) fault("%s: record %d onto a stone at (%d,%d)", where, i, r.x, r.y);
        const int taken = plain_te(b, r.x, r.y, r.iro, takenX, takenY);
        if (taken != r.toriKazu)
            fault("%s: record %d at (%d,%d) lists %d captured stones, takes %d", where, i, r.x, r.y,
                  r.toriKazu, taken);
        for (int k = 1; k <= r.toriKazu; k++) {
            bool found = false;
            for (int t = 1; t <= taken; t++)
                found |= takenX[t] == r.toriX[k] && takenY[t] == r.toriY[k];
            if (!found)
                fault("%s: record %d lists (%d,%d), not taken", where, i, r.toriX[k], r.toriY[k]);
        }
        age[r.iro] += r.toriKazu;
    }
    for (int x = 1; x <= n; x++)
        for (int y = 1; y <= n; y++)
            if (Ban[x][y].iro != b[x][y])
                fault("%s: (%d,%d) is %d on the board, %d in the record replayed to move %d", where,
                      x, y, Ban[x][y].iro, b[x][y], tesuu);
    if (agehama[1] != age[1] || agehama[2] != age[2])
        fault("%s: prisoners %d/%d, the record gives %d/%d", where, agehama[1], agehama[2], age[1],
              age[2]);
}

void check(const char* where) {
    if (sakiyomi_F != 0 || hyouzi_F != 1)
        fault("%s: sakiyomi_F %d, hyouzi_F %d", where, sakiyomi_F, hyouzi_F);
    if (banSize != 9 && banSize != 13 && banSize != 19) fault("%s: banSize %d", where, banSize);
    if (tesuu < 0 || tesuu > kifuLen || kifuLen > TESUU_MAX)
        fault("%s: tesuu %d, kifuLen %d", where, tesuu, kifuLen);
    if (kifuPtr != &kifu[tesuu])
        fault("%s: kifuPtr at record %d, tesuu %d", where, static_cast<int>(kifuPtr - kifu), tesuu);
    for (int x = 0; x <= banSize + 1; x++)
        for (int y = 0; y <= banSize + 1; y++) {
            const bool ring = x == 0 || y == 0 || x == banSize + 1 || y == banSize + 1;
            const int c = Ban[x][y].iro_banmen;
            if (ring ? c != 3 : (c < 0 || c > 2))
                fault("%s: start position (%d,%d) is %d", where, x, y, c);
        }
    if (tablesOn) {
        char why[200];
        if (!ban_check(why, sizeof why)) fault("%s: ban_check: %s", where, why);
    }
    if (refOn) reference_check(where);
}

// The computer's choice made in advance: it must leave everything as it
// was but dame, which carries the test positions' G_rio, the overlay's
// marks on stones a take-back put back, and the random state.  With the
// ladder reader's cache on (the program as it plays), the analysis after a
// take-back may reuse an answer found in a test position, so then only the
// position, the record and the counters are compared; half of the games
// play without the cache and compare everything.  The random state is put
// back so that the move played next is the one the program would play.
bool cacheOff;

// A pass writes only the record: the analysis still holds the ko of the
// move before it, which the analysis after a test move no longer sees.
int invariant_allow() {
    const bool koLifted =
        tesuu >= 2 && kifuPtr->x == 0 && kifuPtr->y == 0 && kifu[tesuu - 1].toriKazu == 1;
    return SNAP_RANDOM | SNAP_OVERLAY | (cacheOff && !koLifted ? SNAP_DAME : SNAP_ANALYSIS);
}

std::vector<int> testMoves;

// The test move of a failed check that first leaves the game changed: the
// check runs again in a child process that records its test moves, and
// they are made one by one here.
void diagnose(int allow) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        static Snapshot before, after;
        sakiyomi_hook = [](i8 x, i8 y, i8 c) { testMoves.push_back(x | y << 8 | c << 16); };
        before.take();
        te_kime();
        after.take();
        const bool same = before.diff(after, allow).empty();
        const size_t n = testMoves.size() * sizeof(int);
        if (!same && write(fds[1], testMoves.data(), n) != static_cast<ssize_t>(n)) _exit(2);
        _exit(same ? 0 : 1);
    }
    close(fds[1]);
    std::vector<int> moves;
    int v;
    while (read(fds[0], &v, sizeof v) == sizeof v) moves.push_back(v);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) return;
    static Snapshot before, after;
    before.take();
    static BanRec b0[BAN_DIM][BAN_DIM];
    for (size_t i = 0; i < moves.size(); i++) {
        const int x = moves[i] & 0xff, y = moves[i] >> 8 & 0xff, c = moves[i] >> 16;
        std::memcpy(b0, Ban, sizeof b0);
        tameshi_te(static_cast<i8>(x), static_cast<i8>(y), static_cast<i8>(c));
        after.take();
        const std::string d = before.diff(after, allow);
        if (!d.empty()) {
            // Every point whose analysis changed.
            for (int i = 1; i <= banSize; i++)
                for (int j = 1; j <= banSize; j++) {
                    const BanRec &p = b0[i][j], &q = Ban[i][j];
                    if (p.zi != q.zi || p.G_rio != q.G_rio || p.seiryoku != q.seiryoku ||
                        p.sei_aki != q.sei_aki || p.dame != q.dame)
                        std::fprintf(stderr,
                                     "(%d,%d) iro %d: zi %d/%d G_rio %d/%d seiryoku %d/%d "
                                     "sei_aki %d/%d dame %d/%d\n",
                                     i, j, p.iro, p.zi, q.zi, p.G_rio, q.G_rio, p.seiryoku,
                                     q.seiryoku, p.sei_aki, q.sei_aki, p.dame, q.dame);
                }
            std::fprintf(stderr, "%s", diagram().c_str());
            for (int r = tesuu - 1; r <= tesuu; r++)
                if (r >= 1)
                    std::fprintf(stderr,
                                 "record %d: colour %d at (%d,%d), %d taken, first (%d,%d)\n", r,
                                 kifu[r].iro, kifu[r].x, kifu[r].y, kifu[r].toriKazu,
                                 kifu[r].toriX[1], kifu[r].toriY[1]);
        }
        if (!d.empty())
            fault("test move %d of %d, (%d,%d) of colour %d, changed %s", static_cast<int>(i + 1),
                  static_cast<int>(moves.size()), x, y, c, d.c_str());
    }
}

void te_kime_invariant() {
    static Snapshot before, after;
    const uint32_t r0 = random_state;
    const int allow = invariant_allow();
    if (opt.diagnose) diagnose(allow);
    before.take();
    const int chose = te_kime();
    const int x = teX, y = teY;
    after.take();
    const std::string d = before.diff(after, allow);
    if (!d.empty()) fault("te_kime changed %s", d.c_str());
    if (chose) {
        const int legal = utu_kanou(x, y, teban);
        kou_F = 0;
        if (!legal) fault("te_kime chose (%d,%d), which is not a legal move", x, y);
    }
    random_state = r0;
}

// ---- what a user does in the middle of a game

int kuroLevel, siroLevel, banChoice, teaiChoice;

void after_start(const char* what) {
    tablesOn = true;
    refOn = true;
    check(what);
}

void new_game() {
    if (chance(10)) {
        dialog(IDM_SINKI, Answer{pick(4), pick(4), pick(3), pick(10), 0, true});
        note("new game dialog cancelled");
        check("cancelled new game");
    }
    dialog(IDM_SINKI, Answer{kuroLevel, siroLevel, banChoice, teaiChoice, 0, false});
    note("new game (%s): %d lines, levels %d/%d, handicap choice %d",
         cacheOff ? "ladder cache off" : "ladder cache on", banSize, kuroLevel, siroLevel,
         teaiChoice);
    if (gameMode != 4 || tesuu != 0 || !pf_is_visible(hWndChild2))
        fault("new game: mode %d, move %d", gameMode, tesuu);
    after_start("new game");
}

// Continues with these players; the side to move is chosen as a user would
// (mostly the one who was to move).
void continue_game(int kuro, int siro) {
    const int sente = chance(80) ? teban : 1 + pick(2);
    dialog(IDM_KEIZOKU, Answer{kuro, siro, 0, 0, sente == 1 ? 1 : 2, false});
    note("continue: levels %d/%d, %s first", kuro, siro, sente == 1 ? "black" : "white");
    const int want = kuro && siro ? 4 : kuro ? 3 : siro ? 2 : 1;
    if (gameMode != want) fault("continue: mode %d, want %d", gameMode, want);
    after_start("continue");
}

void back_to_computers() {
    if (chance(15)) {
        kuroLevel = 1 + pick(3);
        siroLevel = 1 + pick(3);
    }
    continue_game(kuroLevel, siroLevel);
}

void stop() {
    button(hWndChild2, IDB_TEISI);
    if (teisi_F != 1) fault("ストップ left teisi_F %d", teisi_F);
}

// A click anywhere in the client area, on the board or beside it.
void random_click() {
    int px, py;
    if (chance(80)) {
        const int k = 1 + pick(banSize), l = 1 + pick(banSize);
        px = banLeft + (k - 1) * masuHaba + pick(masuHaba);
        py = banTop + (l - 1) * masuHaba + pick(masuHaba);
    } else {
        px = pick(700) - 30;
        py = pick(540) - 30;
    }
    pf_send_message(hWndMain, PM_LBUTTONDOWN, 0, pos(px, py));
    headless_flush_paints();
    note("click at pixel (%d,%d)", px, py);
}

// A person takes over one side, takes moves back, maybe plays or passes,
// and hands the game back to the computers.
void take_back() {
    stop();
    const bool blackHuman = chance(50);
    continue_game(blackHuman ? 0 : kuroLevel, blackHuman ? siroLevel : 0);
    for (int i = 0, n = 1 + pick(3); i < n; i++) {
        const int r = pick(10);
        if (r < 6) {
            const int was = tesuu;
            button(hWndChild3, IDB_MATTA);
            note("まった!!");
            const int want = was >= 2 ? was - 2 : 0;
            if (tesuu != want || kifuLen != tesuu)
                fault("まった from move %d: move %d, record %d", was, tesuu, kifuLen);
        } else if (r < 8) {
            random_click();
        } else if (r < 9) {
            button(hWndChild3, IDB_PASS);
            note("パス");
        } else {
            tick();
            note("tick");
        }
        check("take-back");
    }
    back_to_computers();
}

std::string path_for(const char* base, const char* ext) {
    return tmpDir + "/" + base + ext;
}

void write_file(const std::string& path, const std::string& data) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) fault("cannot write %s", path.c_str());
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
}

// What a record file must bring back.
struct Saved {
    i32 size, moves, komi, age[3];
    char kuro[21], siro[21];
    i8 iro[BAN_DIM][BAN_DIM], start[BAN_DIM][BAN_DIM];
    std::vector<KifuRec> recs;
    void take() {
        size = banSize, moves = tesuu, komi = ::komi;
        age[1] = agehama[1], age[2] = agehama[2];
        std::memcpy(kuro, kuro_name, sizeof kuro);
        std::memcpy(siro, siro_name, sizeof siro);
        for (int x = 0; x < BAN_DIM; x++)
            for (int y = 0; y < BAN_DIM; y++)
                iro[x][y] = Ban[x][y].iro, start[x][y] = Ban[x][y].iro_banmen;
        recs.assign(kifu + 1, kifu + 1 + tesuu);
    }
    // The board alone (a position file).
    void same_board(const char* what) const {
        if (banSize != size) fault("%s: %d lines, saved %d", what, banSize, size);
        for (int x = 0; x <= size + 1; x++)
            for (int y = 0; y <= size + 1; y++)
                if (Ban[x][y].iro != iro[x][y])
                    fault("%s: (%d,%d) is %d, saved %d", what, x, y, Ban[x][y].iro, iro[x][y]);
    }
    // An SGF record lists no captures: its reader finds them, in an order
    // of its own, so there they are compared as sets.
    void same_record(const char* what, bool withKomi, bool anyOrder = false) const {
        same_board(what);
        if (tesuu != moves || kifuLen != moves)
            fault("%s: move %d of %d, saved at %d", what, tesuu, kifuLen, moves);
        if (withKomi && ::komi != komi) fault("%s: komi %d, saved %d", what, ::komi, komi);
        if (std::strcmp(kuro_name, kuro) || std::strcmp(siro_name, siro))
            fault("%s: names '%s'/'%s', saved '%s'/'%s'", what, kuro_name, siro_name, kuro, siro);
        if (agehama[1] != age[1] || agehama[2] != age[2])
            fault("%s: prisoners %d/%d, saved %d/%d", what, agehama[1], agehama[2], age[1], age[2]);
        for (int x = 0; x <= size + 1; x++)
            for (int y = 0; y <= size + 1; y++)
                if (Ban[x][y].iro_banmen != start[x][y])
                    fault("%s: start (%d,%d) is %d, saved %d", what, x, y, Ban[x][y].iro_banmen,
                          start[x][y]);
        for (int i = 1; i <= moves; i++) {
            const KifuRec &a = kifu[i], &b = recs[static_cast<size_t>(i - 1)];
            bool same = a.x == b.x && a.y == b.y && a.iro == b.iro && a.toriKazu == b.toriKazu;
            for (int k = 1; same && k <= a.toriKazu; k++) {
                same = a.toriX[k] == b.toriX[k] && a.toriY[k] == b.toriY[k];
                for (int j = 1; !same && anyOrder && j <= b.toriKazu; j++)
                    same = a.toriX[k] == b.toriX[j] && a.toriY[k] == b.toriY[j];
            }
            if (!same) fault("%s: record %d differs from the one saved", what, i);
        }
    }
};

void expect_mode(int mode, const char* what) {
    if (gameMode != mode)
        fault("%s: mode %d, want %d%s%s", what, gameMode, mode, boxes.empty() ? "" : "; ",
              boxes.empty() ? "" : boxes.back().c_str());
}

// Saves the record through the menu; its text.
std::string save_record(const std::string& path) {
    file_menu(IDM_KIF_SAVE, path);
    expect_mode(0, "record saved");
    const std::string text = read_bytes(path);
    if (text.empty()) fault("record saved to %s: no file", path.c_str());
    return text;
}

void load_record(const std::string& path, const char* what) {
    file_menu(IDM_KIF_LOAD, path);
    expect_mode(50, what);
    if (!pf_is_visible(hWndChild) || pf_is_visible(hWndChild2) || pf_is_visible(hWndChild3))
        fault("%s: the replay control is not the one shown", what);
    after_start(what);
}

// The .kf1 header line "size moves komi" as the older layout's two lines.
std::string as_kif(const std::string& kf1) {
    size_t p = 0;
    for (int line = 0; line < 2; line++) p = kf1.find('\n', p) + 1;
    const size_t e = kf1.find('\n', p);
    int size = 0, moves = 0, k = 0;
    std::sscanf(kf1.c_str() + p, "%d %d %d", &size, &moves, &k);
    char head[80];
    std::snprintf(head, sizeof head, "%2d %3d\r\n%2d %3d\r\n", size, moves, size, moves);
    return kf1.substr(0, p) + head + kf1.substr(e + 1);
}

void replay_steps(int n);

enum { RT_KF1, RT_KIF, RT_SGF };

// Saves the record, loads it back (as .kf1, as the older .kif made from it,
// or as SGF) and compares; the copy saved from what was loaded must be the
// same file.
void record_round_trip(int kind) {
    if (chance(80)) stop();
    Saved s;
    s.take();
    const char* ext = kind == RT_SGF ? ".sgf" : ".kf1";
    const std::string a = save_record(path_for("game", ext));
    note("record saved as %s (%d moves)", ext, tesuu);
    std::string from = path_for("game", ext);
    if (kind == RT_KIF) {
        from = path_for("game", ".kif");
        write_file(from, as_kif(a));
    }
    const char* what = kind == RT_KIF   ? "older record loaded"
                       : kind == RT_SGF ? "SGF record loaded"
                                        : "record loaded";
    load_record(from, what);
    note("%s", what);
    s.same_record(what, kind != RT_KIF, kind == RT_SGF);
    const std::string b = save_record(path_for("again", ext));
    if (a != b) fault("the record saved after loading differs from the one loaded (%s)", ext);
    load_record(path_for("again", ext), "record loaded again");
    if (chance(60)) replay_steps(5 + pick(40));
    back_to_computers();
}

void position_round_trip() {
    if (chance(80)) stop();
    Saved s;
    s.take();
    const std::string path = path_for("board", ".ban");
    file_menu(IDM_BAN_SAVE, path);
    expect_mode(0, "position saved");
    const std::string a = read_bytes(path);
    file_menu(IDM_BAN_LOAD, path);
    expect_mode(0, "position loaded");
    note("position saved and loaded");
    if (tesuu != 0 || kifuLen != 0) fault("position loaded: move %d of %d", tesuu, kifuLen);
    s.same_board("position loaded");
    after_start("position loaded");
    file_menu(IDM_BAN_SAVE, path_for("board2", ".ban"));
    if (read_bytes(path_for("board2", ".ban")) != a)
        fault("the position saved after loading differs from the one loaded");
    back_to_computers();
}

// Steps through a loaded record with the menu, the replay control and
// automatic replay; every step must show the record's position.
void replay_steps(int n) {
    for (int i = 0; i < n; i++) {
        const int r = pick(20);
        if (r < 5) {
            menu(IDM_SUSUMU);
            note("一手進む");
        } else if (r < 10) {
            menu(IDM_MODORU);
            note("一手戻る");
        } else if (r < 12) {
            button(hWndChild, IDB_SUSUMU);
            note("->");
        } else if (r < 14) {
            button(hWndChild, IDB_MODORU);
            note("<-");
        } else if (r < 15) {
            menu(IDM_SYOTE);
            note("初手にジャンプ");
        } else if (r < 16) {
            menu(IDM_SAIGO);
            note("最終手にジャンプ");
        } else {
            const bool forward = r < 18;
            button(hWndChild, forward ? IDB_SAISEI_MAE : IDB_SAISEI_USIRO);
            note("%s", forward ? "->>" : "<<-");
            for (int t = 0, m = 1 + pick(30); t < m && saisei_F; t++) {
                tick();
                check("automatic replay");
            }
            if (saisei_F) {
                button(hWndChild, IDB_TEISI);
                note("■");
            }
        }
        check("record step");
    }
}

// Stones clicked onto the board and off it, then play goes on from there.
void edit_position() {
    menu(chance(50) ? IDM_KURO_HAITI : IDM_SIRO_HAITI);
    note("editing, %s stones", teban == 1 ? "black" : "white");
    expect_mode(10, "editing");
    tablesOn = false; // nothing but the colours is kept up while editing
    if (chance(5)) {
        menu(IDM_ZENKESI);
        note("全ての石を消す");
    }
    for (int i = 0, n = 1 + pick(10); i < n; i++) {
        if (chance(10)) menu(chance(50) ? IDM_KURO_HAITI : IDM_SIRO_HAITI);
        random_click();
        check("editing");
    }
    back_to_computers();
}

// A file that is missing, has the wrong name or is damaged: either a message
// and nothing changed, or (a damaged file the reader cannot tell from a good
// one) a record or position that loads consistently.
void bad_file() {
    const bool stopped = chance(50);
    if (stopped) stop();
    static Snapshot before, after;
    const i32 mode = gameMode;
    before.take();
    const int r = pick(6);
    std::string path;
    int command = IDM_KIF_LOAD;
    missingOk = false;
    if (r == 0) {
        path = path_for("missing", chance(50) ? ".kf1" : ".ban");
        command = path.back() == 'n' ? IDM_BAN_LOAD : IDM_KIF_LOAD;
        missingOk = true;
    } else if (r == 1) {
        path = path_for("record", ".txt");
        write_file(path, "x\r\ny\r\n 9   0  0\r\n");
    } else if (r == 2) {
        // A save that cannot be written: the game goes on as it was.
        path = tmpDir + "/no such folder/game.kf1";
        command = chance(50) ? IDM_KIF_SAVE : IDM_BAN_SAVE;
        missingOk = true;
    } else {
        // A real record or position cut short or with bytes changed.
        const bool record = r != 5;
        const std::string good = path_for("good", record ? ".kf1" : ".ban");
        Saved s;
        s.take();
        std::string text;
        {
            // Written directly: the save command would end the game.
            FILE* f = std::fopen(good.c_str(), "wb");
            if (!f) fault("cannot write %s", good.c_str());
            if (record) {
                std::fprintf(f, "%s\r\n%s\r\n%2d %3d %2d\r\n", kuro_name, siro_name, banSize, tesuu,
                             komi);
            } else {
                std::fprintf(f, "%2d\r\n", banSize);
            }
            for (int x = 0; x <= banSize + 1; x++) {
                for (int y = 0; y <= banSize + 1; y++)
                    std::fprintf(f, "%2d", record ? Ban[x][y].iro_banmen : Ban[x][y].iro);
                std::fputs("\r\n", f);
            }
            for (int i = 1; record && i <= tesuu; i++) {
                const KifuRec& k = kifu[i];
                std::fprintf(f, "%2d %2d,%2d %3d\r\n", k.iro, k.x, k.y, k.toriKazu);
                for (int j = 1; j <= k.toriKazu; j++)
                    std::fprintf(f, " %2d,%2d\r\n", k.toriX[j], k.toriY[j]);
            }
            std::fclose(f);
            text = read_bytes(good);
        }
        if (r == 3 && !text.empty()) {
            text.resize(static_cast<size_t>(pick(static_cast<int>(text.size()))));
        } else {
            for (int i = 0, n = 1 + pick(4); i < n && !text.empty(); i++) {
                const char junk[] = "0123456789 -,\r\n\x82\xa0x";
                text[static_cast<size_t>(pick(static_cast<int>(text.size())))] =
                    junk[pick(sizeof junk - 1)];
            }
        }
        path = path_for("bad", record ? ".kf1" : ".ban");
        write_file(path, text);
        command = record ? IDM_KIF_LOAD : IDM_BAN_LOAD;
    }
    boxes.clear();
    file_menu(command, path);
    missingOk = false;
    note("file %s with command %d: %d messages", path.c_str(), command, int(boxes.size()));
    const bool loaded =
        (command == IDM_KIF_LOAD && gameMode == 50) || (command == IDM_BAN_LOAD && gameMode == 0);
    if (!loaded || r < 3) {
        after.take();
        const std::string d = before.diff(after);
        if (!d.empty() || gameMode != mode) fault("a refused file changed %s", d.c_str());
        if (boxes.empty()) fault("a refused file without a message");
        check("refused file");
        if (gameMode != 4 || stopped) back_to_computers();
        return;
    }
    // A damaged record that loaded: its moves need not be legal, so only the
    // tables are checked, through steps both ways, and a new game follows.
    tablesOn = true;
    refOn = false;
    check("damaged file loaded");
    if (command == IDM_KIF_LOAD)
        for (int i = 0, n = pick(20); i < n; i++) {
            menu(chance(50) ? IDM_SUSUMU : IDM_MODORU);
            if (chance(10)) menu(chance(50) ? IDM_SYOTE : IDM_SAIGO);
            check("damaged record step");
        }
    new_game();
}

// Menus and dialogs cancelled: nothing may change.
void cancelled() {
    static Snapshot before, after;
    const i32 mode = gameMode, kifu_len = kifuLen;
    before.take();
    const int r = pick(3);
    if (r == 0) dialog(IDM_SINKI, Answer{pick(4), pick(4), pick(3), pick(10), 0, true});
    if (r == 1) dialog(IDM_KEIZOKU, Answer{pick(4), pick(4), 0, 0, 1 + pick(2), true});
    if (r == 2) file_menu(IDM_KIF_SAVE + pick(4), "");
    after.take();
    note("cancelled %d", r);
    const std::string d = before.diff(after);
    if (!d.empty() || gameMode != mode || kifuLen != kifu_len)
        fault("a cancelled dialog changed %s", d.c_str());
    check("cancelled");
}

void display() {
    static const int commands[] = {IDM_ZI_ON, IDM_ZI_OFF, IDM_ZAHYOU_ON, IDM_ZAHYOU_OFF, IDM_ABOUT};
    const int c = commands[pick(5)];
    menu(c);
    note("display command %d", c);
    check("display");
}

void event() {
    eventsDone++;
    boxes.clear();
    switch (pick(15)) {
    case 0:
    case 1:
    case 2:
        take_back();
        break;
    case 3:
    case 4:
        record_round_trip(RT_KF1);
        break;
    case 5:
        record_round_trip(chance(50) ? RT_KIF : RT_SGF);
        break;
    case 6:
    case 7:
        position_round_trip();
        break;
    case 8:
    case 9:
        edit_position();
        break;
    case 10:
    case 11:
        bad_file();
        break;
    case 12:
        cancelled();
        break;
    default:
        display();
        break;
    }
}

// One turn of the computer, through the timer tick.
void computer_move() {
    const int was = tesuu;
    if (chance(opt.share)) te_kime_invariant();
    tick();
    if (!syuukyoku_F && tesuu != was + 1)
        fault("a tick in mode %d went from move %d to %d", gameMode, was, tesuu);
    if (tesuu == was + 1) movesPlayed++;
    check("move");
    report_moves();
}

void play(long k) {
    gameNo = k;
    rng.seed(mix(opt.seed ^ mix(static_cast<unsigned long long>(k))));
    char dir[] = "/tmp/igo_soak_XXXXXX";
    if (!mkdtemp(dir)) fault("mkdtemp: %s", std::strerror(errno));
    tmpDir = dir;

    headless_reset();
    headless_on_message_box([](const char* text, const char* caption, int) {
        on_box(text, caption);
        return 1;
    });
    headless_on_file_dialog([](int, const char*, std::string& path) {
        fileDialogs++;
        if (fileAnswer.empty()) return false;
        path = fileAnswer;
        return true;
    });
    if (!RegisterIgoClass(1, WndProc, "igo", 0) || !CreateMainWindow(1, "igo"))
        fault("the main window cannot be made");
    random_state = static_cast<uint32_t>(rng());
    cacheOff = chance(50);
    sityou_cache_F = cacheOff ? 0 : 1;
    banChoice = pick(3);
    kuroLevel = 1 + pick(3);
    siroLevel = 1 + pick(3);
    teaiChoice = pick(10);
    send("s " + std::to_string(k) + " " + std::to_string(9 + 4 * banChoice + 2 * (banChoice == 2)) +
         " " + std::to_string(kuroLevel) + " " + std::to_string(siroLevel) + " " +
         std::to_string(teaiChoice));
    new_game();

    int endings = 0;
    for (int turns = 0; turns < 3000; turns++) {
        if (syuukyoku_F) {
            note("game over");
            // After the end: the judgement, or a take-back and play on.
            if (endings++ < 2 && chance(40)) {
                take_back();
                continue;
            }
            if (chance(70)) {
                menu(IDM_HANTEI);
                note("終局判定");
                expect_mode(0, "judgement");
                // The dead stones are lifted from the colours alone.
                tablesOn = refOn = false;
            }
            break;
        }
        if (chance(opt.events))
            event();
        else
            computer_move();
    }
    // The window must always take a new game afterwards.
    new_game();
    for (int i = 0; i < 3 && !syuukyoku_F; i++) computer_move();
    send("m " + std::to_string(movesPlayed - movesReported));
    send("d " + std::to_string(k) + " " + std::to_string(movesPlayed) + " " +
         std::to_string(eventsDone));
    for (const char* f : {"game.kf1", "game.kif", "game.sgf", "again.kf1", "again.sgf", "board.ban",
                          "board2.ban", "record.txt", "good.kf1", "good.ban", "bad.kf1", "bad.ban"})
        unlink((tmpDir + "/" + f).c_str());
    rmdir(tmpDir.c_str());
}

// ---- the run: games in parallel processes

struct Running {
    long game;
    std::chrono::steady_clock::time_point start;
};

std::string clock_text(double s) {
    char buf[40];
    const long t = static_cast<long>(s);
    std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", t / 3600, t / 60 % 60, t % 60);
    return buf;
}

int run() {
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        return 2;
    }
    const int jobs = opt.jobs > 0 ? opt.jobs : static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    std::map<pid_t, Running> running;
    std::map<long, bool> faulted;  // games that reported a fault
    std::map<long, bool> finished; // games that reported their end
    long next = 0, done = 0, moves = 0, faults = 0;
    std::map<int, long> bySize;
    std::map<std::string, long> byLevel, byTeai;
    const auto t0 = std::chrono::steady_clock::now();
    auto last = t0;
    const bool tty = isatty(2);
    std::string partial;

    auto progress = [&](bool final) {
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::fprintf(stderr, "%ssoak: games %ld/%ld  moves %ld  faults %ld  %s%s", tty ? "\r" : "",
                     done, opt.games, moves, faults, clock_text(s).c_str(),
                     tty && !final ? "   " : "\n");
        std::fflush(stderr);
    };
    auto handle = [&](const std::string& line) {
        if (line.size() < 2) return;
        const char kind = line[0];
        const char* rest = line.c_str() + 2;
        if (kind == 'm') {
            moves += std::atol(rest);
        } else if (kind == 's') {
            long k;
            int size, kuro, siro, teai;
            if (std::sscanf(rest, "%ld %d %d %d %d", &k, &size, &kuro, &siro, &teai) == 5) {
                bySize[size]++;
                byLevel[std::to_string(kuro) + "/" + std::to_string(siro)]++;
                byTeai[std::to_string(teai)]++;
            }
        } else if (kind == 'd') {
            finished[std::atol(rest)] = true;
        } else if (kind == 'f') {
            const long k = std::atol(rest);
            faulted[k] = true;
            faults++;
            std::fprintf(stderr, "%sFAULT in game %ld (run seed %llu): %s\n  replay: %s\n",
                         tty ? "\n" : "", k, opt.seed, rest, replay_command(k).c_str());
        }
    };
    // Everything the games have written so far, waiting up to wait ms for
    // the first of it.
    auto drain = [&](int wait) {
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, wait) > 0) {
            wait = 0;
            char buf[8192];
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) return;
            partial.append(buf, static_cast<size_t>(n));
            size_t e;
            while ((e = partial.find('\n')) != std::string::npos) {
                handle(partial.substr(0, e));
                partial.erase(0, e + 1);
            }
        }
    };

    while (done < opt.games) {
        while (static_cast<int>(running.size()) < jobs && next < opt.games) {
            std::fflush(stderr);
            const pid_t pid = fork();
            if (pid < 0) {
                std::perror("fork");
                return 2;
            }
            if (pid == 0) {
                close(fds[0]);
                outFd = fds[1];
                play(next);
                std::fflush(stderr);
                std::_Exit(0);
            }
            running[pid] = Running{next, std::chrono::steady_clock::now()};
            next++;
        }
        drain(200);
        int status;
        pid_t pid;
        while ((pid = waitpid(-1, &status, WNOHANG)) > 0) {
            auto it = running.find(pid);
            if (it == running.end()) continue;
            const long k = it->second.game;
            running.erase(it);
            drain(0);
            // A game that ends the process early (the program's own exit
            // after a message) has not finished either.
            const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0 && finished[k];
            if (!clean && !faulted[k]) {
                char what[80];
                if (WIFSIGNALED(status))
                    std::snprintf(what, sizeof what, "ended by signal %d", WTERMSIG(status));
                else if (WEXITSTATUS(status) == 0)
                    std::snprintf(what, sizeof what, "the process ended before the game did");
                else
                    std::snprintf(what, sizeof what, "exited with code %d", WEXITSTATUS(status));
                faults++;
                std::fprintf(stderr, "%sFAULT in game %ld (run seed %llu): %s\n  replay: %s\n",
                             tty ? "\n" : "", k, opt.seed, what, replay_command(k).c_str());
            }
            done++;
        }
        if (opt.timeout > 0)
            for (auto& r : running)
                if (std::chrono::steady_clock::now() - r.second.start >
                    std::chrono::seconds(opt.timeout)) {
                    std::fprintf(stderr, "%sgame %ld takes longer than %d s: stopped\n",
                                 tty ? "\n" : "", r.second.game, opt.timeout);
                    kill(r.first, SIGKILL);
                    r.second.start = std::chrono::steady_clock::now() + std::chrono::hours(1);
                }
        const auto now = std::chrono::steady_clock::now();
        if (now - last > std::chrono::seconds(tty ? 1 : 30)) {
            progress(false);
            last = now;
        }
    }
    drain(0);
    progress(true);
    std::string sizes, levels, teai;
    for (auto& s : bySize) sizes += " " + std::to_string(s.first) + ":" + std::to_string(s.second);
    for (auto& s : byLevel) levels += " " + s.first + ":" + std::to_string(s.second);
    for (auto& s : byTeai) teai += " " + s.first + ":" + std::to_string(s.second);
    std::fprintf(stderr, "soak: lines%s\nsoak: levels black/white%s\nsoak: handicap choice%s\n",
                 sizes.c_str(), levels.c_str(), teai.c_str());
    return faults ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    prog = argv[0];
    if (!parse(argc, argv)) {
        usage();
        return 2;
    }
    if (opt.only >= 0) {
        play(opt.only);
        std::fprintf(stderr, "game %ld: %ld moves, %ld events, no fault\n", opt.only, movesPlayed,
                     eventsDone);
        return 0;
    }
    return run();
}
