// GTP engines as players: the engine's board kept equal to the game's, its
// move asked for on its turn and played when the answer comes.
#include "game/gtp_player.h"
#include "board/legality.h"
#include "play/move.h"
#include "display/display.h"
#include "game/engine_list.h"
#include "game/game.h"
#include "game/gtp_client.h"
#include "platform/platform.h"
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

long long engineTimeoutMs = 60000;
int engineThinking;

namespace {

const char* const COLUMNS = "ABCDEFGHJKLMNOPQRSTUVWXYZ";

struct Te {
    int x, y, c; // 0, 0 for a pass
    bool operator==(const Te& o) const { return x == o.x && y == o.y && c == o.c; }
};

// What a command sent is for: how its answer is taken.
enum Kind {
    K_PROTOCOL, // protocol_version: "2"
    K_NEEDED,   // boardsize, clear_board, komi, a move of the record: "=" needed
    K_SETUP,    // a stone of the start position by play: "=" needed
    K_HANDICAP, // set_free_handicap: "?" is answered by play for each stone
    K_UNDO,     // "?" is answered by clear_board and the whole game again
    K_GENMOVE,  // the engine's move
};

struct Sent {
    int id;
    Kind kind;
    std::string command;
};

struct Side {
    GtpClient g;
    bool active = false;
    std::string name;         // UTF-8, the entry's name
    std::deque<Sent> sent;    // unanswered commands, oldest first
    bool barrier = false;     // an answer is needed before anything more is sent
    std::vector<Te> known;    // the moves the engine has, past the start position
    std::vector<Te> asked;    // the record when its move was asked for
    std::vector<Te> handicap; // the stones of the last set_free_handicap
};

Side side[3];
bool inTick;

const char* iro_name(int c) {
    return c == 1 ? "黒" : "白";
}

const char* gtp_color(int c) {
    return c == 1 ? "black" : "white";
}

std::vector<Te> record_moves() {
    std::vector<Te> r;
    for (int i = 1; i <= tesuu; i++) r.push_back({kifu[i].x, kifu[i].y, kifu[i].iro});
    return r;
}

// The start position: the record's start, or the board itself before any
// move (an edit that has not been made the start yet).
std::vector<Te> start_stones() {
    std::vector<Te> s;
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) {
            const int c = tesuu == 0 ? Ban[x][y].iro : Ban[x][y].iro_banmen;
            if (c == 1 || c == 2) s.push_back({x, y, c});
        }
    return s;
}

// The stones of a handicap of n stones, in the order a new game places them.
std::vector<Te> handicap_points(int n) {
    std::vector<Te> h;
    const int e = banSize <= 9 ? 3 : 4;
    const int f = banSize + 1 - e, m = banSize / 2 + 1;
    auto put = [&](int x, int y) { h.push_back({x, y, 1}); };
    if (n >= 2) put(f, e), put(e, f);
    if (n >= 3) put(e, e);
    if (n >= 4) put(f, f);
    if (n == 5 || n == 7 || n == 9) put(m, m);
    if (n >= 6) put(e, m), put(f, m);
    if (n >= 8) put(m, e), put(m, f);
    return h;
}

// The start position is a handicap as a new game places it: those points,
// else an empty list.
std::vector<Te> as_handicap(const std::vector<Te>& start) {
    const int n = static_cast<int>(start.size());
    if (n < 2 || n > 9) return {};
    const std::vector<Te> h = handicap_points(n);
    for (const Te& t : h) {
        bool on = false;
        for (const Te& s : start) on |= s == t;
        if (!on) return {};
    }
    return h;
}

void send(Side& s, Kind kind, const std::string& command) {
    const int id = gtp_send(s.g, command);
    if (id == 0) return;
    s.sent.push_back({id, kind, command});
    if (kind == K_HANDICAP || kind == K_UNDO || kind == K_GENMOVE) s.barrier = true;
}

std::string play_command(const Te& t) {
    return std::string("play ") + gtp_color(t.c) + " " + gtp_vertex(t.x, t.y);
}

