// Filling neutral points: ダメ判定一.
#pragma once

// ダメ判定一: fills a neutral point, beside own territory first, the most
// open first, never one that costs the mover.
int dame_hantei();
// One pass of it: a neutral point with at least t empty neighbours (of
// eight), beside own territory when f is 1.
int dame_ten(int t, int f);
