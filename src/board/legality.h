// Legality, ko and the board predicates.  They read the tables as the last
// rebuild left them and change nothing but kou_F.
#pragma once
#include "board/ban.h"

int utu_kanou(int x, int y, int c);
int kou_check(int x, int y, int c);
// The line predicates are asked at nearly every point by the analysis, so
// they are defined here, where every caller can inline them.
inline int ban_naka(int x, int y, int m) {
    const int hi = banSize - (m - 1);
    return m <= x && x <= hi && m <= y && y <= hi ? 1 : 0;
}
inline int sen_ue(int x, int y, int m) {
    const int far = banSize - (m - 1);
    return x == m || y == m || x == far || y == far ? 1 : 0;
}
int sumi_check(int x, int y);
int tonariG_kazu(int x, int y, int c);
int tonari_aki_ijou(int x, int y, int n, int c);
int tonari_aki_ika(int x, int y, int n, int c);
int atari_ten(int x, int y, int c);
int jisatu_ten(int x, int y, int c);
int aki_atari_kazu(int g);
int tonari_tuyoi(int x, int y, int c, int minAki, int minZi, int minMe, int minKazu);
int atari_tonari(int x, int y, int c);
int kiken_ten(int x, int y, int c);
