// Legality, ko and the board predicates.  They read the tables as the last
// rebuild left them and change nothing but kou_F.
#pragma once
#include "board/ban.h"

// 1 when c at (x, y) would retake the ko the last move took.
int kou_check(int x, int y, int c);
// The line predicates are asked at nearly every point by the analysis, so
// they are defined here, where every caller can inline them.  m <= x <=
// banSize - (m - 1) is one unsigned comparison of x - m with the width of
// that band, which holds while the band is not empty: for every margin up to
// the centre line, m <= (banSize + 1) / 2, the only ones that make sense.
inline int ban_naka(int x, int y, int m) {
    const unsigned w = static_cast<unsigned>(banSize - 2 * (m - 1));
    const unsigned um = static_cast<unsigned>(m);
    return (static_cast<unsigned>(x) - um < w) & (static_cast<unsigned>(y) - um < w);
}
inline int sen_ue(int x, int y, int m) {
    const int far = banSize - (m - 1);
    return (x == m) | (y == m) | (x == far) | (y == far);
}

// The full legality test of an empty point without an empty neighbour: ko,
// then capture or a neighbour string of c with a liberty to spare.
int utu_kanou_kakomi(int x, int y, int c);
// Nearly every point asked about is occupied or has an empty neighbour, so
// those answers are taken here without a call, and without a branch on the
// point's fields: only a surrounded empty point goes on to the full test.
inline int utu_kanou(int x, int y, int c) {
    kou_F = 0;
    if (!ban_naka(x, y, 1)) return 0;
    const BanRec& p = Ban[x][y];
    const int empty = p.iro == 0;
    if (empty & (p.aki == 0)) return utu_kanou_kakomi(x, y, c);
    return empty;
}

// 1 on the four corner points.
int sumi_check(int x, int y);
// The distinct strings of colour c beside (x, y), 0 to 4.
int tonariG_kazu(int x, int y, int c);

// From a point's record its sides are at the fixed distances dirStep.
inline const BanRec* ban_ptr(int x, int y) {
    return ban0 + ban_index(x, y);
}

inline int tonari_aki_ijou(int x, int y, int n, int c) {
    const BanRec* p = ban_ptr(x, y);
    for (int d = 0; d < 4; d++) {
        const BanRec& q = p[dirStep[d]];
        if (q.iro == c && Grup[q.grupNo].G_aki >= n) return 1;
    }
    return 0;
}
inline int tonari_aki_ika(int x, int y, int n, int c) {
    const BanRec* p = ban_ptr(x, y);
    for (int d = 0; d < 4; d++) {
        const BanRec& q = p[dirStep[d]];
        if (q.iro == c && Grup[q.grupNo].G_aki <= n) return 1;
    }
    return 0;
}
// 1 when c may not play at (x, y), or a stone there would be short of
// liberties: one empty side at most, nothing captured, no neighbour string
// of c with three liberties.
int atari_ten(int x, int y, int c);
inline int jisatu_ten(int x, int y, int c) {
    const BanRec* p = ban_ptr(x, y);
    if (p->aki != 0) return 0;
    for (int d = 0; d < 4; d++) {
        const BanRec& q = p[dirStep[d]];
        if (q.iro == 3 - c && Grup[q.grupNo].G_aki < 2) return 0;
        if (q.iro == c) return 0;
    }
    return 1;
}
// The liberties of string g where an opponent stone would satisfy atari_ten.
int aki_atari_kazu(int g);
// 1 when a neighbour string of colour c has at least minAki liberties,
// minZi territory points, minMe eyes and minKazu stones.
int tonari_tuyoi(int x, int y, int c, int minAki, int minZi, int minMe, int minKazu);
// 1 when an empty neighbour of (x, y) touches a string of c in atari.
int atari_tonari(int x, int y, int c);
