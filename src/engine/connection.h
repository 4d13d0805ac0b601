// Connection and cutting rules: ピンツギ and the hanging connections, 切り,
// ツナギ.  Every rule plays for teban and leaves its move in teX, teY on
// success; kiri_ten and tunagi_g are also asked by the rescue rules.
#pragma once

// ピンツギ: the first cutting point, rows 2..banSize-1 from the top, that
// pintugi_ten connects.
int pintugi();
// The solid connection at the empty point (x, y) between two own stones, one
// of them judged dead, cut by an opponent stone on the diagonal.
int pintugi_ten(int x, int y);
// 欠け継ぎ: a hanging connection beside the cutting point (x, y) instead of
// the solid one.
int kaketugi(int x, int y);
// 切り: the first own stone, rows 2..banSize-1 from the top, from which
// kiri_ten cuts.
int kiri();
// 切り１: the cut at the diagonal point beside the own stone (x, y) between
// two opponent stones.
int kiri_ten(int x, int y);
// ツナギ: the first own string, in number order, that tunagi_g connects.
int tunagi();
// The connection across a one-point gap from string g to a stone of its
// colour, where an opponent stone beside the gap threatens to cut.
int tunagi_g(int g);
