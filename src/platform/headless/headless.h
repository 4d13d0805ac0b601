// Test-side controls of the headless backend: the log of everything drawn or
// shown, and scripted answers for message boxes, dialogs and file dialogs.
#pragma once
#include "platform/platform.h"
#include <functional>
#include <string>
#include <vector>

// Every call that draws or shows something appends one line here.
std::vector<std::string>& headless_log();
void headless_clear_log();
// Lines of the log that start with prefix.
std::vector<std::string> headless_log_lines(const std::string& prefix);

// Answers message boxes; the default answers 1 (OK) at once.
void headless_on_message_box(std::function<int(const char* text, const char* caption, int icon)> f);
// Runs inside a modal dialog after its initialisation; it may select list
// items, type into edits, check radios and press buttons (pf_press_button).
// The dialog ends when the procedure calls pf_end_dialog; if the script
// returns without that, the dialog is cancelled with code 2.
void headless_on_dialog(std::function<void(PWnd dlg, int resourceId)> f);
// Answers file dialogs: return true and fill path to choose a file.
void headless_on_file_dialog(std::function<bool(int save, const char* title, std::string& path)> f);
// Makes a dialog's control send its click or selection change to the procedure.
void headless_press(PWnd dlg, int id);
void headless_select(PWnd dlg, int id, int index);
// The texts of a dialog's list box, in their order.
std::vector<std::string> headless_list_items(PWnd list);
// Makes every dialog fail to open (pf_dialog_box returns -1) or every timer
// fail to start, until the next reset.
void headless_fail_dialogs(bool fail);
void headless_fail_timers(bool fail);
// Drops files onto a window as the desktop does: PM_DROPFILES with the first
// path, when the window accepts files.  False when it does not.
bool headless_drop_files(PWnd w, const std::vector<std::string>& paths);
// Makes every picture draw succeed without its file, for programs that show
// nothing (the command-line engine), until the next reset.
void headless_draw_without_files(bool on);
// Delivers one timer tick to every window with a running timer.
void headless_tick();
// Sends the queued paint messages (windows invalidated since the last call).
void headless_flush_paints();
// Answers questions (pf_question_box) with the index of a button; without
// an answer the second button is pressed (the first when it is the only one).
void headless_on_question(std::function<int(const char* text, const char* caption, int count)> f);
// The key cursor of a window (false when it shows none).
bool headless_key_cursor(PWnd w, PRect* r);
// What a screen reader reads for a window's client area.
std::string headless_accessible_name(PWnd w);
std::string headless_accessible_description(PWnd w);
// Forgets every window, class, timer and script (for a fresh test).
void headless_reset();
