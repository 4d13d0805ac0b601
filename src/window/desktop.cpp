// The main window on the desktop: remembered settings, recent files, the
// question before unsaved moves are lost, shortcuts and the keyboard game.
#include "window/desktop.h"
#include "display/display.h"
#include "game/engine_list.h"
#include "game/game.h"
#include "platform/desktop.h"
#include "platform/settings.h"
#include "platform/sjis.h"
#include "records/records.h"
#include "window/window.h"
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// ---- settings

void keep_int(const char* key, i32& value, int lo, int hi) {
    // INT_MIN stands for a missing key. It lies below the lower bound of 0 that the callers pass,
    // so a missing or out-of-range setting leaves value as it was.
    const int v = pf_settings_get_int(key, INT_MIN);
    if (v >= lo && v <= hi) value = v;
}

void window_place_restore() {
    const int x = pf_settings_get_int("window/x", INT_MIN),
              y = pf_settings_get_int("window/y", INT_MIN),
              w = pf_settings_get_int("window/width", 0),
              h = pf_settings_get_int("window/height", 0);
    // A position may be negative, so a missing one is told by INT_MIN, while a missing size reads
    // as 0 and fails the lower limit of 100.
    if (x == INT_MIN || y == INT_MIN || w < 100 || h < 100 || w > 20000 || h > 20000) return;
    // A place on a screen that is gone (another monitor, a smaller one) is
    // not taken: the window stays centred where it can be seen.
    if (!pf_point_on_screen(x + w / 2, y + h / 2) || !pf_point_on_screen(x + 10, y + 10)) return;
    const PRect r{x, y, x + w, y + h};
    pf_set_window_place(hWndMain, &r);
}

// The names the first new-game dialog of this run shows (UTF-8), from the
// last run; empty once a dialog has shown them.
std::string lastNames[2];
// Set by choices_names when it first fills a dialog and reset by desktop_start, so later dialogs
// of the run keep their own names.
bool namesShown = false;

// ---- nothing lost

// The moves of the record, as they would be saved.
unsigned long record_print() {
    // Each value is xored in and the sum multiplied, so the order of the moves counts as well as
    // their content; the unsigned product simply wraps. Names, komi and captures are not mixed in,
    // so a change to those alone does not make the record look unsaved.
    unsigned long h = 1469598103u;
    auto mix = [&h](long v) { h = (h ^ static_cast<unsigned long>(v)) * 16777619u; };
    mix(banSize);
    mix(kifuLen);
    // Moves are numbered from 1, and the second bound keeps the index inside kifu.
    for (int n = 1; n <= kifuLen && n < KIFU_MAX; n++) {
        mix(kifu[n].iro);
        mix(kifu[n].x);
        mix(kifu[n].y);
    }
    return h;
}

// The print of the record when it last counted as settled: at the start, after a save, or whenever
// record_settled is called. nothing_lost compares against it only while settledKnown is set.
unsigned long settledPrint = 0;
bool settledKnown = false;

// ---- recent files

std::vector<std::string> recent;
// Makes recent_load read the settings once; a second reading would append the same paths again.
bool recentRead = false;

void recent_load() {
    if (recentRead) return;
    recentRead = true;
    if (!remembering()) return;
    const int n = pf_settings_array_size("recent");
    // The stored array counts from 1. Empty entries are skipped and do not use up a place of
    // RECENT_MAX.
    for (int i = 1; i <= n && static_cast<int>(recent.size()) < RECENT_MAX; i++) {
        const std::string p = pf_settings_array_get("recent", i, "path");
        if (!p.empty()) recent.push_back(p);
    }
}

void recent_store() {
    // Without settings the list still works, but only in memory for this run.
    if (!remembering()) return;
    pf_settings_array_begin("recent", static_cast<int>(recent.size()));
    for (size_t i = 0; i < recent.size(); i++)
        pf_settings_array_set("recent", static_cast<int>(i) + 1, "path", recent[i].c_str());
    pf_settings_sync();
}

