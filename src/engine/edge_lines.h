// First- and second-line rules: 二線判断 (わたり, 飛び込み) and １線判断
// (一線判断１, ２, ３).  Every rule plays for teban and leaves its move in
// teX, teY on success.
#pragma once

// 二線判断: わたり, then 飛び込み, along the rows 2 and banSize-1, then along
// the columns 2 and banSize-1.
int nisen();
// わたり: linking under the opponent stone P + d on the second line, between
// the own stones P and P + 2d, at the first-line point P + d + e.  (dx, dy)
// is the step along the line, (ex, ey) the step towards the edge.
int wata(int px, int py, int dx, int dy, int ex, int ey);
// 飛び込み: jumping two points along the second line from the own stone P.
int tobikomi(int px, int py, int dx, int dy, int ex, int ey);
// １線判断: issen_ten at each i along the four edges in turn.
int issen();
// The first-line point A, B the second-line point above it, (dx, dy) the
// step along the edge.
int issen_ten(int ax, int ay, int bx, int by, int dx, int dy);