// The stones of the start position, then the moves of the record, from an
// empty board of the engine.
void send_position(Side& s) {
    const std::vector<Te> start = start_stones();
    s.handicap = as_handicap(start);
    if (!s.handicap.empty()) {
        std::string cmd = "set_free_handicap";
        for (const Te& t : s.handicap) cmd += " " + gtp_vertex(t.x, t.y);
        send(s, K_HANDICAP, cmd);
    } else {
        for (const Te& t : start) send(s, K_SETUP, play_command(t));
    }
    s.known.clear();
    // The record's moves follow at the next sync, after a set_free_handicap
    // has been answered.
}

void send_setup(Side& s) {
    send(s, K_PROTOCOL, "protocol_version");
    send(s, K_NEEDED, "boardsize " + std::to_string(banSize));
    send(s, K_NEEDED, "clear_board");
    char k[32];
    std::snprintf(k, sizeof k, "komi %g", komi / 10.0);
    send(s, K_NEEDED, k);
    send_position(s);
}

// The title says which engine is thinking, after the program's own title.
const char* const THINKING_MARK = "　［";

void title_update() {
    std::string t = pf_window_title(hWndMain);
    const size_t mark = t.find(THINKING_MARK);
    if (mark != std::string::npos) t.erase(mark);
    if (engineThinking != 0)
        t += std::string(THINKING_MARK) + iro_name(engineThinking) + " " +
             side[engineThinking].name + " が考えています］";
    pf_set_text(hWndMain, t.c_str());
}

void thinking_set(int c) {
    if (engineThinking == c) return;
    engineThinking = c;
    title_update();
}

void side_end(Side& s, bool quit) {
    if (quit)
        gtp_quit(s.g);
    else
        gtp_kill(s.g);
    s = Side();
}

// The stored choices give the game mode, as starting a game does.
void game_mode_from_choices() {
    if (kuroSel == 0 && siroSel == 0) gameMode = 1;
    if (kuroSel == 0 && siroSel != 0) gameMode = 2;
    if (kuroSel != 0 && siroSel == 0) gameMode = 3;
    if (kuroSel != 0 && siroSel != 0) gameMode = 4;
    nyuuryoku_F = gameMode == 4 ? 0 : 1;
}

// The engine of colour c cannot go on: it is ended, the user is told why,
// and the colour is the user's from here on.  The board and the record stay.
void failure(int c, std::string why) {
    Side& s = side[c];
    const std::string name = s.name;
    // A refused or stale move is still on the engine's board; it may also be
    // hung: it is ended at once either way.
    side_end(s, false);
    if (engineThinking == c) thinking_set(0);
    playerKind[c] = 0;
    (c == 1 ? kuroSel : siroSel) = 0;
    const bool inPlay = gameMode >= 1 && gameMode <= 4;
    if (inPlay) game_mode_from_choices();
    const i32 teisi = teisi_F;
    teisi_F = 1;
    const std::string text = "対局相手「" + name + "」（" + iro_name(c) +
                             "）とは対局を続けられません。\n" + why + "\n\n" + iro_name(c) +
                             "は貴方が打ちます。";
    pf_message_box(hWndMain, text.c_str(), "碁天丸", PMB_EXCLAMATION);
    teisi_F = teisi;
    if (inPlay && syuukyoku_F == 0) nyuuryoku_F = gameMode == 4 ? 0 : 1;
    textout(teban);
}

std::string refusal(int x, int y, int c) {
    if (Ban[x][y].iro != 0) return "そこには石があります。";
    utu_kanou(x, y, c);
    if (kou_F == 1) {
        kou_F = 0;
        return "コウです。";
    }
    return "着手禁止点（自殺手）です。";
}

