// The command-line engine: the Go Text Protocol (version 2) over the game
// logic, on the headless backend.  One line in, one answer out.
#pragma once
#include <cstdio>
#include <string>

// A fresh session: 19 lines, empty board, komi 5.5, black to move, both
// computer players at level 2.
void gtp_init();

// Handles one input line.  Returns the whole answer ("= ..." or "? ...",
// closed by an empty line), or "" for a line that holds no command.  *quit
// becomes 1 after the quit command.
std::string gtp_line(const std::string& line, int* quit);

// Reads commands from in until quit or end of input; answers go to out.
int gtp_run(std::FILE* in, std::FILE* out);
