// The lead over the moves: values kept as a game is played, filled for a
// loaded record by a replay that leaves the game as it was.
#include "board/ban.h"
#include "play/move.h"
#include "display/display.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "records/records.h"
#include "support/diagram.h"
#include "support/game_record.h"
#include "support/session.h"
#include "support/snapshot.h"
#include "tactics/ladder.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class Keisei : public ::testing::Test {
  protected:
    std::string dir;
    void SetUp() override {
        headless_reset();
        reset_session();
        dir = temp_folder();
    }
    void TearDown() override { gameMode = 0; }

    // A game of the computer against itself (9 lines unless told), as the
    // tick plays it; the evaluation after every move as the analysis gave it.
    std::vector<i32> computerGame(int level, int moves, int ban = 0) {
        kuroSel = siroSel = level;
        banSel = ban;
        teaiSel = 0;
        taikyoku_kaisi(0);
        std::vector<i32> seen = {hyouka};
        while (tesuu < moves && syuukyoku_F == 0) {
            const int before = tesuu;
            com_utu();
            if (tesuu > before) seen.push_back(hyouka);
        }
        return seen;
    }
    void save(const char* name) {
        std::snprintf(fileName, sizeof fileName, "%s/%s", dir.c_str(), name);
        ASSERT_EQ(fileSave(hWndMain, 2), 1);
    }
    void load(const char* name) {
        std::snprintf(fileName, sizeof fileName, "%s/%s", dir.c_str(), name);
        ASSERT_EQ(kifuYomikomiFile(hWndMain), 1);
    }
};

TEST_F(Keisei, ValuesOfAGameInPlayThenOfTheRecordReplayed) {
    sityou_cache_F = 0;
    const std::vector<i32> a = computerGame(1, 40);
    ASSERT_EQ(static_cast<int>(a.size()), kifuLen + 1);
    for (int t = 0; t <= kifuLen; t++) {
        ASSERT_TRUE(keisei_aru(t)) << t;
        EXPECT_EQ(keisei_hyouka(t), a[t]) << t;
    }
    EXPECT_EQ(keisei_kesson(), 0);
    EXPECT_FALSE(keisei_aru(kifuLen + 1));
    save("a.kf1");

    // Another game: the values are its own.
    computerGame(2, 4, 1);
    EXPECT_TRUE(keisei_aru(4));
    load("a.kf1");
    ASSERT_EQ(kifuLen, static_cast<int>(a.size()) - 1);
    EXPECT_EQ(keisei_kesson(), kifuLen + 1); // a record of another size before
    keisei_saigen();
    EXPECT_EQ(keisei_kesson(), 0);
    // The replay sees what the game saw.
    for (int t = 0; t <= kifuLen; t++) EXPECT_EQ(keisei_hyouka(t), a[t]) << t << " of " << kifuLen;
    sityou_cache_F = 1;
}

TEST_F(Keisei, ATakeBackAndAnotherMoveLeaveTheValuesBeforeIt) {
    kuroSel = siroSel = 0;
    banSel = 0;
    taikyoku_kaisi(0);
    const int moves[][2] = {{3, 3}, {7, 7}, {3, 7}, {7, 3}, {5, 5}, {6, 5}};
    for (const auto& m : moves) {
        teX = m[0], teY = m[1];
        te_utu(teX, teY, teban);
        keisei_kiroku();
    }
    const i32 v3 = keisei_hyouka(3);
    matta();
    matta();
    ASSERT_EQ(tesuu, 2);
    EXPECT_TRUE(keisei_aru(2));
    EXPECT_FALSE(keisei_aru(3)); // past the record's end
    te_utu(2, 2, teban);
    keisei_kiroku();
    EXPECT_TRUE(keisei_aru(3));
    EXPECT_NE(keisei_hyouka(3), v3);
    EXPECT_EQ(keisei_hyouka(3), hyouka);
    // the same record over again: the values stand; another komi: they go
    komi = 0;
    EXPECT_FALSE(keisei_aru(0));
    komi = 55;
    EXPECT_TRUE(keisei_aru(3));
    // a pass keeps the value of the position it passes in
    pass_syori();
    EXPECT_EQ(keisei_hyouka(4), keisei_hyouka(3));
}

TEST_F(Keisei, ARecordThatDoesNotFitItsStartIsReplayedAsFarAsItFits) {
    empty_board(9);
    gameMode = 0;
    const int moves[][2] = {{3, 3}, {7, 7}, {3, 7}, {7, 3}, {5, 5}, {6, 5}};
    int c = 1;
    for (const auto& m : moves) te_utu(m[0], m[1], c), c = 3 - c;
    gameMode = 50;
    // A stone of the start where move 4 was played.
    Ban[7][3].iro_banmen = 1;
    ASSERT_EQ(keisei_kesson(), 7);
    Snapshot before, after;
    before.take();
    keisei_saigen();
    after.take();
    EXPECT_EQ(before.diff(after), "");
    for (int t = 0; t <= 6; t++) EXPECT_EQ(keisei_aru(t), t < 4) << t;
    // While editing the old record's length stands; the graph covers none of it.
    gameMode = 10;
    EXPECT_EQ(keisei_nagasa(), 0);
    EXPECT_FALSE(keisei_aru(1));
}

// What the next computer moves come out as from the game's state now: the
// moves and the random state, from a copy of the process.
std::string nextMoves(bool replayFirst) {
    int fd[2];
    if (pipe(fd) != 0) return "pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        if (replayFirst) keisei_saigen();
        std::string out;
        // as a game continued from here between two computer players
        gameMode = 4;
        teisi_F = 0;
        for (int i = 0; i < 6; i++) {
            com_utu();
            out += std::to_string(teX) + "," + std::to_string(teY) + " ";
        }
        out += std::to_string(random_state);
        if (write(fd[1], out.data(), out.size()) < 0) _exit(2);
        _exit(0);
    }
    close(fd[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = read(fd[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return out;
}

TEST_F(Keisei, TheReplayLeavesTheGameAsItWas) {
    computerGame(3, 60, 2);
    save("b.kf1");
    computerGame(1, 3, 1);
    load("b.kf1");
    // a few steps back, with the analysis of each
    for (int i = 0; i < 7; i++) kifuSaisei(0, 1, 1);
    ASSERT_EQ(tesuu, kifuLen - 7);
    random_state = 12345;
    teban = 3 - kifuPtr->iro;
    // Go on from here with the computer on both sides: the moves and the
    // random state come out the same with the replay in between.
    playerKind[1] = playerKind[2] = 1;
    playerLevel[1] = 2, playerLevel[2] = 3;
    const std::string without = nextMoves(false);
    EXPECT_NE(without.find(' '), std::string::npos);
    ASSERT_GT(keisei_kesson(), 0);
    EXPECT_EQ(nextMoves(true), without);

    // Every table and counter as it was.
    Snapshot before, after;
    before.take();
    keisei_saigen();
    after.take();
    EXPECT_EQ(before.diff(after), "");
    EXPECT_EQ(keisei_kesson(), 0);
    EXPECT_EQ(nextMoves(false), without);
}

} // namespace
