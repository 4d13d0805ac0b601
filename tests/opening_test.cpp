// The opening move next to a star point and its random bit, through the rule
// and through the game session; the influence rule on the lines near the edge.
#include "board/ban.h"
#include "engine/opening.h"
#include "engine/random.h"
#include "engine/sakiyomi.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/session.h"
#include "support/snapshot.h"
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

uint32_t after(uint32_t state, int draws) {
    for (int i = 0; i < draws; i++) state = state * 214013u + 2531011u;
    return state;
}

class Opening : public ::testing::Test {
  protected:
    void SetUp() override {
        headless_reset();
        reset_session();
        playerLevel[1] = playerLevel[2] = 2;
    }
    void newComputerGame(int ban) {
        banSel = ban;
        teaiSel = 0;
        kuroSel = siroSel = 2;
        ASSERT_EQ(taikyoku_kaisi(0), 1);
    }
};

TEST_F(Opening, EmptyBoardTakesTheNextBit) {
    // From state 0 the next bit is 0, from state 1 it is 1.
    struct Case {
        uint32_t state;
        int x, y;
    } cases[] = {{0, 4, 3}, {1, 3, 4}};
    for (int size : {9, 13, 19})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << size << " lines, state " << c.state);
            empty_board(size);
            teban = 1;
            random_state = c.state;
            Snapshot before;
            EXPECT_EQ(hosi(), 1);
            EXPECT_EQ(teX, c.x);
            EXPECT_EQ(teY, c.y);
            EXPECT_EQ(random_state, after(c.state, 1));
            EXPECT_EQ(before.diff(Snapshot(), SNAP_RANDOM), "");
        }
}

TEST_F(Opening, EveryCornerExaminedDrawsItsBit) {
    // Stones on the upper star points of a 9-line board rule out both points
    // of the first two corners; the third corner, (4, 6), takes its point
    // from the third bit: 0 from state 0, 1 from the state after it.
    struct Case {
        uint32_t state;
        int x, y;
    } cases[] = {{0, 4, 7}, {2531011u, 3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        // clang-format off
        set_position({
            ".........",
            ".........",
            ".........",
            "...X.X...",
            ".........",
            ".........",
            ".........",
            ".........",
            "........."});
        // clang-format on
        teban = 2;
        random_state = c.state;
        EXPECT_EQ(hosi(), 1);
        EXPECT_EQ(teX, c.x);
        EXPECT_EQ(teY, c.y);
        EXPECT_EQ(random_state, after(c.state, 3));
    }
    // With all four star points taken, four bits and no move.
    // clang-format off
    set_position({
        ".........",
        ".........",
        ".........",
        "...X.X...",
        ".........",
        "...O.O...",
        ".........",
        ".........",
        "........."});
    // clang-format on
    random_state = 7;
    EXPECT_EQ(hosi(), 0);
    EXPECT_EQ(random_state, after(7, 4));
}

TEST_F(Opening, RandomStateSurvivesANewGame) {
    random_state = 0;
    newComputerGame(0);
    EXPECT_EQ(random_state, 0u);
    tick(); // black's first move takes bit 0
    ASSERT_EQ(tesuu, 1);
    EXPECT_EQ(kifu[1].x, 4);
    EXPECT_EQ(kifu[1].y, 3);
    EXPECT_EQ(random_state, after(0, 1));
    newComputerGame(0);
    EXPECT_EQ(random_state, after(0, 1));
    tick(); // and in the new game the next one, 1
    ASSERT_EQ(tesuu, 1);
    EXPECT_EQ(kifu[1].x, 3);
    EXPECT_EQ(kifu[1].y, 4);
}

// The first move of three games in a row, each started from the dialog
// choices, as a freshly started program plays them.
void firstMovesFromProgramStart() {
    headless_reset();
    reset_session();
    std::string moves = "state " + std::to_string(random_state) + ":";
    for (int game = 0; game < 3; game++) {
        banSel = 2;
        teaiSel = 0;
        kuroSel = siroSel = 1;
        taikyoku_kaisi(0);
        tick();
        moves += " " + std::to_string(kifu[1].x) + "," + std::to_string(kifu[1].y);
    }
    std::fprintf(stderr, "%s\n", moves.c_str());
    std::exit(0);
}

TEST(ProgramStart, RepeatsTheSameChoices) {
    // Each run is a new process that starts the program's tables afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int run = 0; run < 2; run++)
        EXPECT_EXIT(firstMovesFromProgramStart(), testing::ExitedWithCode(0),
                    "^state 1: 3,4 3,4 4,3\n$");
}

TEST_F(Opening, InfluenceStaysBelowFiftyAndOutOfOwnArea) {
    struct Case {
        const char* what;
        std::string rows;
        int teban, x, y;
    } cases[] = {
        // (7, 3) and (6, 3) have 54 and 51 of white's influence, too much to
        // enter; (8, 3) with 39 is the most below 50, after (3, 4) with 38.
        // clang-format off
        {"black below 50",
         ".............\n"
         ".............\n"
         ".............\n"
         "....O........\n"
         "......O......\n"
         ".............\n"
         ".............\n"
         ".............\n"
         ".............\n"
         ".............\n"
         ".............\n"
         ".............\n"
         ".............\n", 1, 8, 3},
        // Every open point of lines 3 and 4 is -19 or less: black's own.
        {"black in its own area",
         ".........\n"
         ".........\n"
         "..X...X..\n"
         ".........\n"
         "....X....\n"
         ".........\n"
         "..X...X..\n"
         ".........\n"
         ".........\n", 1, 0, 0},
        // From a lone black stone -33 is the strongest black influence
        // above -50 on line 3; (3, 5) is the first such point.
        {"white in black's area",
         ".........\n"
         ".........\n"
         ".........\n"
         ".........\n"
         "....X....\n"
         ".........\n"
         ".........\n"
         ".........\n"
         ".........\n", 2, 3, 5},
        // clang-format on
    };
    for (int level = 2; level <= 3; level++)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", level " << level);
            set_position(0, c.rows);
            teban = c.teban;
            playerLevel[c.teban] = level;
            teX = teY = 0;
            Snapshot before;
            EXPECT_EQ(seiryoku_hen(), c.x != 0);
            EXPECT_EQ(before.diff(Snapshot(), SNAP_DAME), "");
            if (c.x == 0) continue;
            EXPECT_EQ(teX, c.x);
            EXPECT_EQ(teY, c.y);
        }
    // Level 1 asks a test move instead of an empty neighbourhood: a stone at
    // (8, 3) would die without territory, so (3, 4), 38, is the move.
    set_position(0, cases[0].rows);
    teban = 1;
    ASSERT_EQ(tameshi_te(8, 3, 1), 1);
    ASSERT_TRUE(yomi_rio > 3 && yomi_Mzikazu < 5);
    ASSERT_EQ(Ban[3][4].seiryoku, 38);
    playerLevel[1] = 1;
    Snapshot before;
    EXPECT_EQ(seiryoku_hen(), 1);
    EXPECT_EQ(before.diff(Snapshot(), SNAP_DAME), "");
    EXPECT_EQ(teX, 3);
    EXPECT_EQ(teY, 4);
}

} // namespace
