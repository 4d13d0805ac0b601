// Opening and influence rules: 星 and 勢力判定(辺).
#pragma once

// 星: beside a corner star point, one step towards a nearer edge (a random
// bit picks which), where no stone is near and the test move lives.
int hosi();
// 勢力判定(辺): an open point on line 3, then 4 (5 and up on larger boards)
// where neither side's influence is strong (seiryoku_sen).
int seiryoku_hen();
// One line of it: the open point of line m whose influence leans most
// towards the mover without reaching 50; 1 with the move in teX, teY.
int seiryoku_sen(int m);
