// Filling neutral points: which one first, and never one that costs the mover.
#include "board/ban.h"
#include "play/move.h"
#include "engine/neutral.h"
#include "engine/sakiyomi.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/session.h"
#include "support/snapshot.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class Neutral : public ::testing::Test {
  protected:
    void SetUp() override {
        headless_reset();
        reset_session();
        playerLevel[1] = playerLevel[2] = 2;
    }
    // The neutral points read the life and death of the analysis before;
    // a second analysis gives them the position's own, as in play.
    void position(const std::string& rows, int c) {
        set_position(9, rows);
        ban_zenkousin();
        teban = c;
    }
};

TEST_F(Neutral, NextToOwnTerritoryFirst) {
    // (4, 5) touches black territory at (3, 5) and has one empty neighbour
    // among eight; (4, 2), earlier in the scan, has two but touches none.
    // clang-format off
    const std::string rows =
        "..X.O....\n"
        "..X.O....\n"
        "..X.O....\n"
        "..XXXO...\n"
        ".X..O.O..\n"
        "..XXXO...\n"
        "..X.O....\n"
        "..X.O....\n"
        "..X.O....\n";
    // clang-format on
    struct Case {
        int teban, x, y;
    } cases[] = {{1, 4, 5}, {2, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "teban " << c.teban);
        position(rows, c.teban);
        ASSERT_EQ(Ban[4][5].dame, 1);
        ASSERT_EQ(Ban[3][5].zi, 1);
        ASSERT_EQ(Ban[4][2].dame, 1);
        Snapshot before;
        EXPECT_EQ(dame_hantei(), 1);
        EXPECT_EQ(before.diff(Snapshot(), SNAP_DAME), "");
        EXPECT_EQ(teX, c.x);
        EXPECT_EQ(teY, c.y);
    }
}

TEST_F(Neutral, NeverAFillThatCostsTheMover) {
    // A seki in the corner: (8, 1) and (9, 2) are neutral.  Black filling
    // either kills its own stones (evaluation 18.0 to 22.0 for white);
    // white gains the same 4 points there.
    // clang-format off
    const std::string rows =
        "........O\n"
        "....OOOX.\n"
        "......OO.\n"
        ".......X.\n"
        ".....OXX.\n"
        ".........\n"
        ".........\n"
        ".........\n"
        ".........\n";
    // clang-format on
    position(rows, 1);
    ASSERT_EQ(Ban[8][1].dame, 1);
    ASSERT_EQ(Ban[9][2].dame, 1);
    ASSERT_EQ(hyouka, 180);
    ASSERT_EQ(tameshi_te(8, 1, 1), 1);
    ASSERT_GE(yomi_aki, 2);
    ASSERT_EQ(yomi_hyouka, 220);
    position(rows, 1);
    EXPECT_EQ(dame_hantei(), 0);

    position(rows, 2);
    EXPECT_EQ(dame_hantei(), 1);
    EXPECT_EQ(teX, 8);
    EXPECT_EQ(teY, 1);
}

} // namespace
