// SGF (FF[4]) game records: the reader checks a whole file into recordBuf
// (yomi.h) like the program's own readers, so a refused file changes
// nothing; the writer writes the game so far.
#pragma once
#include <cstddef>
#include <cstdio>

// Files larger than this are no game record.
constexpr long SGF_BYTES_MAX = 1L << 20;

// Reads the first game of a collection, its main line, into recordBuf with
// layout LAYOUT_SGF: names in Shift-JIS, komi in tenths, the start position
// and every move with the stones it captures.  1 when the game can be
// replayed under the program's rules; else 0 and recordBuf.msg says what and
// where.
int read_sgf(FILE* f);
// Moves the next reading takes (-1 all): a longer record is read up to that
// move, the rest passed over unchecked, so that only the moves taken count
// against the record's limit.
extern int sgf_moves_wanted;
int read_sgf_text(const char* text, size_t len);

// The game so far (moves 1 .. tesuu), as SGF text in UTF-8.  The text stays
// valid until the next call.
const char* sgf_text();
