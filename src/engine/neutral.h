// Filling neutral points: ダメ判定一.
#pragma once

int dame_hantei();
int dame_ten(int t, int f);
