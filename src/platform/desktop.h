// What the platform layer offers a program that lives on today's desktop:
// keys and keyboard focus, shortcuts shown in the menus, menus filled at run
// time, questions with buttons of their own, the window's place, and texts
// for screen readers.  Both backends implement it beside platform.h.
#pragma once
#include "platform/platform.h"

// ---- keys
// Sent to a window that takes keys (pf_take_keys) while its client area has
// the keyboard focus: wParam the key, lParam the modifiers held.  Tab and
// Shift+Tab stay the desktop's (they move the focus), and so does every key
// with Ctrl or Alt (the menus' shortcuts and mnemonics).
constexpr int PM_KEYDOWN = 0x100;
// Keys: a letter as its capital (ASCII), ' ' for Space, or one of these.
enum {
    PK_LEFT = 0x101,
    PK_RIGHT,
    PK_UP,
    PK_DOWN,
    PK_HOME,
    PK_END,
    PK_PRIOR, // Page Up
    PK_NEXT,  // Page Down
    PK_RETURN,
    PK_BACK, // Backspace
};
enum { PKM_SHIFT = 1, PKM_CTRL = 2, PKM_ALT = 4 };

// The window's client area takes the keyboard focus (a click or Tab gives
// it) and sends PM_KEYDOWN.
void pf_take_keys(PWnd w);
void pf_set_focus(PWnd w);
// A frame drawn over the client area (never into the picture behind it) to
// show where the keys are, in the client area's own coordinates; it shows
// only while the client area has the keyboard focus.  nullptr removes it.
void pf_set_key_cursor(PWnd w, const PRect* r);

// ---- menus
// A shortcut in the desktop's notation ("Ctrl+N", "F1").  A menu item of the
// window with that command shows the shortcut and takes it; without such an
// item the window takes it as well, and either way the window procedure gets
// PM_COMMAND with the id, as from the menu.
void pf_set_shortcut(PWnd w, int id, const char* keys);
// Fills the popup of the window's menu whose table entry has popupId with
// count items (UTF-8, '&' before the mnemonic; "&&" for '&') sending the
// commands firstId, firstId + 1, ...; an empty popup is shown disabled.
void pf_set_menu_items(PWnd w, int popupId, const char* const* texts, int count, int firstId);

// ---- questions
// A message box with buttons of its own (UTF-8, '&' before the mnemonic):
// the index of the button pressed; Escape or the close box gives the last
// button.
int pf_question_box(PWnd owner, const char* text, const char* caption, const char* const* buttons,
                    int count);

// ---- the window's place
// Position of a top-level window's frame and the size of the window inside
// it, as {left, top, left + width, top + height}.
void pf_get_window_place(PWnd w, PRect* r);
void pf_set_window_place(PWnd w, const PRect* r);
// 1 when the point lies on one of the desktop's screens.
int pf_point_on_screen(int x, int y);

// ---- screen readers
// The text a screen reader reads for the window's client area: its name and
// its description (nullptr leaves that one as it is).
void pf_set_accessible_text(PWnd w, const char* name, const char* description);
