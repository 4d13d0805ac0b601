// The program's shell: entry point, main window, menu and dialog resources,
// the three control windows and the dialog procedures.
#pragma once
#include "platform/platform.h"
#include <string>

// Resource identifiers.
enum {
    IDI_IGO = 107,   // icon
    IDM_IGO = 109,   // menu
    IDS_TITLE = 103, // window title
    IDD_SINKI = 129, // new game
    IDD_KEIZOKU = 130,
    IDD_ABOUT = 103,
    IDD_TAIKYOKU_AITE = 131, // the engine list
    IDD_JUMP = 190,          // the move to jump to
};

// Menu commands.
enum {
    IDM_SINKI = 32771,
    IDM_KEIZOKU = 32772,
    IDM_HANTEI = 32773,
    IDM_EXIT = 105,
    IDM_KIF_SAVE = 32775,
    IDM_BAN_SAVE = 32776,
    IDM_KIF_LOAD = 32777,
    IDM_BAN_LOAD = 32778,
    IDM_SYOTE = 32779,
    IDM_SAIGO = 32780,
    IDM_SUSUMU = 32781,
    IDM_MODORU = 32782,
    IDM_KURO_HAITI = 32783,
    IDM_SIRO_HAITI = 32784,
    IDM_ZENKESI = 32785,
    IDM_ZI_ON = 32786,
    IDM_ZI_OFF = 32832,
    IDM_ZAHYOU_ON = 32787,
    IDM_ZAHYOU_OFF = 32789,
    IDM_ABOUT = 104,
    // Reviewing a game.
    IDM_TEJUN_ON = 32901,
    IDM_TEJUN_OFF = 32902,
    IDM_KEISEI = 32903,
    IDM_JUMP = 32904,
    IDM_TAIKYOKU_AITE = 32833, // "対局相手の登録(&E)..."
    IDM_TOURYOU = 32905,
    IDM_JOUHOU = 32906, // "対局情報(&I)..."
    IDD_TAIKYOKU_JOUHOU = 132,
    IDM_ENGINE_SINI = 32907, // "エンジンで死に石を判定"
};

// Buttons of the control windows.
enum {
    IDB_TEISI = 151, // "■" of the replay control, "ストップ" of the stop control
    IDB_PASS = 152,
    IDB_MATTA = 153,
    IDB_SUSUMU = 154,
    IDB_MODORU = 155,
    IDB_SAISEI_MAE = 156,
    IDB_SAISEI_USIRO = 157,
};

// Dialog controls.
enum {
    IDC_KURO = 1000,
    IDC_BAN = 1001,
    IDC_SIRO = 1002,
    IDC_TEAI = 1003,
    IDC_KURO_NAME = 1004,
    IDC_SIRO_NAME = 1005,
    IDC_KOMI = 1006,
    IDC_KURO_SENTE = 1011,
    IDC_SIRO_SENTE = 1012,
    // The engine list.
    IDC_AITE_LIST = 1020,
    IDC_AITE_NAME = 1021,
    IDC_AITE_COMMAND = 1022,
    IDC_AITE_ADD = 1023,
    IDC_AITE_CHANGE = 1024,
    IDC_AITE_DELETE = 1025,
    IDC_AITE_TRY = 1026,
    IDC_JUMP_TESUU = 1040,
    IDC_JUMP_SETUMEI = 1041,
    // The game information.
    IDC_JOUHOU_KURO = 1050,
    IDC_JOUHOU_SIRO = 1051,
    IDC_JOUHOU_DT = 1052,
    IDC_JOUHOU_EV = 1053,
    IDC_JOUHOU_RE = 1054,
};

// The program's instance and its three control windows: record replay,
// stop, pass and take-back (create_control_windows).
extern int hInst;
extern PWnd hWndChild, hWndChild2, hWndChild3;

// Resources.
extern const PMenuItem igoMenu[];
extern const PDlgTemplate sinkiDialog, keizokuDialog, aboutDialog, aiteDialog;
extern const char* const playerLabel[4];
extern const char* const banLabel[3];
extern const char* const teaiLabel[10];
// The string resource with that id (at most cap - 1 bytes); its length.
int LoadIgoString(int id, char* buf, int cap);

// A file to open at start-up (from the command line), or null.
extern const char* startFile;
// When set, the program prints its state once start-up is done and returns
// instead of running the message loop (for the test of an installed tree).
extern int startCheck;
// Opens a record (.kf1, .kif, .sgf) or position (.ban) file by its name, as
// the menu command for its kind does after its dialog; any other name gets a
// message.  1 when it was loaded.  For a file given on the command line or
// dropped onto the window.
int openNamedFile(const char* path);

