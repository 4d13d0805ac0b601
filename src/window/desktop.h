// The main window's life on the desktop: what it remembers between runs,
// the recent files, the question before unsaved moves are lost, the
// shortcuts and the game played from the keyboard.
#pragma once
#include "platform/platform.h"

// The popup of recent files and its commands.
enum {
    IDM_RECENT = 33000,
    IDM_RECENT_FIRST = 33001,
    RECENT_MAX = 8,
};

// After the main window is made: its place, the overlay and coordinate
// switches and the dialog choices from the settings; the shortcuts, the
// recent files' menu and the keys.  What the window remembers is kept only
// when the settings live in a file: with a store in memory (tests, tools)
// every window starts afresh.
void desktop_start();
// Before the main window goes: its place into the settings.
void desktop_end();

// 1 when going on loses nothing: no moves since the last save, or the user
// saved them or chose to drop them; 0 when the user cancelled.
int nothing_lost();
// The record as it is now is saved, loaded or new: nothing to ask about.
void record_settled();
// The window remembers only where the settings live in a file: a store in
// memory (tests, tools) starts every window afresh.
bool remembering();

// A record or position file opened or saved (the system's bytes).
void recent_add(const char* path);
// Opens the recent file of that command; 0 when id is no such command.
int recent_command(int id);

// The new-game dialog's choices and names, and the overlay and coordinate
// switches, into the settings once they change.
void choices_save();
void switches_save();
// The engine of that player number left the list: the remembered players
// after it move up, as the dialog's own choices do.
void choices_engine_removed(int removed);
// The first new-game dialog of a run shows the names of the last run.
void choices_names(PWnd dlg);

// A key on the board (PM_KEYDOWN).
void desktop_key(int key, int mods);
// A mouse click: the key cursor goes.
void key_cursor_hide();
// The commands of the pass and take-back buttons from the keyboard: only
// while those buttons are there.
void pass_key();
void matta_key();
