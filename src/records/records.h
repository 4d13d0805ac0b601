// The record and position files: reading, checking, writing, file dialogs.
#pragma once
#include "board/ban.h"
#include "platform/platform.h"
#include <climits>
#include <cstdio>

// Path chosen in the last file dialog: room for any path the system opens.
constexpr int FILE_NAME_MAX = PATH_MAX;
extern char fileName[FILE_NAME_MAX];

// What a file holds, by the extension of its name in either case: 1 a
// position (.ban), 2 a record (.kf1, .kif), 3 an SGF record (.sgf), 0 none
// of these.
int fileKind(const char* path);

// File dialogs: mode 1 save, 2 open.  1 when a file was chosen (in fileName);
// a path too long for it is refused with a message.
int kifuFileDlg(PWnd hWnd, int mode);
int banFileDlg(PWnd hWnd, int mode);
// kind 1 position file, 2 game record.  1 when the file was written or
// loaded; on any failure a message is shown and nothing in memory changes.
int fileSave(PWnd hWnd, int kind);
int fileLoad(PWnd hWnd, int kind);

// Writing a file whole or not at all (the saves and GTP's printsgf): a
// regular file, or the one a link names, is written under a temporary name
// in its folder and renamed into place by hozon_close; a named pipe, a device
// or a folder is refused.  hozon_open gives the file to write, or nullptr
// with the reason in err: an errno value or one of the two below.
// hozon_close is 1 when the file is in place; else 0 with err, and the file
// that was there is as it was.  One file at a time.
constexpr int HOZON_NOT_FILE = -1;      // a pipe, a device: nothing to replace
constexpr int HOZON_FOLDER_LOCKED = -2; // the folder may not be written
FILE* hozon_open(const char* path, int& err);
int hozon_close(FILE* f, int& err);

// Reads fileName whole into recordBuf and checks it (kind as fileLoad); on
// failure says what is wrong and returns 0.  Nothing of the game changes.  A
// record is read in the layout its extension names, or as SGF when sgf is 1.
int load_record(PWnd hWnd, int kind, int sgf = 0);
// Puts the checked file of recordBuf into the tables: the board size, the
// board (as the current and the start position) and, for a record (kind 2),
// the names, komi and moves.
void file_apply(int kind);