// "&1 game.kf1 (/home/user/kifu)": the name first, its folder after it.
std::string recent_label(size_t i, const std::string& path) {
    std::string name = path, folder;
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        name = path.substr(slash + 1);
        folder = slash == 0 ? "/" : path.substr(0, slash);
    }
    std::string text = "&" + std::to_string(i + 1) + " ";
    // In a menu text a single & marks the access key, so one that belongs to the name is doubled
    // to be shown: "a&b.kf1" becomes "a&&b.kf1".
    for (char c : name) text += c == '&' ? std::string("&&") : std::string(1, c);
    if (!folder.empty()) {
        text += " (";
        for (char c : folder) text += c == '&' ? std::string("&&") : std::string(1, c);
        text += ")";
    }
    return text;
}

void recent_menu() {
    if (!hWndMain) return;
    std::vector<std::string> labels;
    std::vector<const char*> texts;
    for (size_t i = 0; i < recent.size(); i++) labels.push_back(recent_label(i, recent[i]));
    // The pointers are taken only after labels is complete, because a later push_back could move
    // the strings and leave them dangling.
    for (const std::string& l : labels) texts.push_back(l.c_str());
    pf_set_menu_items(hWndMain, IDM_RECENT, texts.data(), static_cast<int>(texts.size()),
                      IDM_RECENT_FIRST);
}

void recent_remove(const std::string& path) {
    for (size_t i = 0; i < recent.size(); i++)
        if (recent[i] == path) {
            recent.erase(recent.begin() + static_cast<std::ptrdiff_t>(i));
            recent_store();
            recent_menu();
            return;
        }
}

// ---- keys

int curX = 10, curY = 10;
bool cursorShown = false;

void cursor_clamp() {
    if (banSize < 1) return;
    // One coordinate off the board sends both to the centre: a cursor left at (10, 10) goes to (5,
    // 5) on a 9-line board.
    if (curX < 1 || curX > banSize || curY < 1 || curY > banSize) curX = curY = (banSize + 1) / 2;
}

// What a screen reader says of the point under the cursor.
void cursor_describe() {
    // Stays empty while the cursor is hidden, so the same call also takes back the last
    // description.
    char text[64] = "";
    if (cursorShown) {
        const int iro = Ban[curX][curY].iro;
        std::snprintf(text, sizeof text, "カーソル %d - %d %s", curX, curY,
                      iro == 1   ? "黒石"
                      : iro == 2 ? "白石"
                                 : "空き");
    }
    pf_set_accessible_text(hWndMain, nullptr, text);
}

void cursor_show() {
    // The board may have become smaller since the last key, and cursor_describe indexes Ban with
    // these coordinates, so they are brought onto the board first.
    cursor_clamp();
    cursorShown = true;
    const PRect r{banLeft + (curX - 1) * masuHaba, banTop + (curY - 1) * masuHaba,
                  banLeft + curX * masuHaba, banTop + curY * masuHaba};
    pf_set_key_cursor(hWndMain, &r);
    cursor_describe();
}

// A click where the cursor is, as the mouse makes it.
long cursor_click() {
    // The middle of the cell, counted from 1: with banLeft 20, masuHaba 30 and curX 3 this is 20 +
    // 60 + 15 = 95. The result carries x in the low 16 bits and y in the next 16.
    const int px = banLeft + (curX - 1) * masuHaba + masuHaba / 2,
              py = banTop + (curY - 1) * masuHaba + masuHaba / 2;
    return (px & 0xffff) | ((py & 0xffff) << 16);
}

} // namespace

bool remembering() {
    // An empty settings path means that nothing is kept between runs; the functions here that load
    // or store settings ask this first.
    return !pf_settings_path().empty();
}

void desktop_start() {
    lastNames[0].clear();
    lastNames[1].clear();
    if (remembering()) {
        window_place_restore();
        keep_int("view/territory", zihyouziMode, 0, 1);
        keep_int("view/coordinates", zahyou_F, 0, 1);
        keep_int("view/moveNumbers", tejun_F, 0, 1);
        // A player is one of the computers or, past them, an engine of the list.
        keep_int("newgame/black", kuroSel, 0, player_sel_count() - 1);
        keep_int("newgame/white", siroSel, 0, player_sel_count() - 1);
        keep_int("newgame/board", banSel, 0, 2);
        keep_int("newgame/handicap", teaiSel, 0, 9);
        lastNames[0] = pf_settings_get_string("newgame/blackName");
        lastNames[1] = pf_settings_get_string("newgame/whiteName");
    }
    namesShown = false;

    pf_set_shortcut(hWndMain, IDM_SINKI, "Ctrl+N");
    pf_set_shortcut(hWndMain, IDM_KIF_LOAD, "Ctrl+O");
    pf_set_shortcut(hWndMain, IDM_KIF_SAVE, "Ctrl+S");
    pf_set_shortcut(hWndMain, IDM_EXIT, "Ctrl+Q");
    pf_set_shortcut(hWndMain, IDM_ABOUT, "F1");
    pf_set_shortcut(hWndMain, IDB_MATTA, "Ctrl+Z");

    // Both are reset before loading: with the flag still set recent_load would return at once, and
    // with old entries left it would append to them.
    recentRead = false;
    recent.clear();
    recent_load();
    recent_menu();

    settledKnown = false;
    // Whatever record is there at the start counts as settled, so nothing_lost asks only once the
    // moves differ from it.
    record_settled();
    cursorShown = false;
    pf_take_keys(hWndMain);
    pf_set_focus(hWndMain);
}

