// The move selection driver: its level conditions, and the invariant that
// test moves and a whole move choice leave the game as they found it.
#include "board/ban.h"
#include "board/ban_check.h"
#include "board/legality.h"
#include "play/move.h"
#include "engine/capture.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/sakiyomi.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/session.h"
#include "tactics/ladder.h"
#include <gtest/gtest.h>
#include <random>

namespace {

class TeKime : public ::testing::Test {
  protected:
    void SetUp() override {
        headless_reset();
        reset_session();
    }
};

// At every position of a seeded game: test moves at a few points and a whole
// move choice for the side to move leave everything as it was, except dame
// (read from the G_rio of the analysis before, which was the test
// position's) and the random state.  The game goes on with the chosen move,
// or a random one when the computer passes.
//
// With the ladder reader's cache, the analysis after a take-back may reuse
// an answer found in the test position (the cache is reused whenever the
// move under consideration is away from the searched ladder), so its
// results may differ from those before the test move: then only the
// position, the record and the counters are compared; without the cache,
// everything.
void checkGame(int size, int level, int moves, unsigned seed, bool cache) {
    sityou_cache_F = cache;
    const int allow = SNAP_RANDOM | (cache ? SNAP_ANALYSIS : SNAP_DAME);
    empty_board(size);
    gameMode = 0;
    playerLevel[1] = playerLevel[2] = level;
    std::mt19937 rng(seed);
    teban = 1;
    char why[200];
    for (int m = 0; m < moves; m++) {
        Snapshot before, after;
        before.take();
        for (int t = 0; t < 3; t++) {
            int x, y;
            randomPoint(rng, 1 + t % 2, x, y);
            if (x == 0) continue;
            ASSERT_EQ(
                tameshi_te(static_cast<i8>(x), static_cast<i8>(y), static_cast<i8>(1 + t % 2)), 1);
            after.take();
            ASSERT_EQ(before.diff(after, allow & ~SNAP_RANDOM), "")
                << "test move " << x << "," << y << " at move " << m << "\n"
                << board_diagram();
        }
        const int chose = te_kime();
        after.take();
        ASSERT_EQ(before.diff(after, allow), "") << "te_kime at move " << m << "\n"
                                                 << board_diagram();
        ASSERT_TRUE(ban_check(why, sizeof why)) << why;
        int x = teX, y = teY;
        if (!chose || !utu_kanou(x, y, teban)) randomPoint(rng, teban, x, y);
        kou_F = 0;
        te_utu(x, y, teban);
        teban = 3 - teban;
        ASSERT_TRUE(ban_check(why, sizeof why)) << why;
    }
}

TEST_F(TeKime, TestMovesAndMoveChoicesLeaveTheGameAsItWas) {
    struct Case {
        int size, moves;
    } cases[] = {{9, 50}, {13, 40}, {19, 30}};
    for (const Case& c : cases)
        for (int level = 1; level <= 3; level++)
            for (bool cache : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.size << " lines, level " << level
                                                << (cache ? ", ladder cache" : ""));
                checkGame(c.size, level, c.moves, 100u * static_cast<unsigned>(c.size) + level,
                          cache);
                sityou_cache_F = 1;
                if (HasFatalFailure()) return;
            }
}

} // namespace

namespace {

TEST_F(TeKime, OnlyTheEldestAttacksAStringWithTwoLiberties) {
    // White (5,3) has two liberties, (6,3) first; nothing is in atari and no
    // black group is in danger.  The eldest (level 1) takes the atari of
    // step 3; the others never reach that rule and, from the same random
    // state, agree with each other.
    // clang-format off
    const char* rows[] = {".........",
                          "....X....",
                          "...XO....",
                          ".........",
                          ".........",
                          ".........",
                          ".........",
                          ".........",
                          "........."};
    // clang-format on
    int chosen[4] = {};
    for (int level = 1; level <= 3; level++) {
        set_position(
            {rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8]});
        teban = 1;
        playerLevel[1] = level;
        random_state = 1; // the opening rule draws random bits
        chosen[level] = te_kime() ? teX * 10 + teY : 0;
    }
    EXPECT_EQ(chosen[1], 63);
    EXPECT_NE(chosen[2], 63);
    EXPECT_EQ(chosen[2], chosen[3]);
}

} // namespace
