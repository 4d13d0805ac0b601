// Fixed positions of every board size (opening, middle game, end) for the
// analysis tests and benchmarks, written as diagrams (X black, O white).
#pragma once

struct TestPosition {
    const char* name; // "19 middle game"
    int size;
    const char* const* rows; // size rows of size points, from the top
};

extern const TestPosition testPositions[];
extern const int testPositionCount;

// Sets the position up as a start position and runs the analysis.
void set_test_position(const TestPosition& p);
