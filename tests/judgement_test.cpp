// The end-of-game judgement on played positions: the lifting, the count of
// territory as a player counts it, the players' corrections of the dead
// stones, and continuing after a judgement.
#include "analysis/mure.h"
#include "analysis/territory.h"
#include "board/ban.h"
#include "board/ban_check.h"
#include "board/legality.h"
#include "play/move.h"
#include "display/display.h"
#include "game/engine_list.h"
#include "game/game.h"
#include "game/gtp_player.h"
#include "platform/headless/headless.h"
#include "records/records.h"
#include "support/diagram.h"
#include "support/session.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

long at(int x, int y) {
    const long px = banLeft + (x - 1) * masuHaba + 2, py = banTop + (y - 1) * masuHaba + 2;
    return px | (py << 16);
}

class Judgement : public ::testing::Test {
  protected:
    void SetUp() override {
        headless_reset();
        reset_session();
        empty_board(9);
        gameMode = 1;
        teban = 1;
    }
    void TearDown() override {
        gameMode = 0;
        seiti_F = 0;
    }
    // Moves for the side to move, as a game plays them; x 0 is a pass.
    void play(std::initializer_list<std::pair<int, int>> moves) {
        for (const auto& m : moves) {
            ASSERT_TRUE(m.first == 0 || utu_kanou(m.first, m.second, teban)) << m.first << m.second;
            te_utu(m.first, m.second, teban);
        }
    }
    // A black wall on the fourth column, a white one on the sixth.
    void walls() {
        for (int y = 1; y <= 9; y++) play({{4, y}, {6, y}});
    }
    // The judgement as the menu command runs it.
    void judge() {
        nyuuryoku_F = 0;
        gameMode = 0;
        saisei_F = 0;
        headless_clear_log();
        syuukyoku_hantei();
        seiti_F = 1;
    }
    void click(int x, int y) {
        headless_clear_log();
        ban_click(at(x, y));
    }
    // The panel's territory and result lines of the last paint.
    std::string panel() {
        std::string s;
        for (const std::string& t : headless_log_lines("text "))
            if (t.find("黒地") != std::string::npos || t.find("勝ち") != std::string::npos)
                s += (s.empty() ? "" : " | ") + t.substr(t.find(' ', 5) + 1);
        return s;
    }
    int lifted() {
        int n = 0;
        for (int x = 1; x <= 9; x++)
            for (int y = 1; y <= 9; y++) n += hantei.sini[x][y];
        return n;
    }
};

TEST_F(Judgement, WallsWithAnInvaderEach) {
    komi = 65;
    walls();
    play({{8, 5}, {2, 5}}); // black inside white's side, white inside black's
    judge();
    // The analysis holds every string dead, and every one is lifted.
    EXPECT_EQ(lifted(), 20);
    EXPECT_EQ(agehama[1], 10);
    EXPECT_EQ(agehama[2], 10);
    EXPECT_EQ(ziKazu[1], 0);
    EXPECT_EQ(ziKazu[2], 0);
    EXPECT_EQ(hyouka, 65);
    EXPECT_NE(panel().find("黒地 -10    白地 -10"), std::string::npos) << panel();
    EXPECT_NE(panel().find("白 6目半勝ち"), std::string::npos) << panel();

    // The players put both walls back: each side's area is its territory,
    // the invader a prisoner, the column between the walls nobody's.
    click(4, 5);
    EXPECT_EQ(Ban[4][1].iro, 1);
    click(6, 9);
    EXPECT_EQ(Ban[6][1].iro, 2);
    EXPECT_EQ(Ban[2][5].iro, 0);
    EXPECT_EQ(Ban[8][5].iro, 0);
    EXPECT_EQ(ziKazu[1], 27);
    EXPECT_EQ(ziKazu[2], 27);
    for (int y = 1; y <= 9; y++) EXPECT_EQ(Ban[5][y].zi, 0) << y;
    EXPECT_EQ(Ban[2][5].zi, 1);
    EXPECT_EQ(Ban[8][5].zi, 2);
    EXPECT_EQ(agehama[1], 1);
    EXPECT_EQ(agehama[2], 1);
    EXPECT_EQ(hyouka, 65);
    EXPECT_EQ(hantei_hyouka, 65);
    EXPECT_NE(panel().find("黒地  26    白地  26"), std::string::npos) << panel();
    EXPECT_NE(panel().find("白 6目半勝ち"), std::string::npos) << panel();
    // The overlay shows that territory.
    EXPECT_EQ(Ban[2][5].ziHyouzi, 1);
    EXPECT_EQ(Ban[9][9].ziHyouzi, 2);

    // Judged again: the same count.
    judge();
    EXPECT_EQ(hyouka, 65);
    EXPECT_EQ(ziKazu[1], 27);
    EXPECT_EQ(agehama[1], 1);
    EXPECT_NE(panel().find("黒地  26    白地  26"), std::string::npos) << panel();

    // A click on an empty point that held no stone changes nothing; the
    // record never changes.
    click(5, 5);
    EXPECT_EQ(hyouka, 65);
    EXPECT_EQ(tesuu, 20);
    EXPECT_EQ(kifuLen, 20);
    EXPECT_EQ(kifu[20].x, 2);
}