// The engine's move for colour c has come and the game still waits for it.
// Returns 0 when the engine failed (already reported).
int engine_move(int c, const std::string& answer) {
    int x = 0, y = 0;
    const int v = gtp_vertex_parse(answer, x, y);
    if (v == 0) {
        failure(c, "genmove に手ではない答えがありました:\n「" + answer.substr(0, 200) + "」");
        return 0;
    }
    if (v == 3) {
        side_end(side[c], true);
        thinking_set(0);
        touryou(c);
        return 1;
    }
    if (tesuu >= TESUU_MAX) {
        jougen_syuukyoku();
        return 1;
    }
    if (v == 2) {
        side[c].known.push_back({0, 0, c});
        pass_syori();
        return 1;
    }
    if (!utu_kanou(x, y, c)) {
        kou_F = 0;
        failure(c, "答えた手 " + gtp_vertex(x, y) + " は打てません: " + refusal(x, y, c) +
                       "\nこの手は打たれていません。");
        return 0;
    }
    side[c].known.push_back({x, y, c});
    // As a click does: the painter of the new stone and its mark reads teX/teY.
    teX = x;
    teY = y;
    hdcMain = pf_get_dc(hWndMain);
    te_utu(x, y, c);
    pf_release_dc(hWndMain, hdcMain);
    // The lead graph takes the value the move's analysis left, as for a click.
    keisei_kiroku();
    if (tesuu >= TESUU_MAX) jougen_syuukyoku();
    return 1;
}

bool waits_for_move(int c) {
    return gameMode >= 1 && gameMode <= 4 && syuukyoku_F == 0 && teisi_F == 0 &&
           playerKind[c] == 2 && teban == c;
}

// Takes the answers come so far; 0 when the engine failed.
int take_answers(int c) {
    Side& s = side[c];
    GtpAnswer a;
    while (s.active && gtp_take(s.g, a)) {
        if (s.sent.empty() || s.sent.front().id != a.id) continue;
        const Sent cmd = s.sent.front();
        s.sent.pop_front();
        if (cmd.kind == K_HANDICAP || cmd.kind == K_UNDO || cmd.kind == K_GENMOVE)
            s.barrier = false;
        switch (cmd.kind) {
        case K_PROTOCOL:
            if (!a.ok || a.text != "2") {
                failure(c, "protocol_version に「" + a.text.substr(0, 100) +
                               "」と答えました（GTP 2 の対局相手が必要です）。");
                return 0;
            }
            break;
        case K_NEEDED:
        case K_SETUP:
            if (!a.ok) {
                failure(c, std::string(cmd.kind == K_SETUP ? "局面の石を受け付けませんでした。\n"
                                                           : "") +
                               "「" + cmd.command + "」に「? " + a.text.substr(0, 200) +
                               "」と答えました。");
                return 0;
            }
            break;
        case K_HANDICAP:
            if (!a.ok)
                for (const Te& t : s.handicap) send(s, K_SETUP, play_command(t));
            break;
        case K_UNDO:
            if (a.ok) {
                s.known.pop_back();
            } else {
                send(s, K_NEEDED, "clear_board");
                send_position(s);
            }
            break;
        case K_GENMOVE: {
            thinking_set(0);
            if (!a.ok) {
                failure(c, "「" + cmd.command + "」に「? " + a.text.substr(0, 200) +
                               "」と答えました。");
                return 0;
            }
            int x = 0, y = 0;
            const int v = gtp_vertex_parse(a.text, x, y);
            const bool current = waits_for_move(c) && s.asked == record_moves();
            if (current) {
                if (!engine_move(c, a.text)) return 0;
            } else if (v == 1 || v == 2) {
                // Taken back, stopped or played meanwhile: the answer is not
                // played, and the engine's board gets it back off.
                s.known.push_back({v == 2 ? 0 : x, v == 2 ? 0 : y, c});
            }
            break;
        }
        }
    }
    return 1;
}

