// Record stepping, replay and the record and position files.
#pragma once
#include "board/ban.h"
#include "platform/platform.h"
#include <climits>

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

// The file menu commands, each from its dialog to its repaint.  A cancelled
// dialog or a file that cannot be read or written changes nothing.
void kifuHozon(PWnd hWnd); // save the record
void banHozon(PWnd hWnd);  // save the position
// Loads a record into replay mode; 1 when loaded (the caller then shows the
// replay control in place of the other two).
int kifuYomikomi(PWnd hWnd);
int banYomikomi(PWnd hWnd); // load a position; 1 when loaded
// The same two commands for the file already named in fileName (a file given
// on the command line), without the dialog; 1 when it was loaded.  A record
// is read in the layout its extension names (.kf1, .kif, .sgf), or as SGF
// whatever its name when sgf is 1.
int kifuYomikomiFile(PWnd hWnd, int sgf = 0);
int banYomikomiFile(PWnd hWnd);

// One step through the record: direction 1 forward, 0 back.
void kifuSaisei(int direction, int paint, int analyse);
void kifuItte(int direction); // one step, in replay mode only
void kifuSaigo();             // to the last move, then rebuild and repaint
void kifuSyote();             // back to the first move
