// Our small window-system layer.  The window and display code talk only to
// this; two backends implement it: platform/qt (the real window system) and
// platform/headless (no window: tools and unit tests).
//
// Texts handed to these calls are UTF-8.  Handles are small positive integers;
// 0 stands for "none".
#pragma once
#include <cstdint>

typedef intptr_t PParam;
typedef int PWnd;
typedef int PDC;
typedef int PFont;

// Messages delivered to window and dialog procedures.
enum PMessage {
    PM_CREATE = 1,
    PM_DESTROY,
    PM_PAINT,
    PM_TIMER,       // wParam: timer id
    PM_LBUTTONDOWN, // lParam: x in the low 16 bits, y in the high 16 bits
    PM_COMMAND,     // wParam: id in the low 16 bits, notification in the high 16 bits
    PM_CLOSE,
    PM_INITDIALOG,
    // Files dropped onto a window that accepts them: wParam the number of
    // files, lParam the first one's path (const char*, the system's bytes,
    // valid during the call).  Delivered from the event loop, never inside
    // the drag and drop itself.
    PM_DROPFILES,
};

// Notification codes in the high word of PM_COMMAND's wParam.
enum { PN_CLICKED = 0, PN_SELCHANGE = 1 };

typedef PParam (*PWndProc)(PWnd w, int msg, PParam wParam, PParam lParam);

// Window styles.
enum {
    PWS_CHILD = 1 << 0,
    PWS_DLGFRAME = 1 << 1,
    PWS_CAPTION = 1 << 2,
    PWS_SYSMENU = 1 << 3,
    PWS_THICKFRAME = 1 << 4,
    PWS_MINIMIZEBOX = 1 << 5,
};

// Class backgrounds.
enum { PBRUSH_BLACK = 0, PBRUSH_WHITE = 1 };

// A menu resource: a flat table.  PMENU_POPUP opens a popup (nested popups
// allowed), PMENU_END closes the innermost one, PMENU_DONE ends the table.
enum { PMENU_ITEM = 1, PMENU_SEPARATOR, PMENU_POPUP, PMENU_END, PMENU_DONE };
struct PMenuItem {
    int kind;
    const char* text; // with '&' before the mnemonic
    int id;
};

struct PRect {
    int left, top, right, bottom;
};

// ---- window classes and windows
int pf_register_class(const char* name, PWndProc proc, int iconId, int background,
                      const PMenuItem* menu);
// Creates a window of a registered class and sends it PM_CREATE before returning.
// A child window (PWS_CHILD) is placed in its parent's client area; any other
// window with a parent is a window of its own that its owner keeps in front.
PWnd pf_create_window(const char* className, const char* title, int style, int x, int y, int w,
                      int h, PWnd parent);
// A push button child of parent; a click sends PM_COMMAND with id.
PWnd pf_create_button(PWnd parent, int id, const char* text, int x, int y, int w, int h);
// A read-only text of many lines in parent's client area (pf_set_text sets
// it, pf_get_text gives it back): wrapped to its width, between words where
// it can and anywhere in a word too long for a line, with a scroll bar when
// it is longer than the area; its text can be selected and copied, and the
// keys scroll it.  Drawn in font (0: the program's font), whose size follows
// the scale of the parent's client area.
PWnd pf_create_text_view(PWnd parent, int x, int y, int w, int h, PFont font);
// Destroying, showing (show 1) or hiding (0), and asking whether it shows.
void pf_destroy_window(PWnd w);
void pf_show_window(PWnd w, int show);
int pf_is_visible(PWnd w);
void pf_update_window(PWnd w); // delivers a pending paint now
// Asks for a paint of the whole client area (erase 1: background first).
void pf_invalidate(PWnd w, int erase);
// The window's frame, and the desktop's work area, in screen pixels.
void pf_get_window_rect(PWnd w, PRect* r);
void pf_get_desktop_rect(PRect* r);
void pf_move_window(PWnd w, int x, int y); // keeps the size, shows the window
// Calls the window's procedure now; the default procedure (PM_CLOSE
// destroys the window); the window's title.
PParam pf_send_message(PWnd w, int msg, PParam wParam, PParam lParam);
PParam pf_def_window_proc(PWnd w, int msg, PParam wParam, PParam lParam);
const char* pf_window_title(PWnd w);
// Lets files be dropped onto a top-level window (PM_DROPFILES), or no more.
void pf_accept_files(PWnd w, int accept);

// ---- message loop, timer, exit
int pf_message_loop(); // returns the quit code
void pf_post_quit(int code);
int pf_set_timer(PWnd w, int id, int periodMs); // 0 on failure
void pf_kill_timer(PWnd w, int id);
[[noreturn]] void pf_exit(int code);

