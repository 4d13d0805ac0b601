// Painting the board, the stones, the status panel and the overlays.
// Every entry point paints nothing while a test move is on the board.
#pragma once
#include "board/ban.h"
#include "platform/platform.h"

extern PDC hdcMain; // the device context in use for painting
// Layout of the board in the main window's client area (layout_set).
extern i32 banLeft, banTop, masuHaba, banHaba;

extern i8 hyouzi_F;      // 0 while a test move is taken back: the panel and overlay wait
extern i32 zihyouziMode; // territory overlay: 0 off, 1 on, 11 forced repaint of every point
extern i32 zahyou_F;     // coordinates shown
extern i32 hantei_F;     // the status panel shows the judgement
extern i32 tejun_F;      // move numbers shown on the stones
// Folder searched for the pictures after the current directory (with a
// trailing '/'); null means the program's own folder, then the installed
// data folder.
extern const char* pictureDir;

// Draws picture BMPNo (stones, marks, board parts) with its top left at
// (left, top) of the client area.
void ShowMyBMP(int left, int top, int BMPNo);
// Picture BMPNo on board point (x, y).
void isiBMPput(int x, int y, int BMPNo);
// The empty board at (x, y): corner, edge, star point or plain crossing.
void akiBMPput(int x, int y);
// The board with its frame, the lines and the star points.
void banBMPput();
// Every stone, and the mark on the last move.
void komasubeteput();
// After a move: the last-move mark off the previous move, onto this one.
void komaBMPput();
// The status panel (players, move, prisoners, evaluation), c to move.
void textout(int c);
// The panel's result line for a result as a record writes it ("B+12.5",
// "W+R", "0", "Void"); 0 when it names no result the panel can show.
int kekka_moji(const char* re, char* out, size_t cap);
// The overlay: territory marks and dead or seki stones, as zihyouziMode says.
void hyouziOUT();
// Territory marks on every empty point that changed (all with mode 11).
void ZIPUT();
// The coordinates around the board.
void zahyouOUT();
// Writes on every stone the number of the move that placed it (the latest
// move at its point, up to the move shown); the last move's number, in its
// own colour, stands in for the last-move mark.  Stones of the start
// position carry none.
void tejunOUT();
// The colours of the move numbers: as light as they are strong, so that
// they read on black and on white stones alike.
constexpr uint32_t TEJUN_IRO = 0xff2020;
constexpr uint32_t TEJUN_SAIGO_IRO = 0x0080ff;