void desktop_end() {
    if (!remembering()) return;
    PRect r;
    pf_get_window_place(hWndMain, &r);
    // Maximised or full screen, the place is the one it had before.
    if (r.right > r.left && r.bottom > r.top) {
        // Stored as corner and size, the form window_place_restore turns back into a rectangle.
        pf_settings_set_int("window/x", r.left);
        pf_settings_set_int("window/y", r.top);
        pf_settings_set_int("window/width", r.right - r.left);
        pf_settings_set_int("window/height", r.bottom - r.top);
    }
    pf_settings_sync();
}

void record_settled() {
    settledPrint = record_print();
    settledKnown = true;
}

int nothing_lost() {
    // Returns 1 when the caller may replace the record, 0 when it must stop. No question is asked
    // for a record without moves, nor for one whose moves equal the settled ones, even if they
    // were changed and changed back in between.
    if (kifuLen <= 0 || (settledKnown && record_print() == settledPrint)) return 1;
    static const char* const buttons[] = {"保存", "保存しない", "キャンセル"};
    switch (pf_question_box(hWndMain, "対局を保存しますか?", "碁天丸", buttons, 3)) {
    case 0:
        // A save that did not happen stops the caller as cancelling does, so the moves are still
        // there.
        if (!kifuHozon(hWndMain)) return 0;
        recent_add(fileName);
        record_settled();
        return 1;
    case 1:
        // The settled print is left as it was, so if the record survives after all, the question
        // comes again next time.
        return 1;
    default:
        return 0;
    }
}

