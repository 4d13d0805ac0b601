// The engines the user can choose as players: a name and a command line
// each, kept in the settings as the array "engines" (fields name and
// command), and the limit for their answers ("engineTimeout", seconds).
#pragma once
#include <string>
#include <vector>

struct EngineEntry {
    std::string name;    // UTF-8, as the player lists show it
    std::string command; // split as a desktop entry's Exec line
};

// The other engines the player lists offer, in their order (engine_list_read).
extern std::vector<EngineEntry> engineList;

// Reads the list and the limit from the settings.  Without an "engines"
// entry the list is GNU Go at levels 1, 5 and 10 when gnugo is found on the
// PATH or in /usr/games, else empty.
void engine_list_load();
// Writes the list into the settings; 0 when the file could not be written.
int engine_list_save();
// The list the settings start with (GNU Go's entries when it is installed).
std::vector<EngineEntry> engine_list_defaults();
// The name of choice sel of the player lists for sel >= ENGINE_SEL0, "" for
// a choice past the list.
const char* engine_sel_name(int sel);
// The number of choices of the player lists: the user, the three characters
// and the engines.
int player_sel_count();
// A stored choice past the list (after the list was changed) goes back to
// the user; choice removed is gone, the choices after it move up.
void engine_sel_removed(int removed);
void engine_sel_check();
