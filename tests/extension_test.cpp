// The extension from healthy own groups: which points its generators offer.
#include "board/ban.h"
#include "engine/extension.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/session.h"
#include "support/snapshot.h"
#include <gtest/gtest.h>

namespace {

class Extension : public ::testing::Test {
  protected:
    void SetUp() override {
        headless_reset();
        reset_session();
        playerLevel[1] = playerLevel[2] = 2;
        teban = 1;
    }
};

TEST_F(Extension, KnightsMoveOnlyIntoFourEmptyNeighbours) {
    // The black stone at (3, 3) is healthy in both positions.  Its knight's
    // move (5, 4) has the most white influence, 45, but a white neighbour:
    // the jump (5, 3), 30, is chosen instead.  With the white stone a line
    // further away the knight's move is open and chosen.
    // clang-format off
    set_position({
        ".........",
        ".........",
        "..X......",
        ".....O...",
        ".........",
        ".........",
        ".........",
        ".........",
        "........."});
    // clang-format on
    ASSERT_EQ(Ban[5][4].sei_aki, 45);
    Snapshot before;
    EXPECT_EQ(seme(), 1);
    EXPECT_EQ(before.diff(Snapshot(), SNAP_DAME), "");
    EXPECT_EQ(teX, 5);
    EXPECT_EQ(teY, 3);

    // clang-format off
    set_position({
        ".........",
        ".........",
        "..X......",
        "......O..",
        ".........",
        ".........",
        ".........",
        ".........",
        "........."});
    // clang-format on
    EXPECT_EQ(seme(), 1);
    EXPECT_EQ(teX, 5);
    EXPECT_EQ(teY, 4);
}

TEST_F(Extension, NothingFromDeadGroups) {
    // Both lone stones are judged dead here; the jump (5, 5) from black's
    // stone would have 30 of white influence.
    // clang-format off
    set_position({
        ".........",
        ".........",
        ".........",
        ".....O...",
        "..X......",
        ".........",
        ".........",
        ".........",
        "........."});
    // clang-format on
    ASSERT_GE(Ban[3][5].G_rio, 4);
    ASSERT_EQ(Ban[5][5].sei_aki, 30);
    teX = teY = 0;
    EXPECT_EQ(seme(), 0);
    EXPECT_EQ(teX, 0);
}

} // namespace