TEST_F(Judgement, OneInvaderAndTheWallTheAnalysisGaveUp) {
    komi = 55;
    walls();
    play({{0, 0}, {2, 5}});
    judge();
    // The black wall and the invader are lifted: white owns everything left.
    EXPECT_EQ(lifted(), 10);
    EXPECT_EQ(Ban[4][5].iro, 0);
    EXPECT_EQ(ziKazu[1], 0);
    EXPECT_EQ(ziKazu[2], 72);
    EXPECT_EQ(hyouka, 855);
    // The wall back alive, the invader still dead: W+4.5.
    click(4, 2);
    EXPECT_EQ(ziKazu[1], 27);
    EXPECT_EQ(ziKazu[2], 27);
    EXPECT_EQ(agehama[1], 1);
    EXPECT_EQ(agehama[2], 0);
    EXPECT_EQ(hyouka, 45);
    EXPECT_NE(panel().find("白 4目半勝ち"), std::string::npos) << panel();
    // The invader called alive: black's area is no longer closed.
    click(2, 5);
    EXPECT_EQ(Ban[2][5].iro, 2);
    EXPECT_EQ(agehama[1], 0);
    EXPECT_LT(ziKazu[1], 27);
    // And dead again: back to the same count.
    click(2, 5);
    EXPECT_EQ(hyouka, 45);
}

TEST_F(Judgement, AllAliveCountsTheEnclosedAreasAndKomi) {
    // A table of komi on the walls with nothing dead: 27 points each.
    walls();
    struct Case {
        i32 komi;
        const char* result;
    } cases[] = {{0, "黒 0目勝ち"}, {55, "白 5目半勝ち"}, {-5, "黒 0目半勝ち"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.komi);
        komi = c.komi;
        judge();
        EXPECT_EQ(lifted(), 0);
        EXPECT_EQ(hyouka, c.komi);
        EXPECT_NE(panel().find(c.result), std::string::npos) << panel();
    }
}

// A finished game of 碁天丸長男 (black) against 碁天丸三男 in which every white
// stone is dead, in GTP's letters (passes as "-").
const char* const kAllWhiteDead =
    "C6 G6 C4 G4 G7 H7 F7 G8 F8 H8 G9 H9 F6 H6 G3 F5 F4 F9 E8 C2 E4 C3 E9 B4 E5 E3 F3 B6 G5 "
    "C7 E2 D3 C5 B7 B5 D4 D6 D7 A4 D8 D9 E7 E6 D2 H5 - J6 - F2 - D1 - B3 B2 B9 B8 - -";

TEST_F(Judgement, EveryWhiteStoneDeadAndBlacksAreaCountedWhole) {
    komi = 65;
    for (const char* p = kAllWhiteDead; *p;) {
        if (*p == ' ') {
            p++;
            continue;
        }
        if (*p == '-') {
            play({{0, 0}});
            p++;
            continue;
        }
        const int x = static_cast<int>(std::string("ABCDEFGHJ").find(*p)) + 1;
        const int row = p[1] - '0';
        play({{x, 10 - row}});
        p += 2;
    }
    ASSERT_EQ(tesuu, 58);
    EXPECT_EQ(siniKazu[2], 22);
    EXPECT_EQ(ziKazu[1], 17); // the analysis, with the dead stones on the board
    judge();
    EXPECT_EQ(lifted(), 22);
    EXPECT_EQ(agehama[1], 2 + 22);
    EXPECT_EQ(agehama[2], 1);
    // Every empty point is bordered by black alone.
    EXPECT_EQ(ziKazu[1], 81 - 27);
    EXPECT_EQ(ziKazu[2], 0);
    EXPECT_EQ(hyouka, -705); // 54 + 24 - 1 - 6.5
    EXPECT_NE(panel().find("黒 70目半勝ち"), std::string::npos) << panel();
    // The assessment by influence alone leaves part of that area out.
    zi_set(1);
    int assessed = 0;
    for (int x = 1; x <= 9; x++)
        for (int y = 1; y <= 9; y++) assessed += Ban[x][y].iro == 0 && Ban[x][y].zi == 1;
    EXPECT_LT(assessed, 54);
}

