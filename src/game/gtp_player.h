// GTP engines as players of a game, beside the user and the three
// characters.  An engine runs as its own process for the game; it is told
// every real move (never a test move of the look-ahead), thinks while the
// window goes on, and its answer is taken at a tick.  Whatever goes wrong
// with it, the game stays as it was and its colour is handed to the user.
#pragma once
#include <string>

// The engine choices of the player lists come after the user (0) and the
// three characters (1..3): choice ENGINE_SEL0 + i is engine i of the list.
constexpr int ENGINE_SEL0 = 4;

// The longest wait for an answer of an engine, in milliseconds.
extern long long engineTimeoutMs;
// The colour whose engine is thinking about its move, 0 when none is.
extern int engineThinking;

// For the game just set up (taikyoku_kaisi): ends the engines of the last
// game and starts those that playerKind names (2), with the command lines of
// the engine list.  An engine that cannot be started is reported and its
// colour goes to the user.
void engine_taikyoku_kaisi();
// One tick: reads the engines' answers, tells them the moves played, asks the
// engine to move on its turn, plays its answer, ends the engines when the
// game has ended.  Never waits for an engine.
void engine_tick();
// 1 when colour c is played by an engine in the game in play.
int engine_player(int c);
// Ends every engine ("quit", then waited for up to waitMs; at program exit).
void engine_syuuryou(int waitMs);

// Point names of GTP ("D4", "pass") for the board in use; the board point
// (x from the left, y from the top) or 0, 0 for a pass.  gtp_vertex_parse
// returns 1 for a point, 2 for a pass, 3 for "resign", 0 for anything else.
std::string gtp_vertex(int x, int y);
int gtp_vertex_parse(const std::string& text, int& x, int& y);
