// The readers of record and position files.  A file is read whole into this
// buffer and checked there; only a file that passes replaces anything in the
// game (files.cpp does that).
#pragma once
#include "board/ban.h"
#include "records/jouhou.h"
#include "platform/sjis.h"
#include <cstdio>

// Layouts a reader knows.
enum { LAYOUT_BAN = 0, LAYOUT_KF1 = 1, LAYOUT_KIF = 2, LAYOUT_SGF = 3 };

// The largest capture count a record can hold (the list keeps a terminator).
constexpr int TORI_KAZU_MAX = TORI_MAX - 2;

// What the reader took from a file, before anything of the game is replaced.
struct RecordBuf {
    int layout;                    // one of the LAYOUT_ values
    i32 banSize;                   // 9, 13 or 19
    i32 kifuLen;                   // moves in kifu
    i32 komi;                      // .kf1 and .sgf only
    char kuro_name[21];            // Shift-JIS, terminated
    char siro_name[21];            // the same
    char kuro_utf8[NAME_UTF8_MAX]; // SGF: the names as the file has them, UTF-8
    char siro_utf8[NAME_UTF8_MAX];
    i8 iro[BAN_DIM][BAN_DIM]; // the board section; cells not read stay empty
    int stopLine;             // line of a -1 that ended the board section, else 0
    int zeroMoves;            // moves of colour 0 (reported once the file is good)
    i32 teban;                // SGF: the side to move after the moves read, 0 unknown
    KifuRec kifu[KIFU_MAX];   // moves 1..kifuLen
    KifuJouhou jouhou;        // SGF: the game information and the comments
    char kekka[KEKKA_BYTES];  // SGF: the result (RE)
    char msg[256];            // what is wrong and where, when the reading failed
};
extern RecordBuf recordBuf; // the file read last (load_record), checked

// The program's rules for a move, which every reader applies, so that a
// record holds only moves the program itself lets be played: c at (x, y),
// after the move prev (nullptr before the first), taking `toru` stones,
// among them prev's own stone or not, and leaving its own string with a
// liberty or not.  The rule the move breaks, or nullptr: no suicide, and no
// ko taken back at once (prev took a single stone here, and this takes back
// just the stone that took it).
const char* te_ihan(const KifuRec* prev, int c, int x, int y, int toru, bool takesPrev, bool aki);

// Reads a whole file of the given layout into recordBuf.  1 when it holds
// nothing the layout does not allow; else 0 and recordBuf.msg says why.
int read_record(FILE* f, int layout);
// Empties recordBuf for a reading in the given layout: no size, no moves, a
// board of border cells.
void record_clear(int layout);
