// Positions from short text diagrams, for tests and benchmarks.
//
//   set_position({"X.O",
//                 ".XO",
//                 "..."});
//
// X black, O white, . empty (also + and -), one row per line from the top.
// The board size is the number of rows (9, 13 or 19).  The board is reset,
// the stones are placed as the start position and everything is rebuilt.
#pragma once
#include <initializer_list>
#include <string>

void set_position(std::initializer_list<const char*> rows);
void set_position(int size, const std::string& text); // rows separated by newlines
void empty_board(int size);
// A 9-line board from its top rows; the rest is empty.
void top9(std::initializer_list<const char*> rows);
// The board as a diagram (same letters), for failure messages.
std::string board_diagram();

// A test move as the look-ahead plays it: the steps of te_utu on the
// look-ahead stack (slot 1), captures and analysis included; the number of
// stones it captured.  test_move_back takes it back, analysed again.
int test_move(int x, int y, int c);
void test_move_back();

// A copy of every board table, the counters and the record, compared whole.
struct BoardSnapshot;
struct Snapshot {
    Snapshot();
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    void take();
    // Empty when equal, else the first difference found.
    std::string diff(const Snapshot& other) const;
    int savedTeban() const;
    BoardSnapshot* s;
};

// A reproducible position: `moves` moves of random, non-suicidal play on an
// empty board from a fixed seed (passes when no point is found), played
// with te_utu in mode 0, then taken as the start position of a new record.
void random_position(int size, int moves, unsigned seed);
