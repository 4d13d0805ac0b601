// The game in play: modes, players, flags, stored dialog choices, layout.
#pragma once
#include "board/ban.h"
#include "display/display.h"
#include "engine/engine.h"

// The colour that moves first in the game set up last.
extern i32 sente;
// 1 while left clicks on the board are taken.
extern i32 nyuuryoku_F;
// 1 once the game has ended (two passes, resignation, full record).
extern i32 syuukyoku_F;
// 1 while the computer players are stopped: the tick lets none move.
extern i32 teisi_F;
// 1 while the record replays itself, a step per tick.
extern i8 saisei_F;
// The direction of that replay: 1 forward, 0 back.
extern i8 saisei_houkou;
// 1 once the record is full (move 500): the game stays ended, even after a
// take-back, until a game is started or continued.  Cleared by kifu_reset.
extern i32 jougen_F;

// Choices kept between dialogs.
extern i32 kuroSel, siroSel, banSel, teaiSel;
// Komi of the new-game dialog in tenths, -500 to 500; KOMI_TEAI: as the
// handicap choice gives it (5.5 for 互先, 0 for the others).
constexpr i32 KOMI_TEAI = -99999;
extern i32 komiSel;
// The komi of the choices as they stand, in tenths.
i32 komi_of_choices();
// The continue dialog's 先手 buttons: 1 on the colour that moves first when
// the game goes on (siroSente_F 1: white; the new-game dialog ignores them).
extern i32 kuroSente_F, siroSente_F;

// Starts a new game (keizoku 0) or continues the one on the board (1) with
// the players and board the dialog left; 1 when started.
int taikyoku_kaisi(int keizoku);
// The flags of a game in play: clicks taken, not ended, computer running.
void taikyoku_flag_reset();
// The players, levels, names, size, handicap and komi from the dialog's choices.
void taikyoku_settei(int keizoku);
// banLeft, banTop, masuHaba, banHaba for banSize.
void layout_set();
// An empty board of banSize lines with its border ring, region and cluster
// records cleared, an empty record (kifu_reset).
void ban_reset();
// Every global as the program has it at start-up: an empty 19-line record,
// komi 0, the random state 1, no ladder answer kept, levels, names, modes,
// flags, the last judgement and the kept dialog choices at their first
// values, the 19-line layout.  The board tables are ban_reset's: a new game
// or position sets them up; the analysis' work tables are rewritten by every
// analysis.  The watchers tests hang in (sityou_hook, sakiyomi_hook) stay.
void startup_reset();
// An empty record: move 0, no prisoners, the star points of banSize.
void kifu_reset();
// aki of every point from the counts (aki_keisan).
void aki_set();
// The handicap stones of the chosen handicap on the new board.
void okiisi_set();
// The computer's turn: te_kime, then the move or a pass.
void com_utu();
// A pass of the side to move; a second pass in a row ends the game.
void pass_syori();
// 1 when a person's click is a point teban may play (in teX, teY); a ko
// refusal is told in a box.
int hito_utu(long position);
// The board point under a click into teX, teY; 0 when it is off the board.
int click_ban(long position);
// "まった": takes back the last two moves (the person's and the reply).
void matta();
void tick(); // one timer tick of the main window
// A left click on the main window's client area (position as delivered:
// x in the low 16 bits, y in the high 16 bits).  Taken only while
// nyuuryoku_F = 1 and syuukyoku_F = 0; plays the click or, in position
// editing, hands it to hensyu_click.
void ban_click(long position);
void com_teisi(); // "ストップ": the computer players stop, replay stops
// 1 when the side to move takes its moves from the user's clicks and the
// pass button: not while an engine is to move (its answer would be played
// over the user's move).
int hito_ban();
// Ends the game because the record is full, with the message.
void jougen_syuukyoku();
// 1 while a game is in play and not over: a player may resign.
int touryou_dekiru();
// Colour c resigns: the game ends with the winner named, and the result
// ("B+R" or "W+R") stands for the record.  For a human player and for an
// engine alike; the characters never resign.
void touryou(int c);
// "投了(&T)": the human to move resigns; otherwise a message says when one may.
void touryou_menu();

// Position editing.
void hensyu_kaisi(int c); // "黒石配置" (1) and "白石配置" (2)
void hensyu_zenkesi();    // "全ての石を消す"
void hensyu_click(long position);
void syokiban_copy();

