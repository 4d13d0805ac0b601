// The game information and the comments of a record: what an SGF file holds
// besides the moves, kept with the game so that a record read and written
// again loses none of it.  Texts are UTF-8.
#pragma once
#include "board/ban.h"

// The root properties kept, in the order the writer writes them.
constexpr int JOUHOU_KAZU = 13;
extern const char* const jouhouId[JOUHOU_KAZU]; // DT RU EV PC GN BR WR KM HA GC SO US PL
constexpr int JOUHOU_BYTES = 2048;
constexpr int KOMENTO_BYTES = 1 << 18;

struct KifuJouhou {
    char info[JOUHOU_KAZU][JOUHOU_BYTES]; // as the file had them; empty when absent
    // Move n's comment (n = 0 the start position): 1 + its offset in komento,
    // 0 none; with the move it was written for, so that a move played in
    // its place does not take it over.
    i32 komentoOff[KIFU_MAX];
    i8 komentoX[KIFU_MAX], komentoY[KIFU_MAX], komentoIro[KIFU_MAX];
    char komento[KOMENTO_BYTES];
    i32 komentoUsed;
    i8 henka_F; // variations off the main line were passed over
    i8 kigou_F; // markup (labels, marks, arrows) was passed over
};
// The game's: filled from recordBuf when a record is loaded, emptied by a
// new game.
extern KifuJouhou kifuJouhou;

void jouhou_clear(KifuJouhou& j);
// The index of a kept root property, -1 for any other.
int jouhou_index(const char* id);
const char* jouhou(const char* id); // the game's value, "" when none
void jouhou_set(const char* id, const char* utf8);
// Adds text to move n's comment (a second comment on the move follows the
// first after a line break); false when the comments are full.
bool komento_add(KifuJouhou& j, int n, const char* utf8, const KifuRec& move);
// The comment of move n of the game (0 the start position), "" when it has
// none or another move now stands there.
const char* komento(int n);