// The analysis results set by hand: the white string on (5, 5) and (5, 6)
// dead, everything else alive; only those stones are lifted, whatever the
// board says otherwise.
TEST_F(Judgement, TheAnalysisDecidesWhatIsLifted) {
    // clang-format off
    set_position(0, R"(
        .........
        .........
        .........
        ....X....
        ...XOX...
        ...XOX...
        ....X....
        .........
        .........
    )");
    // clang-format on
    gameMode = 1;
    te_utu(7, 7, 1);
    for (int g = 0; g < GRUP_MAX; g++) Grup[g].G_mureNo = 0;
    for (int m = 0; m < MURE_MAX; m++) Mure[m].M_sikatu = 0;
    Grup[Ban[5][5].grupNo].G_mureNo = 1;
    Mure[1].M_sikatu = 5;
    siniKazu[1] = 0, siniKazu[2] = 2;
    agehama[1] = 1, agehama[2] = 0;
    komi = 0;
    const KifuRec last = kifu[1];
    judge();
    EXPECT_EQ(Ban[5][5].iro, 0);
    EXPECT_EQ(Ban[5][6].iro, 0);
    EXPECT_EQ(Ban[4][5].iro, 1);
    EXPECT_EQ(agehama[1], 3);
    EXPECT_EQ(siniKazu[2], 0);
    // Only black stones are left: every empty point is black's.
    EXPECT_EQ(ziKazu[1], 81 - 7);
    EXPECT_EQ(hyouka, -770);
    EXPECT_NE(panel().find("黒 77目勝ち"), std::string::npos) << panel();
    EXPECT_EQ(hantei_F, 0);
    EXPECT_EQ(zihyouziMode, 0);
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(kifuLen, 1);
    EXPECT_EQ(kifu[1].x, last.x);
    EXPECT_EQ(kifu[1].toriKazu, last.toriKazu);
    // Judged again: nothing more is lifted or counted.
    judge();
    EXPECT_EQ(agehama[1], 3);
    EXPECT_EQ(hyouka, -770);
}

TEST_F(Judgement, ContinuingPutsTheStonesBackAndTheRecordReopens) {
    komi = 55;
    walls();
    play({{8, 5}, {2, 5}});
    const i32 before[3] = {0, agehama[1], agehama[2]};
    judge();
    ASSERT_EQ(Ban[2][5].iro, 0);
    click(4, 5); // a correction does not survive either

    kuroSel = siroSel = 0;
    kuroSente_F = 1, siroSente_F = 0;
    taikyoku_kaisi(1);
    EXPECT_EQ(seiti_F, 0);
    EXPECT_EQ(Ban[2][5].iro, 2);
    EXPECT_EQ(Ban[8][5].iro, 1);
    EXPECT_EQ(Ban[4][5].iro, 1);
    EXPECT_EQ(Ban[6][5].iro, 2);
    EXPECT_EQ(agehama[1], before[1]);
    EXPECT_EQ(agehama[2], before[2]);
    char why[200];
    EXPECT_TRUE(ban_check(why, sizeof why)) << why;
    // No clicks toggle any more: they are moves.
    click(2, 4);
    EXPECT_EQ(Ban[2][4].iro, 1);
    EXPECT_EQ(tesuu, 21);

    char dir[] = "/tmp/igo-judgement-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string p = std::string(dir) + "/game.kf1";
    headless_on_file_dialog([p](int, const char*, std::string& chosen) {
        chosen = p;
        return true;
    });
    std::vector<std::string> boxes;
    headless_on_message_box([&boxes](const char* text, const char*, int) {
        boxes.push_back(text);
        return 1;
    });
    kifuHozon(hWndMain);
    ASSERT_EQ(kifuYomikomi(hWndMain), 1);
    EXPECT_TRUE(boxes.empty()) << boxes[0];
    EXPECT_EQ(tesuu, 21);
    EXPECT_EQ(Ban[2][5].iro, 2);
    EXPECT_EQ(Ban[2][4].iro, 1);
    headless_on_file_dialog(nullptr);
    headless_on_message_box(nullptr);
    std::remove(p.c_str());
    rmdir(dir);
}

TEST_F(Judgement, TheCountingStateEndsWithSavingAndClicksDoNothingThen) {
    walls();
    play({{0, 0}, {2, 5}});
    judge();
    char dir[] = "/tmp/igo-judgement-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string p = std::string(dir) + "/game.sgf";
    headless_on_file_dialog([p](int, const char*, std::string& chosen) {
        chosen = p;
        return true;
    });
    kifuHozon(hWndMain);
    EXPECT_EQ(seiti_F, 0);
    const i32 h = hyouka;
    click(4, 2);
    EXPECT_EQ(Ban[4][2].iro, 0);
    EXPECT_EQ(hyouka, h);
    // The saved record is the game as played.
    ASSERT_EQ(kifuYomikomi(hWndMain), 1);
    EXPECT_EQ(tesuu, 20);
    EXPECT_EQ(Ban[4][2].iro, 1);
    EXPECT_EQ(Ban[2][5].iro, 2);
    headless_on_file_dialog(nullptr);
    std::remove(p.c_str());
    rmdir(dir);
}

