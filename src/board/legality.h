// Legality, ko and the board predicates.  They read the tables as the last
// rebuild left them and change nothing but kou_F.
#pragma once
#include "board/ban.h"

int utu_kanou(int x, int y, int c);
int kou_check(int x, int y, int c);
int ban_naka(int x, int y, int m);
int sen_ue(int x, int y, int m);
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
