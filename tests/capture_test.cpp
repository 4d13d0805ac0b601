// The atari and capture rules on small positions: 相手生き取り, the attacks on
// two and three liberties, the net and the throw-in.
#include "board/ban.h"
#include "play/move.h"
#include "engine/capture.h"
#include "engine/engine.h"
#include "engine/sakiyomi.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/session.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace {

class Capture : public ::testing::Test {
  protected:
    void SetUp() override {
        headless_reset();
        reset_session();
    }
};

// Black to move on a 9-line board from its top rows, before te_kime: the
// examined marks cleared, teX/teY and the snapshot at values no rule writes.
void blackToMove(std::initializer_list<const char*> rows) {
    top9(rows);
    teban = 1;
    for (int g = 0; g < GRUP_MAX; g++) ikitori_F[g] = 0;
    teX = teY = -1;
    yomi_rio = yomi_aki = -1;
}

int stringAt(int x, int y) {
    return Ban[x][y].grupNo;
}

TEST_F(Capture, IkitoriTakesTheStoneThatCouldEscape) {
    // clang-format off
    blackToMove({".........",
                 "...X.....",
                 "..XOX....",
                 ".........",
                 "..OOO....",
                 "........."});
    // clang-format on
    ASSERT_EQ(ikitori(1), 1);
    EXPECT_EQ(teX, 4);
    EXPECT_EQ(teY, 4);
    EXPECT_LE(yomi_rio, 4); // the white extension judged
    // Each string is examined once in a call of te_kime.
    EXPECT_EQ(ikitori(1), 0);
}

TEST_F(Capture, IkitoriLeavesAKoRetakeAlone) {
    // White (2,2) has just taken the black stone (3,2); black may not retake
    // at once, although white could connect there.
    // clang-format off
    top9({".XO......",
          "X.XO.....",
          ".XO......"});
    // clang-format on
    te_utu(2, 2, 2);
    teban = 1;
    for (int g = 0; g < GRUP_MAX; g++) ikitori_F[g] = 0;
    yomi_rio = -1;
    EXPECT_EQ(ikitori(1), 0);
    EXPECT_EQ(yomi_rio, -1); // refused before the test move
}

TEST_F(Capture, IkitoriLeavesALoneStoneThatWouldOnlyJoinOneString) {
    struct Case {
        const char* why;
        std::initializer_list<const char*> rows;
        int taken;
    } cases[] = {
        // (6,5) touches white (6,4)-(7,4)-(7,5) alone, and one empty point.
        {"joins one string",
         {".........", ".........", ".........", "....XOO..", "...XO.O..", "....X....",
          "........."},
         0},
        // The same shape, but (6,4) and (7,5) are two strings.
        {"joins two strings",
         {".........", ".........", ".........", "....XO...", "...XO.O..", "....X.O..",
          "........."},
         1},
        // Black (6,6) beside the liberty: not the quiet shape.
        {"an own stone beside the liberty",
         {".........", ".........", ".........", "....XOO..", "...XO.O..", "....XX...",
          "........."},
         1},
    };
    for (const Case& c : cases) {
        blackToMove(c.rows);
        EXPECT_EQ(ikitori(1), c.taken) << c.why;
        if (c.taken) {
            EXPECT_EQ(teX * 10 + teY, 65) << c.why;
        }
    }
}

TEST_F(Capture, IkitoriLeavesAStringThatStaysDead) {
    // The white stone cannot live inside black's corner even if it extends.
    // clang-format off
    blackToMove({".X..X....",
                 "XOX.X....",
                 "....X....",
                 "XXXXX....",
                 "........."});
    // clang-format on
    EXPECT_EQ(ikitori(1), 0);
    EXPECT_GE(yomi_rio, 5);
}