// Start-up: registers the classes, creates and centres the main window,
// runs the message loop; returns the exit code.  The main window's procedure.
int WinMain(int instance);
int RegisterIgoClass(int instance, PWndProc proc, const char* className, int child);
int CreateMainWindow(int instance, const char* className);
void CenterWindow(PWnd w);
// In a dialog: an edit box given its text (nothing when the dialog lacks it),
// and the control a PM_COMMAND speaks of.
void edit_set(PWnd dlg, int id, const char* text);
int command_id(PParam wParam);
PParam WndProc(PWnd w, int msg, PParam wParam, PParam lParam);

// After anything that may have changed the board or the record: the move
// numbers and the lead graph are drawn again when they are shown and what
// they show has changed.
void review_kousin();

// "手数を指定してジャンプ": asks the move number, in replay mode, and steps
// the record there; a number outside the record gets a message and the
// dialog stays.
extern const PDlgTemplate jumpDialog;
PParam JUMPDlgProc(PWnd dlg, int msg, PParam wParam, PParam lParam);
void kifuJumpDlg();

// The lead graph "形勢グラフ": a window of its own beside the main window.
extern PWnd hWndKeisei;
// Opens (1) or closes (0) the graph; the open state is kept in the settings.
void keisei_graph_hyouzi(int show);
// Its window procedure: paint, a click on a move, the close box.
PParam KeiseiProc(PWnd w, int msg, PParam wParam, PParam lParam);
// The record or the move shown changed: the graph, when open, is drawn again.
void keisei_graph_kousin();
// Its client area and the plot inside it; the axis runs through the middle
// of the plot, white's lead above it, black's below.
constexpr int KEISEI_W = 480, KEISEI_H = 200;
constexpr int KEISEI_LEFT = 40, KEISEI_TOP = 24, KEISEI_RIGHT = 470, KEISEI_BOTTOM = 176;
constexpr int KEISEI_JIKU = (KEISEI_TOP + KEISEI_BOTTOM) / 2;
constexpr uint32_t KEISEI_KURO = 0x000000; // black's lead
constexpr uint32_t KEISEI_SIRO = 0xffffff; // white's lead
constexpr uint32_t KEISEI_IMA = 0xe00000;  // the move on the board
// At least this many moves fill the plot's width.
constexpr int KEISEI_TE_MIN = 20;
// The height of the plot's half in points: the largest lead of the record
// in whole points rounded up to ten, at least ten.
int keisei_haba();
// The left edge of move t's column; a column reaches to the next one's edge.
int keisei_retu(int t);
// The move whose column holds x, -1 outside the moves of the record.
int keisei_te_at(int x);

// "対局情報" (棋譜 menu): the names, date, event and result of the record, edited; a
// name typed is kept whole, as a name read from an SGF record.
extern const PDlgTemplate jouhouDialog;
PParam JOUHOUDlgProc(PWnd dlg, int msg, PParam wParam, PParam lParam);
void taikyoku_jouhou_dlg();
// The comment window "コメント": while a record with comments is replayed, a
// window beside the main window shows the comment of the move shown in its
// text area (hWndKomentoRan), scrolled when it is long.
extern PWnd hWndKomento, hWndKomentoRan;
void komento_kousin();
PParam KomentoProc(PWnd w, int msg, PParam wParam, PParam lParam);

// The procedures of the three control windows.
PParam ChildProc(PWnd w, int msg, PParam wParam, PParam lParam);
PParam Child2Proc(PWnd w, int msg, PParam wParam, PParam lParam);
PParam Child3Proc(PWnd w, int msg, PParam wParam, PParam lParam);

// The procedures of the new game, continue and about dialogs.
PParam SINKIDlgProc(PWnd dlg, int msg, PParam wParam, PParam lParam);
PParam KEIZOKUDlgProc(PWnd dlg, int msg, PParam wParam, PParam lParam);
PParam ABOUTDlgProc(PWnd dlg, int msg, PParam wParam, PParam lParam);
// The engine list: shows, adds, changes, removes and tries engines; every
// change is written to the settings at once.
PParam AITEDlgProc(PWnd dlg, int msg, PParam wParam, PParam lParam);
// Starts the engine of the command line and asks its name and version; the
// main window's ticks take the answers (aite_tamesu_tick) and show them, or
// why it failed, without the window waiting for the engine.
void aite_tamesu(const char* commandLine);
void aite_tamesu_tick();
void aite_tamesu_owari(); // at exit: an engine still being tried is ended
// The game dialogs' lists and name boxes from the kept choices, and back.
void DlgListSet(PWnd dlg);
void DlgListGet(PWnd dlg);