void recent_add(const char* path) {
    if (!path || !*path) return;
    // The stored list must be in memory before the new one is written, or recent_store would
    // overwrite it with this path alone.
    recent_load();
    char full[PATH_MAX];
    // The resolved path makes different spellings of one file compare equal below; when it cannot
    // be resolved, the path is kept as given.
    std::string p = realpath(path, full) ? full : path;
    for (size_t i = 0; i < recent.size(); i++)
        if (recent[i] == p) {
            recent.erase(recent.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    // The old entry was taken out first, so a reopened file moves to the front instead of
    // appearing twice: A, B, C with C added becomes C, A, B. Beyond RECENT_MAX the oldest entry
    // drops off the end.
    recent.insert(recent.begin(), p);
    if (static_cast<int>(recent.size()) > RECENT_MAX) recent.resize(RECENT_MAX);
    recent_store();
    recent_menu();
}

int recent_command(int id) {
    const int i = id - IDM_RECENT_FIRST;
    // 0 tells the caller that the id is not one of the recent files. From here on the answer is 1,
    // even when nothing is opened.
    if (i < 0 || i >= RECENT_MAX) return 0;
    recent_load();
    if (i >= static_cast<int>(recent.size())) return 1;
    // A copy, not a reference: saving in nothing_lost calls recent_add, which reorders the list,
    // and index i could then name another file.
    const std::string path = recent[static_cast<size_t>(i)];
    if (!nothing_lost()) return 1;
    // Opened as its menu command opens it, with the same messages; a file
    // that is gone leaves the list.
    if (!openNamedFile(path.c_str()) && access(path.c_str(), F_OK) != 0) recent_remove(path);
    return 1;
}

void choices_save() {
    if (!remembering()) return;
    pf_settings_set_int("newgame/black", kuroSel);
    pf_settings_set_int("newgame/white", siroSel);
    pf_settings_set_int("newgame/board", banSel);
    pf_settings_set_int("newgame/handicap", teaiSel);
    char name[128];
    // The game holds the names in Shift-JIS, while desktop_start reads them back as UTF-8 for the
    // dialog.
    sjis_to_utf8(kuro_name, name, sizeof name);
    pf_settings_set_string("newgame/blackName", name);
    sjis_to_utf8(siro_name, name, sizeof name);
    pf_settings_set_string("newgame/whiteName", name);
    pf_settings_sync();
}

void choices_engine_removed(int removed) {
    if (!remembering()) return;
    for (const char* key : {"newgame/black", "newgame/white"}) {
        const int v = pf_settings_get_int(key, INT_MIN);
        // Selections past the removed one move down with the list: with 5 removed, 5 becomes 0, 7
        // becomes 6 and 3 stays. A missing key reads as INT_MIN, matches neither test and stays
        // missing.
        if (v == removed)
            pf_settings_set_int(key, 0);
        else if (v > removed)
            pf_settings_set_int(key, v - 1);
    }
    pf_settings_sync();
}

void switches_save() {
    if (!remembering()) return;
    // Written as 0 or 1, because desktop_start accepts no other value for these switches.
    pf_settings_set_int("view/territory", zihyouziMode ? 1 : 0);
    pf_settings_set_int("view/coordinates", zahyou_F ? 1 : 0);
    pf_settings_set_int("view/moveNumbers", tejun_F ? 1 : 0);
    pf_settings_sync();
}

void choices_names(PWnd dlg) {
    if (namesShown) return;
    namesShown = true;
    const int ids[2] = {IDC_KURO_NAME, IDC_SIRO_NAME};
    for (int i = 0; i < 2; i++)
        if (!lastNames[i].empty()) edit_set(dlg, ids[i], lastNames[i].c_str());
}

void key_cursor_hide() {
    if (!cursorShown) return;
    // Cleared before cursor_describe, which reads it to choose the empty text.
    cursorShown = false;
    pf_set_key_cursor(hWndMain, nullptr);
    cursor_describe();
}

void pass_key() {
    if (!pf_is_visible(hWndChild3)) return;
    hdcMain = pf_get_dc(hWndMain);
    pass_syori();
    pf_release_dc(hWndMain, hdcMain);
}

void matta_key() {
    // As the button: a take-back only in a game in play with a human.
    if (!pf_is_visible(hWndChild3) || gameMode < 1 || gameMode > 3) return;
    hdcMain = pf_get_dc(hWndMain);
    matta();
    pf_release_dc(hWndMain, hdcMain);
}

void desktop_key(int key, int mods) {
    if (gameMode == 50) {
        // Replay: the record's steps, as the replay buttons and menu.
        switch (key) {
        case PK_LEFT:
            kifuItte(0);
            break;
        case PK_RIGHT:
            kifuItte(1);
            break;
        case PK_HOME:
            kifuSyote();
            break;
        case PK_END:
            kifuSaigo();
            break;
        default:
            break;
        }
        // Replay returns before the test for Ctrl and Alt, so the arrows step the record with
        // those held too, and the board cursor does not move.
        return;
    }
    if (mods & (PKM_CTRL | PKM_ALT)) return;
    // Done before the move, so that an arrow starts from a point of the current board; at an edge
    // the cursor stops and does not wrap round.
    cursor_clamp();
    switch (key) {
    case PK_LEFT:
        curX = curX > 1 ? curX - 1 : 1;
        break;
    case PK_RIGHT:
        curX = curX < banSize ? curX + 1 : banSize;
        break;
    case PK_UP:
        curY = curY > 1 ? curY - 1 : 1;
        break;
    case PK_DOWN:
        curY = curY < banSize ? curY + 1 : banSize;
        break;
    case PK_HOME:
        curX = 1;
        break;
    case PK_END:
        curX = banSize;
        break;
    case PK_PRIOR:
        curY = 1;
        break;
    case PK_NEXT:
        curY = banSize;
        break;
    case PK_RETURN:
    case ' ':
        // The first press shows where the cursor is; then it plays there.
        if (cursorShown) ban_click(cursor_click());
        break;
    case 'P':
        pass_key();
        return;
    case PK_BACK:
        matta_key();
        return;
    default:
        return;
    }
    // Reached by the cursor keys, Return and space, so the first of them shows a hidden cursor.
    // After a click it also describes the point anew from the board.
    cursor_show();
}
