// Extension from healthy own groups: 攻め.
#pragma once

// The best candidate offered, by its first-pass influence; seme writes it to
// teX, teY.
int seme();
// The candidate generators from liberty (lx, ly) of own string g; each
// offers its points to seme_best.
void keima_kouho(int lx, int ly, int g);
void tobi_kouho(int lx, int ly, int g);
void naname_kouho(int lx, int ly, int g);
void aki_kouho(int lx, int ly);
void seme_best(int x, int y);
