// GTP engines as players on the headless backend, against a scripted fake
// engine (tests/support/fake_gtp.py) that speaks GTP with faults to order,
// and against GNU Go.
#include "board/ban.h"
#include "board/ban_check.h"
#include "play/move.h"
#include "engine/random.h"
#include "game/engine_list.h"
#include "game/game.h"
#include "game/gtp_client.h"
#include "game/gtp_player.h"
#include "platform/headless/headless.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "records/sgf.h"
#include "support/session.h"
#include "support/snapshot.h"
#include <cstdio>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string fake(const std::string& args) {
    return std::string("python3 " IGO_TEST_SOURCE_DIR "/support/fake_gtp.py ") + args;
}

std::string read_text(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream s(text);
    for (std::string l; std::getline(s, l);) out.push_back(l);
    return out;
}

long pos(int px, int py) {
    return static_cast<long>((py & 0xffff) << 16 | (px & 0xffff));
}

class Engines : public ::testing::Test {
  protected:
    std::vector<std::string> boxes;
    std::string log = "/tmp/igo_fake_gtp_" + std::to_string(getpid()) + ".log";

    void SetUp() override {
        headless_reset();
        reset_session();
        ban_reset();
        engineTimeoutMs = 20000;
        std::remove(log.c_str());
        headless_on_message_box([this](const char* text, const char*, int) {
            boxes.push_back(text);
            return 1;
        });
    }
    void TearDown() override {
        engine_syuuryou(2000);
        EXPECT_EQ(pf_process_abandoned_count(), 0);
        std::remove(log.c_str());
        engineList.clear();
    }

    // A new game with engine commands for the engine choices.
    void newGame(int ban, int teai, int kuro, int siro, std::vector<std::string> commands) {
        engineList.clear();
        for (size_t i = 0; i < commands.size(); i++)
            engineList.push_back({"Fake" + std::to_string(i), commands[i]});
        banSel = ban;
        teaiSel = teai;
        kuroSel = kuro;
        siroSel = siro;
        ASSERT_EQ(taikyoku_kaisi(0), 1);
    }

    // Ticks until the condition holds; false after 20 s.
    bool ticksUntil(const std::function<bool()>& done) {
        for (long long end = pf_now_ms() + 20000; pf_now_ms() < end;) {
            tick();
            if (done()) return true;
            usleep(1000);
        }
        return false;
    }
    bool movesUntil(int n) {
        return ticksUntil([n] { return tesuu >= n; });
    }

    void click(int x, int y) {
        ban_click(pos(banLeft + (x - 1) * masuHaba + masuHaba / 2,
                      banTop + (y - 1) * masuHaba + masuHaba / 2));
    }

    std::vector<std::string> logged() { return lines_of(read_text(log)); }
    // The commands logged without their ids.
    std::vector<std::string> commands() {
        std::vector<std::string> out;
        for (std::string l : logged()) out.push_back(l.substr(l.find(' ') + 1));
        return out;
    }
    int count(const std::string& command) {
        int n = 0;
        for (const std::string& c : commands()) n += c == command;
        return n;
    }
};

constexpr int WHITE_ENGINE = ENGINE_SEL0;

TEST_F(Engines, SetUpThenEveryMoveAndTheEnginesMoveOnItsTurn) {
    newGame(0, 0, 0, WHITE_ENGINE, {fake("--moves C3,G7 --log " + log)});
    EXPECT_EQ(gameMode, 2);
    EXPECT_EQ(playerKind[2], 2);
    click(5, 5);
    ASSERT_TRUE(movesUntil(2));
    EXPECT_EQ(Ban[3][7].iro, 2); // C3 on 9 lines
    click(4, 4);
    ASSERT_TRUE(movesUntil(4));
    EXPECT_EQ(Ban[7][3].iro, 2); // G7
    // The lead graph has the value of every move as it was played, the
    // engine's too: nothing is left for a replay to fill.
    EXPECT_EQ(keisei_kesson(), 0);
    EXPECT_EQ(keisei_hyouka(4), hyouka);
    const std::vector<std::string> expected = {
        "protocol_version", "boardsize 9",   "clear_board",   "komi 5.5",
        "play black E5",    "genmove white", "play black D6", "genmove white",
    };
    EXPECT_EQ(commands(), expected);
    // Every line went with an id.
    for (const std::string& l : logged())
        EXPECT_NE(l.find_first_of("0123456789"), std::string::npos);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ban_check(), 1);
}

