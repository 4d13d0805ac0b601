// Legality, ko and the board predicates.
#include "board/ban.h"
#include "board/legality.h"
#include "play/move.h"
#include "tactics/ladder.h"
#include "game/game.h"
#include "support/diagram.h"
#include <gtest/gtest.h>

namespace {

class Legality : public ::testing::Test {
  protected:
    void SetUp() override {
        gameMode = 0;
        sakiyomi_F = 0;
        kifuLen = 0;
    }
};

// A ko in the top left corner: black's capture at (3,2) takes the white stone
// at (2,2), after which (2,2) has no empty neighbour.
void koShape() {
    // clang-format off
    set_position(0, R"(
        .XO......
        XO.O.....
        .XO......
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
}

TEST_F(Legality, SingleStoneKoRetakeIsRefusedWithTheKoFlag) {
    koShape();
    te_utu(3, 2, 1);
    ASSERT_EQ(kifuPtr->toriKazu, 1);
    ASSERT_EQ(Ban[2][2].iro, 0);
    ASSERT_EQ(Ban[2][2].aki, 0);
    EXPECT_EQ(kou_check(2, 2, 2), 1);
    EXPECT_EQ(utu_kanou(2, 2, 2), 0);
    EXPECT_EQ(kou_F, 1);
    // The ko belongs to white's retake only.
    EXPECT_EQ(kou_check(2, 2, 1), 0);
}

TEST_F(Legality, SuicideRightAfterASingleCaptureIsRefusedWithoutTheKoFlag) {
    koShape();
    te_utu(3, 2, 1);
    ASSERT_EQ(utu_kanou(2, 2, 2), 0);
    ASSERT_EQ(kou_F, 1);
    // (1,1) has no liberty for white and captures nothing.
    EXPECT_EQ(utu_kanou(1, 1, 2), 0);
    EXPECT_EQ(kou_F, 0);
    // An occupied point never reports a ko, even right after the capture.
    ASSERT_EQ(utu_kanou(2, 2, 2), 0);
    EXPECT_EQ(utu_kanou(3, 2, 2), 0);
    EXPECT_EQ(kou_F, 0);
    // Nor does a point off the board.
    ASSERT_EQ(utu_kanou(2, 2, 2), 0);
    EXPECT_EQ(utu_kanou(0, 2, 2), 0);
    EXPECT_EQ(kou_F, 0);
}

TEST_F(Legality, AnyMoveInBetweenLiftsTheKo) {
    // White passes: black's capture is no longer the last move.
    koShape();
    te_utu(3, 2, 1);
    te_utu(0, 0, 2);
    EXPECT_EQ(kou_check(2, 2, 2), 0);
    EXPECT_EQ(utu_kanou(2, 2, 2), 1);
    EXPECT_EQ(kou_F, 0);

    // A ko threat and its answer elsewhere, then the retake.
    koShape();
    te_utu(3, 2, 1);
    te_utu(8, 8, 2);
    te_utu(8, 7, 1);
    EXPECT_EQ(utu_kanou(2, 2, 2), 1);
    te_utu(2, 2, 2);
    EXPECT_EQ(kifuPtr->toriKazu, 1);
    EXPECT_EQ(Ban[3][2].iro, 0);
    // Now black may not retake at once.
    EXPECT_EQ(utu_kanou(3, 2, 1), 0);
    EXPECT_EQ(kou_F, 1);
}

TEST_F(Legality, SnapbackIsLegalAndNoKo) {
    // Black throws in at (3,1); white takes it at (4,1) and its three stones
    // are left with (3,1) as their only liberty.
    // clang-format off
    set_position(0, R"(
        .O..X....
        .XOOX....
        ..XX.....
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    te_utu(3, 1, 1);
    te_utu(4, 1, 2);
    ASSERT_EQ(kifuPtr->toriKazu, 1);
    ASSERT_EQ(kifuPtr->toriX[1], 3);
    ASSERT_EQ(Ban[3][1].aki, 0);
    ASSERT_EQ(Grup[Ban[4][1].grupNo].G_aki, 1);
    EXPECT_EQ(kou_check(3, 1, 1), 0);
    EXPECT_EQ(utu_kanou(3, 1, 1), 1);
    EXPECT_EQ(kou_F, 0);
    te_utu(3, 1, 1);
    EXPECT_EQ(kifuPtr->toriKazu, 3);
}

TEST_F(Legality, NoKoAfterATwoStoneCapture) {
    // Black at (4,2) takes white (2,2)-(3,2); white may play back at once.
    // clang-format off
    set_position(0, R"(
        .XX......
        XOO.X....
        .XXX.....
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    te_utu(4, 2, 1);
    ASSERT_EQ(kifuPtr->toriKazu, 2);
    EXPECT_EQ(kou_check(2, 2, 2), 0);
    EXPECT_EQ(utu_kanou(3, 2, 2), 1);
    EXPECT_EQ(kou_F, 0);
}

TEST_F(Legality, KoTestReadsTheRealRecordDuringATestMove) {
    koShape();
    te_utu(3, 2, 1);
    // A white test move elsewhere, on the look-ahead stack.
    test_move(7, 7, 2);
    EXPECT_EQ(utu_kanou(2, 2, 2), 0);
    EXPECT_EQ(kou_F, 1);
    test_move_back();
}

TEST_F(Legality, PointsJudgedByUtuKanouAtariTenAndJisatuTen) {
    struct Case {
        const char* why;
        std::initializer_list<const char*> rows;
        int x, y, c;
        int legal, atari, jisatu;
    } cases[] = {
        // clang-format off
        {"empty corner",
         {"........."},
         1, 1, 1, 1, 0, 0},
        {"corner between two strong opponents",
         {".O.......",
          "O........"},
         1, 1, 1, 0, 1, 1},
        {"own corner between own strings of three liberties",
         {".O.......",
          "O........"},
         1, 1, 2, 1, 0, 0},
        {"a capture saves what would be suicide",
         {".OX......",
          "OX......."},
         1, 1, 1, 1, 0, 0},
        {"joining own strings of one and two liberties",
         {".OX......",
          "OX......."},
         1, 1, 2, 1, 1, 0},
        // jisatu_ten sees the own stone and says 0, though the move is illegal.
        {"filling the last liberty of an own string",
         {".XO......",
          "OO......."},
         1, 1, 1, 0, 1, 0},
        {"joining an own string of three liberties",
         {".X.......",
          "O........"},
         1, 1, 1, 1, 0, 0},
        {"joining an own string of two liberties",
         {".X.......",
          "OO......."},
         1, 1, 1, 1, 1, 0},
        {"two empty neighbours, otherwise surrounded",
         {".........",
          ".........",
          ".........",
          "....O....",
          "...O....."},
         5, 5, 1, 1, 0, 0},
        {"one empty neighbour and nothing to lean on",
         {".........",
          ".........",
          ".........",
          "....O....",
          "...O.O..."},
         5, 5, 1, 1, 1, 0},
        {"inside a white eye",
         {".........",
          ".........",
          ".........",
          "....O....",
          "...O.O...",
          "....O...."},
         5, 5, 1, 0, 1, 1},
        {"white fills its own eye",
         {".........",
          ".........",
          ".........",
          "....O....",
          "...O.O...",
          "....O...."},
         5, 5, 2, 1, 0, 0},
        {"occupied",
         {"X........"},
         1, 1, 2, 0, 1, 0},
        // clang-format on
    };
    for (const Case& k : cases) {
        top9(k.rows);
        kou_F = 1;
        EXPECT_EQ(utu_kanou(k.x, k.y, k.c), k.legal) << k.why;
        EXPECT_EQ(kou_F, 0) << k.why;
        EXPECT_EQ(atari_ten(k.x, k.y, k.c), k.atari) << k.why << "\n" << board_diagram();
        EXPECT_EQ(jisatu_ten(k.x, k.y, k.c), k.jisatu) << k.why;
    }
    // Coordinates off the board are never legal.
    empty_board(9);
    for (int p : {0, 10}) {
        EXPECT_EQ(utu_kanou(p, 5, 1), 0);
        EXPECT_EQ(utu_kanou(5, p, 2), 0);
    }
}

TEST_F(Legality, NeighbourStringPredicates) {
    // Black (2,2)-(3,2) with six liberties above black (2,4) in atari; a
    // white eye at (7,7).
    // clang-format off
    set_position(0, R"(
        .........
        .XX......
        .........
        OXO......
        .O.......
        ......O..
        .....O.O.
        ......O..
        .........
    )");
    // clang-format on
    ASSERT_EQ(Grup[Ban[2][2].grupNo].G_aki, 6);
    ASSERT_EQ(Grup[Ban[2][4].grupNo].G_aki, 1);
    ASSERT_EQ(Grup[Ban[3][4].grupNo].G_aki, 3);
    // Of white (7,6)'s liberties only the eye is an atari point for black.
    EXPECT_EQ(aki_atari_kazu(Ban[7][6].grupNo), 1);
    // Four white strings around the eye; (2,3) touches two black strings,
    // (2,1) touches one of them on one side, (3,3) the same one.
    EXPECT_EQ(tonariG_kazu(7, 7, 2), 4);
    EXPECT_EQ(tonariG_kazu(7, 7, 1), 0);
    EXPECT_EQ(tonariG_kazu(2, 3, 1), 2);
    EXPECT_EQ(tonariG_kazu(3, 3, 1), 1);
    // A liberty touching the same string on two sides counts it once.
    // clang-format off
    set_position(0, R"(
        .........
        .XX......
        .X.......
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    ASSERT_EQ(Ban[2][2].grupNo, Ban[2][3].grupNo);
    EXPECT_EQ(tonariG_kazu(3, 3, 1), 1);
    // clang-format off
    set_position(0, R"(
        .........
        .XX......
        .........
        OXO......
        .O.......
        ......O..
        .....O.O.
        ......O..
        .........
    )");
    // clang-format on
    EXPECT_EQ(tonari_aki_ika(2, 3, 1, 1), 1);
    EXPECT_EQ(tonari_aki_ika(3, 3, 5, 1), 0);
    EXPECT_EQ(tonari_aki_ika(3, 3, 6, 1), 1);
    EXPECT_EQ(tonari_aki_ijou(3, 3, 6, 1), 1);
    EXPECT_EQ(tonari_aki_ijou(3, 3, 7, 1), 0);
    EXPECT_EQ(tonari_aki_ijou(3, 3, 3, 2), 1);
    EXPECT_EQ(tonari_aki_ijou(3, 3, 4, 2), 0);
    // (3,3)'s empty neighbour (2,3) touches black (2,4) in atari.
    EXPECT_EQ(atari_tonari(3, 3, 1), 1);
    EXPECT_EQ(atari_tonari(3, 3, 2), 0);
    EXPECT_EQ(atari_tonari(8, 8, 1), 0);
    // tonari_tuyoi: every bound is a lower bound.
    EXPECT_EQ(tonari_tuyoi(3, 3, 1, 6, 0, 0, 2), 1);
    EXPECT_EQ(tonari_tuyoi(3, 3, 1, 7, 0, 0, 2), 0);
    EXPECT_EQ(tonari_tuyoi(3, 3, 1, 6, 0, 0, 3), 0);
    EXPECT_EQ(tonari_tuyoi(3, 3, 2, 3, 0, 0, 1), 1);
    EXPECT_EQ(tonari_tuyoi(3, 3, 2, 4, 0, 0, 1), 0);
}

TEST_F(Legality, LineAndCornerGeometryOnEveryBoardSize) {
    for (int n : {9, 13, 19}) {
        empty_board(n);
        int edge = 0, inner = 0, corners = 0, third = 0, middle = 0, centre = 0;
        for (int x = 0; x <= n + 1; x++)
            for (int y = 0; y <= n + 1; y++) {
                const bool board = x >= 1 && x <= n && y >= 1 && y <= n;
                EXPECT_EQ(ban_naka(x, y, 1), board ? 1 : 0) << n << ": " << x << "," << y;
                if (!board) {
                    EXPECT_EQ(sumi_check(x, y), 0) << n << ": " << x << "," << y;
                    continue;
                }
                const bool onEdge = x == 1 || y == 1 || x == n || y == n;
                EXPECT_EQ(sen_ue(x, y, 1), onEdge ? 1 : 0) << n << ": " << x << "," << y;
                EXPECT_EQ(ban_naka(x, y, 2), onEdge ? 0 : 1) << n << ": " << x << "," << y;
                edge += sen_ue(x, y, 1);
                inner += ban_naka(x, y, 3);
                corners += sumi_check(x, y);
                third += sen_ue(x, y, 3) && ban_naka(x, y, 3);
                middle += sen_ue(x, y, (n + 1) / 2);
                centre += ban_naka(x, y, (n + 1) / 2);
            }
        EXPECT_EQ(edge, 4 * (n - 1));
        EXPECT_EQ(inner, (n - 4) * (n - 4));
        EXPECT_EQ(corners, 4);
        // The third line, counted from whichever edge, is a square ring.
        EXPECT_EQ(third, 4 * (n - 5));
        // The middle line counted from either side is one row and one column.
        EXPECT_EQ(middle, 2 * n - 1);
        // The widest margin leaves the centre point alone.
        EXPECT_EQ(centre, 1);
        EXPECT_EQ(sumi_check(1, n), 1);
        EXPECT_EQ(sumi_check(n, 1), 1);
        // Two lines at once, one through x and one through y.
        EXPECT_EQ(sen_ue(3, n - 3, 3), 1);
        EXPECT_EQ(sen_ue(3, n - 3, 4), 1);
        EXPECT_EQ(sen_ue(n - 2, 5, 3), 1);
        EXPECT_EQ(sen_ue(n - 2, 5, 5), 1);
        EXPECT_EQ(sen_ue(n - 2, 5, 4), 0);
        // On the ring: the formula, x or y on line 1 of the far side.
        EXPECT_EQ(sen_ue(0, 1, 1), 1);
        EXPECT_EQ(sen_ue(0, 5, 1), 0);
        EXPECT_EQ(sen_ue(n + 1, 5, 0), 1);
    }
    // On a 9-line board the fifth line is the middle row and column.
    empty_board(9);
    EXPECT_EQ(sen_ue(5, 1, 5), 1);
    EXPECT_EQ(sen_ue(1, 5, 5), 1);
    EXPECT_EQ(sen_ue(4, 6, 5), 0);
}

TEST_F(Legality, KikenTenRefusesIllegalPoints) {
    // clang-format off
    set_position(0, R"(
        .O.......
        O........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    teX = 5, teY = 5;
    EXPECT_EQ(kiken_ten(1, 1, 1), 1); // suicide
    EXPECT_EQ(kiken_ten(2, 1, 1), 1); // occupied
    EXPECT_EQ(kiken_ten(5, 5, 1), 0); // open point, no ladder
}

} // namespace