TEST_F(Judgement, TheRecordKeepsTheLastCount) {
    komi = 65;
    walls();
    play({{8, 5}, {2, 5}});
    judge();
    click(4, 5);
    click(6, 5);
    ASSERT_EQ(hyouka, 65);
    char dir[] = "/tmp/igo-judgement-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string sgf = std::string(dir) + "/game.sgf", kf1 = std::string(dir) + "/game.kf1";
    std::string chosen = sgf;
    headless_on_file_dialog([&chosen](int, const char*, std::string& path) {
        path = chosen;
        return true;
    });
    kifuHozon(hWndMain);
    chosen = kf1;
    kifuHozon(hWndMain);
    auto text = [](const std::string& p) {
        std::string s;
        if (FILE* f = std::fopen(p.c_str(), "rb")) {
            char buf[4096];
            s.assign(buf, std::fread(buf, 1, sizeof buf, f));
            std::fclose(f);
        }
        return s;
    };
    EXPECT_NE(text(sgf).find("KM[6.5]RE[W+6.5]"), std::string::npos) << text(sgf);
    EXPECT_EQ(text(kf1).find("W+"), std::string::npos);
    // Loaded: the result at the last move, without a judgement.
    chosen = sgf;
    ASSERT_EQ(kifuYomikomi(hWndMain), 1);
    EXPECT_STREQ(kifuKekka, "W+6.5");
    EXPECT_EQ(kifuKekka_tesuu, 20);
    EXPECT_EQ(Ban[2][5].iro, 2); // nothing lifted
    headless_clear_log();
    textout(1);
    EXPECT_NE(panel().find("白 6目半勝ち"), std::string::npos) << panel();
    // A record without RE has no result.
    chosen = kf1;
    ASSERT_EQ(kifuYomikomi(hWndMain), 1);
    EXPECT_FALSE(kekka_aru());
    headless_on_file_dialog(nullptr);
    std::remove(sgf.c_str());
    std::remove(kf1.c_str());
    rmdir(dir);
}

// The dead stones asked of GNU Go: only the invaders, where the program's
// own judgement lifts every stone; the players may still correct them.
TEST_F(Judgement, AnEngineMarksTheDeadStones) {
    std::vector<std::string> boxes;
    headless_on_message_box([&boxes](const char* text, const char*, int) {
        boxes.push_back(text);
        return 1;
    });
    const std::vector<EngineEntry> kept = engineList;
    const std::string gnugo =
        access("/usr/games/gnugo", X_OK) == 0 ? "/usr/games/gnugo" : std::string("gnugo");
    engineList = {{"GNU Go", gnugo + " --mode gtp --level 1"}};
    komi = 65;
    walls();
    play({{8, 5}, {2, 5}});
    EXPECT_EQ(engine_sini_hantei(), 0); // no judgement yet
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "先に終局判定をして下さい。");
    judge();
    ASSERT_EQ(lifted(), 20);
    boxes.clear();
    // A timeout set longer than an int of milliseconds holds is a long wait,
    // not none at all.
    const long long timeout = engineTimeoutMs;
    engineTimeoutMs = 3000000000LL;
    ASSERT_EQ(engine_sini_hantei(), 1) << (boxes.empty() ? "" : boxes[0]);
    engineTimeoutMs = timeout;
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(lifted(), 2);
    EXPECT_EQ(Ban[2][5].iro, 0);
    EXPECT_EQ(Ban[8][5].iro, 0);
    EXPECT_EQ(Ban[4][5].iro, 1);
    EXPECT_EQ(hyouka, 65);
    EXPECT_NE(panel().find("白 6目半勝ち"), std::string::npos) << panel();
    click(2, 5); // and the players correct it
    EXPECT_EQ(Ban[2][5].iro, 2);
    EXPECT_EQ(tesuu, 20);

    // Without an engine, or with one that does not start: a message, the
    // marking as it was.
    struct Case {
        std::vector<EngineEntry> list;
        const char* message;
    } cases[] = {
        {{}, "死に石を判定するエンジンが登録されていません。"},
        {{{"無い", "/nonexistent/engine --mode gtp"}}, "/nonexistent/engine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        engineList = c.list;
        boxes.clear();
        EXPECT_EQ(engine_sini_hantei(), 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(c.message), std::string::npos) << boxes[0];
        EXPECT_EQ(Ban[2][5].iro, 2);
        EXPECT_EQ(lifted(), 1);
    }
    engineList = kept;
    headless_on_message_box(nullptr);
}

} // namespace
