// Position editing.
#include "board/ban.h"
#include "board/ban_check.h"
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/session.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

long at(int x, int y) {
    const long px = banLeft + (x - 1) * masuHaba + 2, py = banTop + (y - 1) * masuHaba + 2;
    return px | (py << 16);
}

class Editing : public ::testing::Test {
  protected:
    void SetUp() override {
        headless_reset();
        reset_session();
        empty_board(9);
    }
    void TearDown() override { gameMode = 0; }
};

TEST_F(Editing, ClicksPutDownAndTakeOffStones) {
    hensyu_kaisi(1);
    EXPECT_EQ(gameMode, 10);
    EXPECT_EQ(nyuuryoku_F, 1);
    ban_click(at(3, 4));
    EXPECT_EQ(Ban[3][4].iro, 1);
    EXPECT_EQ(Ban[3][4].iro_banmen, 1);
    ban_click(at(3, 4));
    EXPECT_EQ(Ban[3][4].iro, 0);
    EXPECT_EQ(Ban[3][4].iro_banmen, 0);
    ban_click(at(3, 4));
    EXPECT_EQ(Ban[3][4].iro, 1);

    // White after "白石配置", whoever was to move; a white click takes a
    // black stone off too.
    hensyu_kaisi(2);
    ban_click(at(5, 5));
    EXPECT_EQ(Ban[5][5].iro, 2);
    ban_click(at(3, 4));
    EXPECT_EQ(Ban[3][4].iro, 0);
    EXPECT_EQ(tesuu, 0); // nothing is recorded
}

TEST_F(Editing, ASurroundedStoneStaysAndCapturesNothing) {
    hensyu_kaisi(1);
    for (auto [x, y] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}}) ban_click(at(x, y));
    hensyu_kaisi(2);
    ban_click(at(5, 5));
    EXPECT_EQ(Ban[5][5].iro, 2);
    EXPECT_EQ(Ban[4][5].iro, 1);
    // Off the board: no change but the copy to the start position.
    Ban[1][1].iro = 1;
    ban_click(at(1, 1) - 200);
    EXPECT_EQ(Ban[1][1].iro_banmen, 1);
}

TEST_F(Editing, EditingStartsANewRecordFromTheBoard) {
    gameMode = 1;
    te_utu(3, 3, 1);
    te_utu(4, 4, 2);
    const std::string board = board_diagram();
    hensyu_kaisi(1);
    EXPECT_EQ(board_diagram(), board);
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(agehama[1] + agehama[2], 0);

    hensyu_zenkesi();
    EXPECT_EQ(gameMode, 10);
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(kifuLen, 0);
    EXPECT_EQ(board_diagram().find_first_of("XO"), std::string::npos);
}

TEST_F(Editing, ContinuingWithWhiteFirstPlaysOnTheEditedBoard) {
    hensyu_kaisi(1);
    ban_click(at(3, 3));
    ban_click(at(7, 7));
    kuroSente_F = 0, siroSente_F = 1;
    ASSERT_EQ(taikyoku_kaisi(1), 1);
    EXPECT_EQ(gameMode, 1);
    EXPECT_EQ(teban, 2);
    ban_click(at(5, 5));
    EXPECT_EQ(Ban[5][5].iro, 2);
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(Ban[3][3].iro_banmen, 1); // the start position of the record
    char why[200];
    EXPECT_TRUE(ban_check(why, sizeof why)) << why;
}

} // namespace
