// Games and files for the record tests.
#pragma once
#include <string>

// Plays `moves` random legal moves from the current position (black first),
// with te_utu in the current mode, so the record holds captures; a pass is
// played where `passAt` says (0: none).
void play_game(int moves, unsigned seed, int passAt = 0);

std::string read_bytes(const std::string& path);
void write_bytes(const std::string& path, const std::string& data);
// A fresh folder for one test's files.
std::string temp_folder();
