// Connection and cutting rules: ピンツギ and the hanging connections, 切り,
// ツナギ.  kiri_ten and tunagi_g leave their point in teX, teY on success.
#pragma once

int pintugi();
int pintugi_ten(int x, int y);
int kaketugi(int x, int y);
int kiri();
int kiri_ten(int x, int y);
int tunagi();
int tunagi_g(int g);
