// Painting the board, the stones, the status panel and the overlays.
// Every entry point paints nothing while a test move is on the board.
#pragma once
#include "board/ban.h"
#include "platform/platform.h"

extern PWnd hWndMain;
extern PDC hdcMain; // the device context in use for painting

extern i8 hyouzi_F;      // 0 while a test move is taken back: the panel and overlay wait
extern i32 zihyouziMode; // territory overlay: 0 off, 1 on, 11 forced repaint of every point
extern i32 zahyou_F;     // coordinates shown
extern i32 hantei_F;     // the status panel shows the judgement
// Folder searched for the pictures after the current directory (with a
// trailing '/'); null means the program's own folder, then the installed
// data folder.
extern const char* pictureDir;

void ShowMyBMP(int left, int top, int BMPNo);
void isiBMPput(int x, int y, int BMPNo);
void akiBMPput(int x, int y);
void banBMPput();
void komasubeteput();
void komaBMPput();
void textout(int c);
void hyouziOUT();
void ZIPUT();
void zahyouOUT();
