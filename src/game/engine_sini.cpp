// The dead stones of a judgement asked of a GTP engine: the position before
// the judgement is set up in the engine, its final_status_list dead becomes
// the marking, which the players can still correct.
#include "display/display.h"
#include "game/engine_list.h"
#include "game/game.h"
#include "game/gtp_client.h"
#include "game/gtp_player.h"
#include "platform/platform.h"
#include <algorithm>
#include <climits>
#include <cstring>
#include <sstream>
#include <string>

namespace {

const char* const CAPTION = "メッセージ";

// The engine that plays in the game, else the first of the list; -1 none.
int engine_of_game() {
    for (int c = 1; c <= 2; c++) {
        const int i = playerLevel[c] - ENGINE_SEL0;
        if (playerKind[c] == 2 && i >= 0 && i < static_cast<int>(engineList.size())) return i;
    }
    return engineList.empty() ? -1 : 0;
}

void tell(const std::string& text) {
    pf_message_box(hWndMain, text.c_str(), CAPTION, PMB_EXCLAMATION);
}

i8 sini[BAN_DIM][BAN_DIM];

} // namespace

int engine_sini_hantei() {
    if (seiti_F != 1 || gameMode != 0 || !hantei_tatteiru()) {
        tell("先に終局判定をして下さい。");
        return 0;
    }
    const int e = engine_of_game();
    if (e < 0) {
        tell(
            "死に石を判定するエンジンが登録されていません。\n「対局相手の登録」で登録して下さい。");
        return 0;
    }
    GtpClient g;
    if (!gtp_start(g, engineList[static_cast<size_t>(e)].command.c_str())) {
        tell(g.failure);
        return 0;
    }
    // The setting is in seconds without an upper end; the wait is an int of
    // milliseconds (and its message rounds up), so a longer one is the longest.
    const int limit = static_cast<int>(std::min<long long>(engineTimeoutMs, INT_MAX - 999));
    std::string answer;
    char komiText[32];
    std::snprintf(komiText, sizeof komiText, "komi %s%d.%d", komi < 0 ? "-" : "",
                  (komi < 0 ? -komi : komi) / 10, (komi < 0 ? -komi : komi) % 10);
    // The position before the judgement, stone by stone: black first, then
    // white.  No string of a position loses its last liberty on the way.
    int r = gtp_ask(g, "boardsize " + std::to_string(banSize), answer, limit);
    if (r == 1) r = gtp_ask(g, "clear_board", answer, limit);
    if (r == 1) r = gtp_ask(g, komiText, answer, limit);
    for (int c = 1; c <= 2 && r == 1; c++)
        for (int y = 1; y <= banSize && r == 1; y++)
            for (int x = 1; x <= banSize && r == 1; x++)
                if (hantei.iro[x][y] == c)
                    r = gtp_ask(g, std::string("play ") + (c == 1 ? "b " : "w ") + gtp_vertex(x, y),
                                answer, limit);
    if (r == 1) r = gtp_ask(g, "final_status_list dead", answer, limit);
    gtp_quit(g);
    if (r != 1) {
        tell("エンジンが死に石を判定できませんでした。\n" + answer);
        return 0;
    }
    // The strings of the named stones, as they stood before the judgement.
    std::memset(sini, 0, sizeof sini);
    std::istringstream words(answer);
    for (std::string w; words >> w;) {
        int x, y;
        if (gtp_vertex_parse(w, x, y) != 1 || (hantei.iro[x][y] != 1 && hantei.iro[x][y] != 2)) {
            tell("エンジンの答えに石のない点があります: " + w);
            return 0;
        }
        const GrupRec& s = Grup[Ban[x][y].grupNo];
        for (int i = 1; i <= s.G_kazu; i++) sini[s.G_isiX[i]][s.G_isiY[i]] = 1;
    }
    hdcMain = pf_get_dc(hWndMain);
    sini_mark_set(sini);
    pf_release_dc(hWndMain, hdcMain);
    return 1;
}