// ---- message boxes
enum { PMB_INFORMATION = 0, PMB_WARNING = 1, PMB_EXCLAMATION = 2, PMB_NONE = 3 };
// Added to the icon: a question with the buttons はい and いいえ; the box then
// returns 1 for はい, 0 for いいえ (or the box closed).
enum { PMB_YESNO = 1 << 4 };
// A modal box; returns when it is closed (with the answer of a PMB_YESNO box).
int pf_message_box(PWnd owner, const char* text, const char* caption, int icon);
// The main window (0 until it is created): the owner of the program's boxes.
extern PWnd hWndMain;

// ---- modal dialogs from resource tables in dialog units
enum {
    PCTL_DEFPUSHBUTTON = 1,
    PCTL_PUSHBUTTON,
    PCTL_LISTBOX,
    PCTL_EDIT,
    PCTL_RADIO, // automatic radio button; PDS_GROUP starts a new group
    PCTL_STATIC,
    PCTL_ICON,
};
enum {
    PDS_CENTER = 1 << 0,
    PDS_NOTIFY = 1 << 1,
    PDS_BORDER = 1 << 2,
    PDS_VSCROLL = 1 << 3,
    PDS_HSCROLL = 1 << 4,
    PDS_AUTOHSCROLL = 1 << 5,
    PDS_GROUP = 1 << 6,
};
struct PDlgItem {
    int id; // -1 for statics without an id
    int kind;
    int style;
    int x, y, w, h;
    const char* text;
};
struct PDlgTemplate {
    int resourceId;
    const char* caption;
    const char* face;
    int pointSize;
    int w, h;
    const PDlgItem* items;
    int itemCount;
};
// Runs the dialog modally (the procedure gets PM_INITDIALOG, then PM_COMMAND
// for button clicks and list selection changes).  Returns the code given to
// pf_end_dialog, or -1 when the dialog cannot be shown.
int pf_dialog_box(const PDlgTemplate* t, PWnd owner, PWndProc proc);
void pf_end_dialog(PWnd dlg, int code);
PWnd pf_dlg_item(PWnd dlg, int id); // 0 when the dialog has no such control
// List boxes: an item inserted at position pos, the selection set.
void pf_list_insert(PWnd list, int pos, const char* text);
void pf_list_clear(PWnd list); // removes every item (no notification)
void pf_list_set_sel(PWnd list, int index);
int pf_list_get_sel(PWnd list); // -1 when nothing is selected
// The text of a window or control (UTF-8).
void pf_set_text(PWnd w, const char* text);
int pf_get_text(PWnd w, char* buf, int cap); // UTF-8, always terminated; returns the length
// Radio buttons and check boxes: 1 checked.
void pf_set_check(PWnd w, int checked);
int pf_get_check(PWnd w);

// ---- file dialogs
struct PFileFilter {
    const char* label;   // "棋譜ファイル (*.kf1)"
    const char* pattern; // "*.kf1"
};
enum { PFD_MUST_EXIST = 1 << 0, PFD_OVERWRITE_PROMPT = 1 << 1 };
// Returns 1 and the chosen path (the system's bytes) when a file was chosen,
// 0 when cancelled, -1 when the chosen path does not fit in cap bytes.
int pf_file_dialog(PWnd owner, int save, const PFileFilter* filters, int filterCount,
                   const char* title, const char* defaultExt, const char* initialName, int flags,
                   char* path, int cap);

// ---- drawing
// Drawing surfaces: for a paint message, and at any other time.
PDC pf_begin_paint(PWnd w);
void pf_end_paint(PWnd w, PDC dc);
PDC pf_get_dc(PWnd w);
void pf_release_dc(PWnd w, PDC dc);
// Draws the source rectangle of an image file stretched onto the destination
// rectangle.  Returns 0 when the file cannot be read.
int pf_draw_image(PDC dc, const char* path, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                  int dh);
// Fonts: height in pixels, weight and face name.
PFont pf_create_font(int height, int weight, const char* face);
void pf_select_font(PDC dc, PFont f);
void pf_delete_font(PFont f);
enum { PBK_TRANSPARENT = 1, PBK_OPAQUE = 2 };
// Text: colour, background colour and mode, and one line at (x, y).
void pf_set_text_color(PDC dc, uint32_t rgb); // 0xRRGGBB
void pf_set_bk_color(PDC dc, uint32_t rgb);
void pf_set_bk_mode(PDC dc, int mode);
void pf_text_out(PDC dc, int x, int y, const char* text);
// Width in pixels that pf_text_out would take for the text in the current font.
int pf_text_width(PDC dc, const char* text);
// Fills the rectangle of w x h pixels at (x, y) with one colour (nothing when
// w or h is not positive).
void pf_fill_rect(PDC dc, int x, int y, int w, int h, uint32_t rgb);

// Sets the backend up before any other call (the Qt backend makes the
// application object when there is none yet).
void pf_init(int* argc, char** argv);

// Folder of the running program (for its data files), with a trailing '/'.
const char* pf_program_dir();
// The installed data folder found from the program's folder
// ("<program folder>../share/igo/"), with a trailing '/'.
const char* pf_data_dir();
