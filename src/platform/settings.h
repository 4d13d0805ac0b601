// The program's remembered settings: one file, $XDG_CONFIG_HOME/igo/igo.conf
// (~/.config/igo/igo.conf without it), in the INI format that Qt's QSettings
// reads and writes, so a file seeded by hand or by QSettings reads here and
// the other way round:
//
//     [engines]
//     size=1
//     1\name=GNU Go
//     1\command=gnugo --mode gtp --level 10
//
// Keys are paths with '/': "engines/1/name" is the key "1\name" in the group
// [engines]; a key without '/' lives in [General].  Lists follow QSettings'
// arrays: "<array>/size" and "<array>/<i>/<field>" with i counted from 1.
//
// The store is plain C++ shared by both backends, so game code that reads a
// setting works the same in the window and in headless tests and tools.
// What differs is where it starts: the window program opens the user's file
// (pf_settings_open_default), while everything else starts with an empty
// store in memory that never touches the disk: a test seeds it with
// pf_settings_load_text or points it at a file of its own with
// pf_settings_open.
//
// The file never stops the program: a missing or unreadable file gives the
// defaults; a damaged one gives what could be read (the rest defaults) and one
// message (pf_settings_take_damage); a folder that cannot be written keeps the
// changes in memory for the rest of the run.  Writing merges: the file is read
// again and only this run's changes go over it, so edits made by hand or by a
// second copy of the program meanwhile are kept; the new file replaces the old
// one at once (written beside it, then renamed).
#pragma once
#include <string>

// The user's settings file: $XDG_CONFIG_HOME/igo/igo.conf, or
// $HOME/.config/igo/igo.conf; "" when neither variable is usable.
std::string pf_settings_default_path();
// Starts the store afresh from a file ("" or nullptr: in memory only, the
// state a program starts in).  Pending changes of the previous file are
// dropped, not written: call pf_settings_sync first to keep them.
void pf_settings_open(const char* path);
void pf_settings_open_default();
// The file in use, "" when the store is in memory only.
const std::string& pf_settings_path();

// Seeds the store with INI text as if it had been read from the file (the
// entries are changes, written by the next sync when there is a file).
// Returns 0 when the text was damaged (the readable lines are taken).
int pf_settings_load_text(const char* text);
// The whole store as the file would hold it.
std::string pf_settings_text();

// A message (UTF-8) about a damaged file once after it was read, then "".
std::string pf_settings_take_damage();

// 1 when the key has a value; the value as text, or def when it has none.
int pf_settings_contains(const char* key);
std::string pf_settings_get_string(const char* key, const char* def = "");
// A value that is not a whole decimal number in int's range gives def.
int pf_settings_get_int(const char* key, int def = 0);
void pf_settings_set_string(const char* key, const char* value);
void pf_settings_set_int(const char* key, int value);
// Removes the key and every key below it ("engines" removes the whole list).
void pf_settings_remove(const char* key);

// Lists: the count in "<array>/size" (0 when missing or not a count) and the
// fields of entry i, 1 ≤ i.
int pf_settings_array_size(const char* array);
std::string pf_settings_array_get(const char* array, int i, const char* field,
                                  const char* def = "");
void pf_settings_array_set(const char* array, int i, const char* field, const char* value);
// Replaces the whole list by count entries (sets the size, removes the rest):
// write the fields of entries 1..count after it.
void pf_settings_array_begin(const char* array, int count);

// Writes the changes not yet in the file.  Returns 1 when the file holds the
// store (or there is no file), 0 when it could not be written; the changes
// stay in memory either way.  Setters do not write: callers sync after a
// change or a group of changes.
int pf_settings_sync();