// End-of-game judgement: lifts dead stones, scores, paints the result.  On
// the board of the last judgement it counts that board again.
void syuukyoku_hantei();
// The position before the last judgement and the players' marking of it.
struct HanteiRec {
    i32 banSize;
    i32 agehama[3];            // the prisoners before the judgement
    i8 iro[BAN_DIM][BAN_DIM];  // the colours before the judgement
    i32 rio[BAN_DIM][BAN_DIM]; // their G_rio
    i8 sini[BAN_DIM][BAN_DIM]; // 1 on the stones counted dead (lifted)
};
extern HanteiRec hantei; // written by syuukyoku_hantei
// 1 in the counting state after a judgement in the window: a click on a
// stone or on the point of a lifted string changes its string between dead
// and alive.  Continuing, a new game, loading and saving end it.
extern i32 seiti_F;
// 1 while the board is the one the last judgement left (the lifted stones
// off, the move number the same).
int hantei_tatteiru();
// Territory as a player counts it: every empty point of a region bordered by
// stones of one colour only goes to that colour; the other empty points keep
// zi.  Then ziKazu.
void zi_seiri();
// The count of the judged board: territory assessed and counted again, the
// board, the overlay and the panel painted, hyouka and hantei_hyouka set.
void hantei_keisan();
// The string that stood on (x, y) before the judgement changes between dead
// and alive, and the board is counted again; 0 when there is none or no
// judgement stands.
int sini_kirikae(int x, int y);
// The strings on points marked 1 are dead, all others alive; counted again.
// 0 when no judgement stands.
int sini_mark_set(const i8 sini[BAN_DIM][BAN_DIM]);
// The lifted stones back on the board and the prisoners as before the
// judgement; the counting state ends.  0 when no judgement stands.
int hantei_modosu();
// A left click in the counting state.
void seiti_click(long position);
// "エンジンで死に石を判定": in the counting state, the dead stones of the
// engine of the game (else the first of the engine list) become the marking;
// 0 with a message when there is no judgement, no engine or no answer.
int engine_sini_hantei();

// Record stepping and replay.
// One step through the record: direction 1 forward, 0 back.
void kifuSaisei(int direction, int paint, int analyse);
void kifuItte(int direction); // one step, in replay mode only
void kifuSaigo();             // to the last move, then rebuild and repaint
void kifuSyote();             // back to the first move
// An empty record (ban_reset) on the record's start position: the stones of
// iro_banmen stay, on the board and as the start.
void kaisi_kyokumen();
// Steps the record to move te (0 to kifuLen) as that many presses of the
// step buttons would, each step with its analysis; the window shows the
// move as a step shows it.
void kifuJump(int te);

// The file menu commands, each from its dialog to its repaint.  A cancelled
// dialog or a file that cannot be read or written changes nothing.
// The saves give 1 when the file was written.
int kifuHozon(PWnd hWnd); // save the record
int banHozon(PWnd hWnd);  // save the position
// Loads a record into replay mode; 1 when loaded (the caller then shows the
// replay control in place of the other two).
int kifuYomikomi(PWnd hWnd);
int banYomikomi(PWnd hWnd); // load a position; 1 when loaded
// The same two commands for the file already named in fileName (a file given
// on the command line), without the dialog; 1 when it was loaded.  A record
// is read in the layout its extension names (.kf1, .kif, .sgf), or as SGF
// whatever its name when sgf is 1.
int kifuYomikomiFile(PWnd hWnd, int sgf = 0);
int banYomikomiFile(PWnd hWnd);

// The lead over the moves (the graph): white's lead in tenths, as hyouka
// gives it, after each move of the record from move 0 (the start) to
// kifuLen.  A value stands while the record up to its move is unchanged.
void keisei_reset();   // no value known (at start-up)
int keisei_nagasa();   // the last move the graph covers (0 while editing)
int keisei_aru(int t); // 1 when the value of move t is known
i32 keisei_hyouka(int t);
// Takes hyouka as the value of the position at tesuu (after a move of the
// game: the analysis the move ran).
void keisei_kiroku();
// How many of the values from move 0 to keisei_nagasa() are not known.
int keisei_kesson();
// Fills the values not known by replaying the record from its start with
// the analysis, as far as its moves fit the board; every table, counter and
// flag the game goes on from is put back as it was.
void keisei_saigen();