// Tells the engine what the record has that it has not, or takes back what
// it has that the record has not.
void sync(Side& s) {
    if (s.barrier) return;
    const std::vector<Te> r = record_moves();
    size_t p = 0;
    while (p < s.known.size() && p < r.size() && s.known[p] == r[p]) p++;
    if (s.known.size() > p) {
        send(s, K_UNDO, "undo");
        return;
    }
    for (size_t i = p; i < r.size(); i++) {
        send(s, K_NEEDED, play_command(r[i]));
        s.known.push_back(r[i]);
    }
}

void side_tick(int c) {
    Side& s = side[c];
    if (!s.active) return;
    if (gameMode < 1 || gameMode > 4 || syuukyoku_F != 0 || playerKind[c] != 2) {
        // The game is over (or no longer in play): the engine is let go.
        if (engineThinking == c) thinking_set(0);
        side_end(s, true);
        return;
    }
    gtp_poll(s.g);
    if (!take_answers(c)) return;
    if (!s.active) return;
    if (!s.g.failure.empty()) {
        failure(c, s.g.failure);
        return;
    }
    if (gtp_waited_ms(s.g) > engineTimeoutMs) {
        failure(c, std::to_string(engineTimeoutMs / 1000) + " 秒" +
                       (engineTimeoutMs % 1000 ? "あまり" : "") + "待っても「" +
                       s.sent.front().command + "」に答えがありません。");
        return;
    }
    if (!waits_for_move(c) && engineThinking == c) thinking_set(0);
    sync(s);
    if (s.barrier || !waits_for_move(c) || s.known != record_moves()) return;
    if (tesuu >= TESUU_MAX) {
        jougen_syuukyoku();
        return;
    }
    s.asked = s.known;
    send(s, K_GENMOVE, std::string("genmove ") + gtp_color(c));
    thinking_set(c);
    if (!s.g.failure.empty()) failure(c, s.g.failure);
}

} // namespace

std::string gtp_vertex(int x, int y) {
    if (x < 1 || y < 1 || x > banSize || y > banSize) return "pass";
    return std::string(1, COLUMNS[x - 1]) + std::to_string(banSize - y + 1);
}

int gtp_vertex_parse(const std::string& text, int& x, int& y) {
    std::string t;
    for (char ch : text) t += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
    if (t == "pass") return x = y = 0, 2;
    if (t == "resign") return 3;
    if (t.size() < 2 || t.size() > 3) return 0;
    int col = 0;
    while (COLUMNS[col] && std::tolower(COLUMNS[col]) != t[0]) col++;
    if (!COLUMNS[col] || col >= banSize) return 0;
    int row = 0;
    for (size_t i = 1; i < t.size(); i++) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return 0;
        row = row * 10 + (t[i] - '0');
    }
    if (t[1] == '0' || row < 1 || row > banSize) return 0;
    x = col + 1;
    y = banSize - row + 1;
    return 1;
}

void engine_taikyoku_kaisi() {
    for (int c = 1; c <= 2; c++) side_end(side[c], true);
    thinking_set(0);
    for (int c = 1; c <= 2; c++) {
        if (playerKind[c] != 2) continue;
        const int i = playerLevel[c] - ENGINE_SEL0;
        Side& s = side[c];
        s.name = engine_sel_name(playerLevel[c]);
        s.active = true;
        if (i < 0 || i >= static_cast<int>(engineList.size()) ||
            !gtp_start(s.g, engineList[static_cast<size_t>(i)].command.c_str())) {
            failure(c, s.g.failure.empty() ? "登録がありません。" : s.g.failure);
            continue;
        }
        send_setup(s);
    }
}

void engine_tick() {
    // A message box of an engine runs ticks of its own.
    if (inTick) return;
    inTick = true;
    for (int c = 1; c <= 2; c++) side_tick(c);
    pf_process_reap();
    inTick = false;
}

int engine_player(int c) {
    return c >= 1 && c <= 2 && side[c].active ? 1 : 0;
}

void engine_syuuryou(int waitMs) {
    for (int c = 1; c <= 2; c++) side_end(side[c], true);
    engineThinking = 0;
    pf_process_reap(waitMs);
}
