// Opening and influence rules: 星 and 勢力判定(辺).
#pragma once

int hosi();
int seiryoku_hen();
int seiryoku_sen(int m);
