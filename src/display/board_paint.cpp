// Board and stone pictures.
#include "display/display.h"

PWnd hWndMain;
PDC hdcMain;
i8 hyouzi_F = 1;
i32 zihyouziMode;
i32 zahyou_F;
i32 hantei_F;

void ShowMyBMP(int, int, int) {}
void isiBMPput(int, int, int) {}
void akiBMPput(int, int) {}
void banBMPput() {}
void komasubeteput() {}
void komaBMPput() {}