// The engine's stones are drawn as the user's clicked stones are: the same
// pictures at the same places (its stone, the last-move mark moving on).
TEST_F(Engines, TheEnginesMoveIsDrawnAsAClickedOne) {
    auto pictures = [this](bool engine) {
        if (engine)
            newGame(0, 0, 0, WHITE_ENGINE, {fake("--moves C3,G7")});
        else
            newGame(0, 0, 0, 0, {});
        headless_clear_log();
        click(5, 5);
        if (engine)
            EXPECT_TRUE(movesUntil(2));
        else
            click(3, 7);
        click(4, 4);
        if (engine)
            EXPECT_TRUE(movesUntil(4));
        else
            click(7, 3);
        EXPECT_EQ(tesuu, 4);
        headless_flush_paints();
        return headless_log_lines("image ");
    };
    const std::vector<std::string> clicked = pictures(false);
    EXPECT_EQ(pictures(true), clicked);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Engines, HandicapStonesAndARecordAlreadyPlayed) {
    struct Case {
        const char* flags;
        std::vector<std::string> expected;
    } cases[] = {
        {"", {"set_free_handicap K10 D4 D10"}},
        {"--no-handicap",
         {"set_free_handicap K10 D4 D10", "play black K10", "play black D4", "play black D10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        std::remove(log.c_str());
        newGame(1, 3, WHITE_ENGINE, 0, {fake(std::string(c.flags) + " --log " + log)});
        // White moves first in a handicap game; then the engine's black.
        click(7, 7);
        ASSERT_TRUE(movesUntil(2));
        std::vector<std::string> cmds = commands();
        cmds.erase(cmds.begin(), cmds.begin() + 4);
        std::vector<std::string> expected = c.expected;
        expected.push_back("play white G7");
        expected.push_back("genmove black");
        EXPECT_EQ(cmds, expected);
        EXPECT_TRUE(boxes.empty());
    }
    // Continuing the game: a new engine gets the start position and the
    // record's moves.
    std::remove(log.c_str());
    siroSel = WHITE_ENGINE;
    kuroSel = 0;
    engineList = {{"Fake", fake("--log " + log)}};
    ASSERT_EQ(taikyoku_kaisi(1), 1);
    ASSERT_TRUE(
        ticksUntil([this] { return count("play black A1") + count("play white G7") == 2; }));
    std::vector<std::string> cmds = commands();
    ASSERT_GE(cmds.size(), 7u);
    EXPECT_EQ(cmds[4], "set_free_handicap K10 D4 D10");
    EXPECT_EQ(cmds[5], "play white G7");
    EXPECT_EQ(cmds[6], "play black A1");
}

TEST_F(Engines, AnEditedStartIsPlayedStoneByStone) {
    banSize = 9;
    layout_set();
    ban_reset();
    hensyu_kaisi(1);
    click(1, 1);
    hensyu_kaisi(2);
    click(9, 9);
    kuroSel = 0;
    siroSel = WHITE_ENGINE;
    engineList = {{"Fake", fake("--log " + log)}};
    ASSERT_EQ(taikyoku_kaisi(1), 1);
    click(5, 5);
    ASSERT_TRUE(movesUntil(2));
    std::vector<std::string> cmds = commands();
    ASSERT_GE(cmds.size(), 8u);
    EXPECT_EQ(cmds[4], "play black A9");
    EXPECT_EQ(cmds[5], "play white J1");
    EXPECT_EQ(cmds[6], "play black E5");
    EXPECT_EQ(cmds[7], "genmove white");
    EXPECT_TRUE(boxes.empty());

    // An engine that refuses a stone of the start: said so, the user plays on.
    matta();
    ASSERT_EQ(tesuu, 0);
    siroSel = WHITE_ENGINE;
    engineList = {{"Fake", fake("--refuse-play 2")}};
    ASSERT_EQ(taikyoku_kaisi(1), 1);
    ASSERT_TRUE(ticksUntil([this] { return !boxes.empty(); }));
    EXPECT_NE(
        boxes[0].find("局面の石を受け付けませんでした。\n「play white J1」に「? illegal move」"),
        std::string::npos)
        << boxes[0];
    EXPECT_EQ(Ban[1][1].iro, 1);
    EXPECT_EQ(Ban[9][9].iro, 2);
    EXPECT_EQ(gameMode, 1);
}

// Every way an engine can fail: the message, the colour handed to the user,
// the board and the record as they were, and the user's move taken after.
TEST_F(Engines, EveryFailureLeavesTheGameToTheUser) {
    struct Case {
        const char* name;
        std::string command;
        int movesBefore; // moves on the board when it fails
        const char* message;
    } cases[] = {
        {"cannot start", "/nonexistent/gtp-engine --level 3", 0,
         "起動できません: No such file or directory\nコマンドライン: /nonexistent/gtp-engine "
         "--level 3"},
        {"unclosed quote", "gnugo \"--mode gtp", 0, "\" が閉じていません"},
        {"dies after its third move", fake("--die-after 3"), 7, "fake: giving up after move 3"},
        {"occupied point", fake("--occupied 2"), 3, "そこには石があります"},
        {"garbage", fake("--garbage 1"), 1, "this is not an answer"},
        {"silence", fake("--silent 2"), 3, "1 秒待っても「genmove white」に答えがありません"},
        {"refuses a move", fake("--refuse-play 2"), 3, "「play black D6」に「? illegal move」"},
        {"old protocol", fake("--protocol 1"), 1, "protocol_version に「1」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        engineTimeoutMs = 1000;
        newGame(0, 0, 0, WHITE_ENGINE, {c.command});
        const int userMoves[][2] = {{5, 5}, {4, 4}, {6, 6}, {3, 6}};
        Snapshot before;
        for (int i = 0; boxes.empty() && i < 4; i++) {
            before.take();
            const int n = tesuu;
            click(userMoves[i][0], userMoves[i][1]);
            if (tesuu == n) break; // the engine has already failed
            before.take();
            ASSERT_TRUE(ticksUntil([&] { return tesuu > n + 1 || !boxes.empty(); }));
            if (boxes.empty()) before.take();
        }
        if (c.movesBefore == 0) before.take();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("対局相手「Fake0」（白）とは対局を続けられません。"),
                  std::string::npos)
            << boxes[0];
        EXPECT_NE(boxes[0].find(c.message), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[0].find("白は貴方が打ちます。"), std::string::npos);
        EXPECT_EQ(tesuu, c.movesBefore);
        Snapshot after;
        after.take();
        EXPECT_EQ(before.diff(after), "");
        EXPECT_EQ(playerKind[2], 0);
        EXPECT_EQ(siroSel, 0);
        EXPECT_EQ(gameMode, 1);
        EXPECT_EQ(nyuuryoku_F, 1);
        EXPECT_EQ(engine_player(2), 0);
        // The user plays white now.
        const int n = tesuu;
        click(teban == 2 ? 8 : 2, 8);
        EXPECT_EQ(tesuu, n + 1);
        for (int i = 0; i < 5; i++) tick();
        EXPECT_EQ(boxes.size(), 1u);
    }
}

TEST_F(Engines, AnAnswerAfterATakeBackOrAStopIsNotPlayed) {
    // Take-back while the engine thinks about its second move.
    newGame(0, 0, 0, WHITE_ENGINE, {fake("--moves C3,G7,C7 --slow 2:0.5 --log " + log)});
    click(5, 5);
    ASSERT_TRUE(movesUntil(2));
    click(4, 4);
    ASSERT_TRUE(ticksUntil([] { return engineThinking == 2; }));
    matta();
    ASSERT_EQ(tesuu, 1);
    EXPECT_EQ(teban, 2);
    // The late G7 comes, is not played, and leaves the engine's board by
    // undo; then the engine is asked again for the position as it is.
    ASSERT_TRUE(movesUntil(2));
    EXPECT_EQ(Ban[7][3].iro, 0);
    EXPECT_EQ(count("undo"), 3);
    EXPECT_EQ(Ban[3][7].iro, 2); // C3 again: the engine has taken it back too
    EXPECT_TRUE(boxes.empty());

    // ストップ while both engines think: nothing is played after it.
    newGame(0, 0, WHITE_ENGINE, WHITE_ENGINE + 1,
            {fake("--moves E5 --slow 1:0.5"), fake("--moves C3")});
    EXPECT_EQ(gameMode, 4);
    ASSERT_TRUE(ticksUntil([] { return engineThinking == 1; }));
    com_teisi();
    for (long long end = pf_now_ms() + 800; pf_now_ms() < end; usleep(2000)) tick();
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(Ban[5][5].iro, 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Engines, UndoRefusedReplaysTheWholeGame) {
    newGame(0, 1, 0, WHITE_ENGINE, {fake("--moves C3,G7 --no-undo --log " + log)});
    click(5, 5);
    ASSERT_TRUE(movesUntil(2));
    click(4, 4);
    ASSERT_TRUE(movesUntil(4));
    matta();
    ASSERT_EQ(tesuu, 2);
    ASSERT_TRUE(ticksUntil([this] { return count("clear_board") == 2; }));
    click(6, 6);
    ASSERT_TRUE(movesUntil(4));
    std::vector<std::string> cmds = commands();
    const std::vector<std::string> tail = {"undo",          "clear_board",   "play black E5",
                                           "play white C3", "play black F4", "genmove white"};
    ASSERT_GE(cmds.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(cmds.end() - 6, cmds.end()), tail);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Engines, ResignAndPassesEndTheGame) {
    newGame(0, 0, 0, WHITE_ENGINE, {fake("--resign 2")});
    click(5, 5);
    ASSERT_TRUE(movesUntil(2));
    click(4, 4);
    ASSERT_TRUE(ticksUntil([this] { return !boxes.empty(); }));
    EXPECT_EQ(boxes[0], "白が投了しました。黒の中押し勝ちです。");
    EXPECT_EQ(syuukyoku_F, 1);
    EXPECT_EQ(tesuu, 3);
    EXPECT_EQ(engine_player(2), 0);
    EXPECT_NE(std::string(sgf_text()).find("RE[B+R]"), std::string::npos) << sgf_text();

    // Two engines that pass: the game ends by two passes, both are let go.
    boxes.clear();
    newGame(0, 0, WHITE_ENGINE, WHITE_ENGINE + 1,
            {fake("--pass-from 2 --moves E5"), fake("--pass-from 1")});
    ASSERT_TRUE(ticksUntil([] { return syuukyoku_F == 1; }));
    EXPECT_EQ(boxes, std::vector<std::string>{"お互いにパスしたので対局を終了します。"});
    EXPECT_EQ(tesuu, 2); // E5 and a pass; the second pass is not recorded
    tick();
    EXPECT_EQ(engine_player(1) + engine_player(2), 0);
}

// The program's own GTP engine is an engine like any other.
TEST_F(Engines, IgoGtpPlaysAsAnEngine) {
    newGame(0, 0, 1, WHITE_ENGINE, {"\"" IGO_GTP_PROGRAM "\""});
    ASSERT_TRUE(movesUntil(12));
    EXPECT_TRUE(boxes.empty());
    for (int n = 2; n <= 12; n += 2) EXPECT_EQ(kifu[n].iro, 2);
    EXPECT_EQ(ban_check(), 1);
}

// The characters play as they always do beside an engine: the same moves and
// the same random state as when the engine's moves are clicks of the user.
TEST_F(Engines, ACharacterBesideAnEngineIsUntouched) {
    struct Played {
        int x, y;
        uint32_t random;
    };
    std::vector<Played> withEngine;
    random_state = 1;
    newGame(0, 0, 2, WHITE_ENGINE, {fake("")});
    for (int n = 1; n <= 16; n++) {
        ASSERT_TRUE(movesUntil(n));
        withEngine.push_back({kifu[n].x, kifu[n].y, random_state});
    }
    engine_syuuryou(2000);
    std::vector<KifuRec> record(kifu + 1, kifu + 17);
    // The second game replays the first's white moves from the saved record.
    random_state = 1;
    reset_session();
    ban_reset();
    newGame(0, 0, 2, 0, {});
    for (int n = 1; n <= 16; n++) {
        SCOPED_TRACE(n);
        if (teban == 2)
            click(record[n - 1].x, record[n - 1].y);
        else
            ASSERT_TRUE(movesUntil(n));
        ASSERT_EQ(tesuu, n);
        EXPECT_EQ(kifu[n].x, withEngine[n - 1].x);
        EXPECT_EQ(kifu[n].y, withEngine[n - 1].y);
        EXPECT_EQ(random_state, withEngine[n - 1].random);
    }
    EXPECT_TRUE(boxes.empty());
}

} // namespace

namespace {

TEST(EngineList, ReadFromTheSettingsWithDefaultsAndLimits) {
    const std::vector<EngineEntry> defaults = engine_list_defaults();
    if (access("/usr/games/gnugo", X_OK) == 0) {
        ASSERT_EQ(defaults.size(), 3u);
        EXPECT_EQ(defaults[0].name, "GNU Go レベル1");
        EXPECT_NE(defaults[2].command.find("gnugo --mode gtp --level 10"), std::string::npos);
    }
    struct Case {
        const char* text;
        std::vector<std::string> names;
        long long timeoutMs;
    } cases[] = {
        {"", {}, 60000}, // no entry: the defaults
        {"[engines]\nsize=1\n1\\name=GNU Go\n1\\command=gnugo --mode gtp --level 10\n",
         {"GNU Go"},
         60000},
        {"[engines]\nsize=0\n", {"-"}, 60000}, // a list emptied by the user stays empty
        // An entry without a command is left out; one without a name shows
        // its command.
        {"[engines]\nsize=3\n1\\name=A\n2\\name=B\n2\\command=b\n3\\command=c --x\n"
         "[General]\nengineTimeout=2\n",
         {"B", "c --x"},
         2000},
        {"[General]\nengineTimeout=soon\n", {}, 60000},
        {"[General]\nengineTimeout=-5\n", {}, 60000},
        {"\x01\x02 not a settings file\n[engines\nsize=\xff\n", {}, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        pf_settings_open(nullptr);
        pf_settings_load_text(c.text);
        kuroSel = ENGINE_SEL0 + 5;
        siroSel = 2;
        engine_list_load();
        std::vector<std::string> names;
        for (const EngineEntry& e : engineList) names.push_back(e.name);
        if (c.names.empty()) {
            EXPECT_EQ(names.size(), defaults.size());
        } else if (c.names[0] == "-") {
            EXPECT_TRUE(names.empty());
        } else {
            EXPECT_EQ(names, c.names);
        }
        EXPECT_EQ(engineTimeoutMs, c.timeoutMs);
        // A choice past the list is the user again; the characters stay.
        EXPECT_EQ(kuroSel, 0);
        EXPECT_EQ(siroSel, 2);
    }
    // Written and read back.
    pf_settings_open(nullptr);
    engineList = {{"甲", "a \"b c\""}, {"乙", "d"}};
    engine_list_save();
    engineList.clear();
    engine_list_load();
    ASSERT_EQ(engineList.size(), 2u);
    EXPECT_EQ(engineList[0].name, "甲");
    EXPECT_EQ(engineList[0].command, "a \"b c\"");
    // Removing an entry: a choice of it is the user, later ones move up.
    kuroSel = ENGINE_SEL0;
    siroSel = ENGINE_SEL0 + 1;
    engineList.erase(engineList.begin());
    engine_sel_removed(ENGINE_SEL0);
    EXPECT_EQ(kuroSel, 0);
    EXPECT_EQ(siroSel, ENGINE_SEL0);
    pf_settings_open(nullptr);
    engineList.clear();
    kuroSel = siroSel = 0;
}

TEST(EngineCommandLine, SplitAsADesktopEntryExecLine) {
    struct Case {
        const char* line;
        std::vector<std::string> words; // empty: refused
    } cases[] = {
        {"gnugo --mode gtp --level 10", {"gnugo", "--mode", "gtp", "--level", "10"}},
        {"  a\t b  ", {"a", "b"}},
        {"\"/opt/my engine/run\" --x", {"/opt/my engine/run", "--x"}},
        {"e \"say \\\"hi\\\" \\$HOME \\\\ \\`x\\`\"", {"e", "say \"hi\" $HOME \\ `x`"}},
        {"e a\"b c\"d", {"e", "ab cd"}},
        {"e \"\"", {"e", ""}},
        {"e 100%% $HOME 'q r' ;rm", {"e", "100%", "$HOME", "'q", "r'", ";rm"}},
        {"e \"open", {}},
        {"   ", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> words;
        std::string why;
        const int ok = pf_split_command(c.line, words, why);
        EXPECT_EQ(ok, c.words.empty() ? 0 : 1);
        EXPECT_EQ(words, c.words);
        if (!ok) {
            EXPECT_FALSE(why.empty());
        }
    }
}

// The client alone: a question and its answer, an unknown command, and an
// engine that cannot be started.
TEST(GtpClientTest, AsksAndAnswers) {
    GtpClient g;
    ASSERT_EQ(gtp_start(g, fake("").c_str()), 1);
    std::string answer;
    EXPECT_EQ(gtp_ask(g, "name", answer, 10000), 1);
    EXPECT_EQ(answer, "Fake");
    EXPECT_EQ(gtp_ask(g, "frobnicate", answer, 10000), 0);
    EXPECT_EQ(answer, "unknown command");
    gtp_quit(g);
    pf_process_reap(2000);
    EXPECT_EQ(pf_process_abandoned_count(), 0);

    EXPECT_EQ(gtp_start(g, "igo-no-such-engine --gtp"), 0);
    EXPECT_NE(g.failure.find("コマンドライン: igo-no-such-engine --gtp"), std::string::npos);
    EXPECT_EQ(gtp_ask(g, "name", answer, 100), -1);
}

// "gnugo --mode gtp" as an administrator writes it starts GNU Go from
// /usr/games, where Debian puts it, also when /usr/games is not on PATH.
TEST(GtpClientTest, ABareNameIsAlsoLookedForInTheGamesFolder) {
    if (access("/usr/games/gnugo", X_OK) != 0) GTEST_SKIP() << "no /usr/games/gnugo";
    const char* path = getenv("PATH");
    const std::string saved = path ? path : "";
    setenv("PATH", "/nonexistent", 1);
    GtpClient g;
    const int started = gtp_start(g, "gnugo --mode gtp --level 1");
    setenv("PATH", saved.c_str(), 1);
    ASSERT_EQ(started, 1) << g.failure;
    std::string answer;
    EXPECT_EQ(gtp_ask(g, "name", answer, 10000), 1);
    EXPECT_EQ(answer, "GNU Go");
    gtp_quit(g);
    pf_process_reap(2000);
}

} // namespace