TEST_F(Capture, TwoLibertiesTheFirstLibertyThatKeepsTheAttackerAlive) {
    // White (5,3) has the liberties (6,3) and (5,4), in that order.
    // clang-format off
    blackToMove({".........",
                 "....X....",
                 "...XO....",
                 "........."});
    // clang-format on
    ASSERT_EQ(aki2_seme(1), 1);
    EXPECT_EQ(teX * 10 + teY, 63);
}

TEST_F(Capture, GetaOnlyForDiagonalLiberties) {
    // White (5,5) with the liberties (6,5) and (5,6), diagonal to each other:
    // the net at (6,6), backed by the strong black stones beyond.
    // clang-format off
    blackToMove({".........",
                 ".........",
                 ".........",
                 "....XX...",
                 "...XO....",
                 "...X.....",
                 ".........",
                 "........."});
    // clang-format on
    ASSERT_EQ(geta(stringAt(5, 5)), 1);
    EXPECT_EQ(teX * 10 + teY, 66);
    // Liberties in a line: no net.
    // clang-format off
    blackToMove({".........",
                 ".........",
                 "....X....",
                 ".........",
                 "...XOX...",
                 ".........",
                 "....X....",
                 "........."});
    // clang-format on
    EXPECT_EQ(geta(stringAt(5, 5)), 0);
}

TEST_F(Capture, UttegaesiThrowsInWhereTheSecondStringTouches) {
    // White (1,2)-(2,2) has the two-point eye (1,1)-(2,1); the white stone
    // (3,1) touches only (2,1).
    // clang-format off
    blackToMove({"..O......",
                 "OOX......",
                 "XX......."});
    // clang-format on
    ASSERT_EQ(uttegaesi(stringAt(1, 2)), 1);
    EXPECT_EQ(teX * 10 + teY, 21);
}

// The test moves a rule makes, in order, as x * 10 + y.
std::vector<int> tries;

int triesOf(int (*rule)(int)) {
    tries.clear();
    sakiyomi_hook = [](i8 x, i8 y, i8) { tries.push_back(x * 10 + y); };
    const int r = rule(1);
    sakiyomi_hook = nullptr;
    return r;
}

TEST_F(Capture, Aki3SemeTriesThePointsNearOtherStringsFirstAndTheTestMoveLast) {
    // White (5,5) has the liberties (5,4), (6,5), (5,6).  (5,6) lies next to
    // the white stone (5,7): the first pass tries it and the extension is
    // too weak.  The second pass wants a black string with room nearby: (5,4)
    // with three black stones around is played; with a fourth, at (6,3), it
    // is dropped before its test move and (5,6) is tried again.
    struct Case {
        const char* row3;
        int chosen;
        std::vector<int> tried;
    } cases[] = {{"...X.....", 54, {56, 54}}, {"...X.X...", 0, {56, 56}}};
    for (const Case& c : cases) {
        blackToMove({".........", ".........", c.row3, "...X.....", "...XO....", ".........",
                     "....O.O..", "........."});
        EXPECT_EQ(triesOf(aki3_seme), c.chosen != 0) << c.row3;
        EXPECT_EQ(tries, c.tried) << c.row3;
        if (c.chosen) {
            EXPECT_EQ(teX * 10 + teY, c.chosen);
        }
    }
}

TEST_F(Capture, TwoLibertiesLeaveTeXAloneWhenNothingIsChosen) {
    // White (5,5) has the liberties (6,5) and (5,6).  Black at (6,5) would
    // be in atari, black at (5,6) is suicide; no net, no throw-in.
    // clang-format off
    blackToMove({".........",
                 ".........",
                 ".........",
                 "....XO...",
                 "...XO....",
                 "...O.O...",
                 "....O....",
                 "........."});
    // clang-format on
    EXPECT_EQ(triesOf(aki2_seme), 0);
    EXPECT_EQ(tries, std::vector<int>{65});
    EXPECT_EQ(teX, -1);
    EXPECT_EQ(teY, -1);
}

} // namespace
