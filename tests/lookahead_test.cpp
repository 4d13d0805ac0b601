// The look-ahead's test move: played and taken back on the real board, with
// the snapshot yomi, the depth counter and its contract checks.
#include "board/ban.h"
#include "board/ban_check.h"
#include "play/move.h"
#include "display/display.h"
#include "engine/sakiyomi.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/session.h"
#include <cstdio>
#include <gtest/gtest.h>

namespace {

class LookAhead : public ::testing::Test {
  protected:
    void SetUp() override {
        headless_reset();
        reset_session();
    }
};

void expectConsistent() {
    char why[200];
    EXPECT_TRUE(ban_check(why, sizeof why)) << why << "\n" << board_diagram();
}

void printBoxes() {
    headless_on_message_box([](const char* text, const char* caption, int) {
        std::fprintf(stderr, "box caption=%s text=%s\n", caption, text);
        return 1;
    });
}

// Black at (5,1) takes the white stone (4,1) and the white pair (6,1)-(6,2)
// at once.
void twoStrings() {
    // clang-format off
    top9({"..XO.OX..",
          "...XXOX..",
          ".....X..."});
    // clang-format on
}

TEST_F(LookAhead, ACapturingTestMoveIsTakenBackWhole) {
    twoStrings();
    gameMode = 2;
    teban = 1;
    zihyouziMode = 1; // the overlay is on: it must not be painted either
    Snapshot before;
    before.take();
    headless_clear_log();
    ASSERT_EQ(sakiyomi_utsu(5, 1, 1), 1);
    // The play half: both strings are off, listed on the look-ahead stack,
    // counted as prisoners, and the other colour is to move.
    EXPECT_EQ(sakiyomi_F, 1);
    EXPECT_EQ(teban, 2);
    EXPECT_EQ(sakiyomiPtr, &sakiyomiKifu[1]);
    EXPECT_EQ(sakiyomiKifu[1].toriKazu, 3);
    EXPECT_EQ(agehama[1], 3);
    EXPECT_EQ(Ban[4][1].iro, 0);
    EXPECT_EQ(Ban[6][2].iro, 0);
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(kifu[0].toriKazu, 0);
    expectConsistent();
    sakiyomi_modosu();
    EXPECT_TRUE(headless_log().empty()) << headless_log().front();
    Snapshot after;
    after.take();
    // The take-back analyses a board whose previous analysis was the test
    // position: dame follows that analysis's G_rio.
    EXPECT_EQ(before.diff(after, SNAP_DAME), "");
    expectConsistent();

    // The whole test move reads the snapshot at the point played.
    ASSERT_EQ(tameshi_te(5, 1, 1), 1);
    EXPECT_EQ(yomi_aki, 6); // the new stone joined (5,2)-(4,2) in the freed space
    EXPECT_TRUE(headless_log().empty());
    after.take();
    EXPECT_EQ(before.diff(after, SNAP_DAME), "");
}

TEST_F(LookAhead, RefusedTestMovesChangeNothing) {
    // White (2,2) takes the black stone (3,2): black may not retake at once.
    // clang-format off
    top9({".XO......",
          "X.XO.....",
          ".XO......"});
    // clang-format on
    te_utu(2, 2, 2);
    ASSERT_EQ(kifuPtr->toriKazu, 1);
    teban = 1;
    struct Case {
        int x, y, kou;
    } cases[] = {{1, 2, 0}, {0, 5, 0}, {10, 5, 0}, {5, 0, 0}, {3, 2, 1}};
    for (const Case& c : cases) {
        yomi_rio = yomi_aki = yomi_hyouka = -7;
        Snapshot before;
        before.take();
        EXPECT_EQ(tameshi_te(static_cast<i8>(c.x), static_cast<i8>(c.y), 1), 0) << c.x << c.y;
        EXPECT_EQ(kou_F, c.kou) << c.x << c.y;
        EXPECT_EQ(yomi_rio, -7);
        EXPECT_EQ(yomi_aki, -7);
        EXPECT_EQ(yomi_hyouka, -7);
        EXPECT_EQ(sakiyomi_F, 0);
        Snapshot after;
        after.take();
        EXPECT_EQ(before.diff(after), "");
    }
}

TEST_F(LookAhead, TheSnapshotIsReadInTheTestPosition) {
    // clang-format off
    top9({".........",
          "...XO....",
          "...XO....",
          "...XO...."});
    // clang-format on
    teban = 1;
    ASSERT_EQ(tameshi_te(5, 5, 1), 1);
    EXPECT_EQ(yomi_aki, 3);
    ASSERT_EQ(sakiyomi_utsu(5, 5, 1), 1);
    const BanRec& p = Ban[5][5];
    const int rio = p.G_rio, aki = Grup[p.grupNo].G_aki, h = hyouka, s1 = siniKazu[1];
    sakiyomi_modosu();
    ASSERT_EQ(tameshi_te(5, 5, 1), 1);
    EXPECT_EQ(yomi_rio, rio);
    EXPECT_EQ(yomi_aki, aki);
    EXPECT_EQ(yomi_hyouka, h);
    EXPECT_EQ(yomi_sini[1], s1);
}

TEST_F(LookAhead, BookkeepingErrorsEndTheProgram) {
    empty_board(9);
    EXPECT_EXIT(
        {
            printBoxes();
            sakiyomi_modosu();
        },
        ::testing::ExitedWithCode(255), "caption=Error text=sakiyomi_F Error DEC");
    EXPECT_EXIT(
        {
            printBoxes();
            gameMode = 1;
            teban = 1;
            sakiyomi_utsu(3, 3, 1);
            te_utu(5, 5, 2);
        },
        ::testing::ExitedWithCode(255), "caption=Error text=te_utu sakiyomi_F Error");
}

// The seki marks of a position are exactly its own analysis' while a test
// move stands and after it is taken back: the marks of the position before
// go, whether the test move ends a seki or makes one.
TEST_F(LookAhead, SekiMarksFollowTheTestMove) {
    // The inner black pair and the white string share (1,1) and (1,3), their
    // only liberties, once black holds (4,2).
    // clang-format off
    const char* const kSeki = R"(
        .OOX.....
        XXOX.....
        .OOX.....
        XXX......
        .........
        .........
        .........
        .........
        .........
    )";
    const char* const kOpen = R"(
        .OOX.....
        XXO......
        .OOX.....
        XXX......
        .........
        .........
        .........
        .........
        .........
    )";
    // clang-format on
    auto marked = [] {
        int n = 0;
        for (int x = 1; x <= banSize; x++)
            for (int y = 1; y <= banSize; y++) n += Ban[x][y].seki_F;
        return n;
    };
    struct Case {
        const char* diagram;
        i8 x, y;            // black's test move
        int before, during; // stones marked
    };
    for (const Case& c : {Case{kSeki, 1, 1, 7, 0}, Case{kOpen, 4, 2, 0, 7}}) {
        set_position(0, c.diagram);
        SCOPED_TRACE(board_diagram());
        teban = 1;
        ASSERT_EQ(marked(), c.before);
        ASSERT_EQ(sakiyomi_utsu(c.x, c.y, 1), 1);
        EXPECT_EQ(marked(), c.during);
        sakiyomi_modosu();
        EXPECT_EQ(marked(), c.before);
        // Once more from the regions the first take-back put back.
        ASSERT_EQ(sakiyomi_utsu(c.x, c.y, 1), 1);
        EXPECT_EQ(marked(), c.during);
        sakiyomi_modosu();
        EXPECT_EQ(marked(), c.before);
    }
}

TEST_F(LookAhead, TheConsistencyCheckFollowsTheDepth) {
    empty_board(9);
    char why[200];
    EXPECT_TRUE(ban_check(why, sizeof why)) << why;
    sakiyomi_F = 1; // depth 1 with the pointer still at the bottom
    EXPECT_FALSE(ban_check(why, sizeof why));
    sakiyomi_F = 0;
    sakiyomiPtr = &sakiyomiKifu[1]; // a take-back that was never made
    EXPECT_FALSE(ban_check(why, sizeof why));
    sakiyomiPtr = &sakiyomiKifu[0];
    ASSERT_EQ(sakiyomi_utsu(3, 3, 1), 1);
    EXPECT_TRUE(ban_check(why, sizeof why)) << why;
    sakiyomi_modosu();
    EXPECT_TRUE(ban_check(why, sizeof why)) << why;
}

} // namespace
