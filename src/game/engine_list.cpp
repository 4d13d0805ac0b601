// The engine list in the settings, and the player choices it adds.
#include "game/engine_list.h"
#include "game/game.h"
#include "game/gtp_player.h"
#include "platform/settings.h"
#include <cstdlib>
#include <cstring>
#include <unistd.h>

std::vector<EngineEntry> engineList;

namespace {

constexpr int TIMEOUT_DEFAULT_S = 60;

// How to start GNU Go: "gnugo" when it is on PATH, else its path in
// /usr/games (Debian's place for it, often not on a user's PATH).
bool gnugo_found(std::string& program) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "";
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::string dir = p.substr(start, end - start);
        if (dir.empty()) dir = ".";
        if (access((dir + "/gnugo").c_str(), X_OK) == 0) {
            program = "gnugo";
            return true;
        }
        start = end + 1;
    }
    if (access("/usr/games/gnugo", X_OK) == 0) {
        program = "/usr/games/gnugo";
        return true;
    }
    return false;
}

} // namespace

std::vector<EngineEntry> engine_list_defaults() {
    std::vector<EngineEntry> list;
    std::string program;
    if (!gnugo_found(program)) return list;
    for (int level : {1, 5, 10})
        list.push_back({"GNU Go レベル" + std::to_string(level),
                        program + " --mode gtp --level " + std::to_string(level)});
    return list;
}

void engine_list_load() {
    engineList.clear();
    if (!pf_settings_contains("engines/size")) {
        engineList = engine_list_defaults();
    } else {
        const int n = pf_settings_array_size("engines");
        for (int i = 1; i <= n; i++) {
            EngineEntry e{pf_settings_array_get("engines", i, "name"),
                          pf_settings_array_get("engines", i, "command")};
            // An entry without a command cannot be started; one without a
            // name is shown by its command.
            if (e.command.empty()) continue;
            if (e.name.empty()) e.name = e.command;
            engineList.push_back(e);
        }
    }
    int s = pf_settings_get_int("engineTimeout", TIMEOUT_DEFAULT_S);
    if (s < 1) s = TIMEOUT_DEFAULT_S;
    engineTimeoutMs = static_cast<long long>(s) * 1000;
    engine_sel_check();
}

int engine_list_save() {
    pf_settings_array_begin("engines", static_cast<int>(engineList.size()));
    for (size_t i = 0; i < engineList.size(); i++) {
        const int k = static_cast<int>(i) + 1;
        pf_settings_array_set("engines", k, "name", engineList[i].name.c_str());
        pf_settings_array_set("engines", k, "command", engineList[i].command.c_str());
    }
    return pf_settings_sync();
}

const char* engine_sel_name(int sel) {
    const int i = sel - ENGINE_SEL0;
    if (i < 0 || i >= static_cast<int>(engineList.size())) return "";
    return engineList[static_cast<size_t>(i)].name.c_str();
}

int player_sel_count() {
    return ENGINE_SEL0 + static_cast<int>(engineList.size());
}

void engine_sel_removed(int removed) {
    for (i32* sel : {&kuroSel, &siroSel}) {
        if (*sel == removed)
            *sel = 0;
        else if (*sel > removed && removed >= ENGINE_SEL0)
            (*sel)--;
    }
    engine_sel_check();
}

void engine_sel_check() {
    for (i32* sel : {&kuroSel, &siroSel})
        if (*sel >= player_sel_count()) *sel = 0;
}
