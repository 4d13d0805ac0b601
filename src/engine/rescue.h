// Rescue of endangered groups: 死石の周り判断１ (its moves are 死石判断).
#pragma once
#include "board/ban.h"

// The candidate list: every plausible move near the own strings in seki or
// dead, from index 1.  Room for 500; it stops growing at 300.
constexpr int KOUHO_MAX = 500;
constexpr int KOUHO_LIMIT = 300;
extern i32 kouhoX[KOUHO_MAX], kouhoY[KOUHO_MAX];
extern i32 kouhoKazu;

// The rule: own clusters of at least minIsi stones in seki or dead.
int sisi_mawari(int minIsi);
// Fills the candidate list from the n strings of list (list[0..n-1]).
void kouho_atume(const i32* list, int n, int colour);
// Adds (x, y) unless the list is full or already holds it.
void kouho_tuika(int x, int y);
// Tries every candidate; on success the chosen point is in teX, teY.
int kouho_hyouka(int colour);
