// The connection and cutting rules on diagram positions, black to move.
#include "engine/connection.h"
#include "analysis/mure.h"
#include "engine/sakiyomi.h"
#include "support/rule_fixture.h"

namespace {

using Connection = RuleTest;

// A black stone (4,3) cut off from the live wall by white (5,3), black to
// connect at (4,4).  White (3,4) touches the cutting point.
// clang-format off
const char* const SOLID = R"(
......X..
......X..
...XO.X..
..O.XXX..
......X..
......X..
......X..
......X..
......X..
)";
// clang-format on

TEST_F(Connection, SolidConnectionRescuesAStoneJudgedDead) {
    pos(SOLID);
    ASSERT_GE(Ban[4][3].G_rio, 5);
    expectMove(run(pintugi), 4, 4);
    // The opponent stone beside the point rules out the hanging connection.
    EXPECT_EQ(kaketugi(4, 4), 0);
}

TEST_F(Connection, NoConnectionBetweenLivingStones) {
    // (4,3) joins the wall along the top: nothing to rescue.
    // clang-format off
    pos(R"(
...XXXX..
...X..X..
...XO.X..
..O.XXX..
......X..
......X..
......X..
......X..
......X..
)");
    // clang-format on
    ASSERT_LT(Ban[4][3].G_rio, 5);
    EXPECT_EQ(run(pintugi), 0);
}

TEST_F(Connection, AnOwnEyeIsNeverFilled) {
    // A dead black group inside white's area, its eye (4,4) beside white
    // (5,3).  With four black neighbours the point is given up before any
    // test move; so it is with three and no white one.  With white (4,5)
    // instead the rule goes on to try the connection (which stays dead).
    // clang-format off
    const char* const eye = R"(
..O......
..O.OO...
.O.XO.O..
.OX.X.O..
.O.X.O...
..OOO....
.........
.........
.........
)";
    const char* const open = R"(
..O......
..O.OO...
.O.XO.O..
.OX.X.O..
.O...O...
..OOO....
.........
.........
.........
)";
    const char* const touched = R"(
..O......
..O.OO...
.O.XO.O..
.OX.X.O..
.O.O.O...
..OOO....
.........
.........
.........
)";
    // clang-format on
    for (const char* rows : {eye, open}) {
        pos(rows);
        ASSERT_GE(Ban[4][3].G_rio, 5);
        teX = teY = 0;
        EXPECT_EQ(run([] { return pintugi_ten(4, 4); }), 0);
        EXPECT_EQ(teX, 0) << board_diagram();
    }
    pos(touched);
    EXPECT_EQ(run([] { return pintugi_ten(4, 4); }), 0);
    EXPECT_EQ(teX, 4);
    EXPECT_EQ(teY, 4);
    EXPECT_GE(yomi_rio, 5);
}

TEST_F(Connection, HangingConnectionWhenNoOpponentStoneTouchesThePoint) {
    // White (2,5) keeps (4,3) dead; with no white stone next to (4,4) black
    // hangs the connection at (4,5) instead of filling the point.
    // clang-format off
    pos(R"(
......X..
......X..
...XO.X..
....XXX..
.O....X..
......X..
......X..
......X..
......X..
)");
    // clang-format on
    ASSERT_GE(Ban[4][3].G_rio, 5);
    expectMove(run(pintugi), 4, 5);
    expectMove(kaketugi(4, 4), 4, 5);
}

TEST_F(Connection, HangingConnectionBesideAWeakStone) {
    // (4,3) has two liberties and white could atari from (3,3): black
    // connects from across the weak stone's side, at (3,4).  The point (3,3)
    // itself, with three black neighbours and no white one, is given up.
    // clang-format off
    pos(R"(
......X..
..XO..X..
.X.XO.X..
....XXX..
......X..
......X..
......X..
......X..
......X..
)");
    // clang-format on
    ASSERT_GE(Ban[4][3].G_rio, 5);
    EXPECT_EQ(pintugi_ten(3, 3), 0);
    expectMove(run(pintugi), 3, 4);
    expectMove(kaketugi(4, 4), 3, 4);
}

TEST_F(Connection, CuttingPointOnTheFirstLineIsNotExamined) {
    // Black (4,2) in atari, cut from the wall at (4,1): pintugi_ten would
    // connect there, but pintugi scans rows and columns 2 to banSize - 1.
    // clang-format off
    pos(R"(
....XXX..
..OXO.X..
...O..X..
......X..
......X..
......X..
......X..
......X..
......X..
)");
    // clang-format on
    ASSERT_GE(Ban[4][2].G_rio, 5);
    ASSERT_EQ(pintugi_ten(4, 1), 1);
    EXPECT_EQ(run(pintugi), 0);
}

// Black (4,5) cuts between white (4,4) and (5,5) at (5,4); (7,4) stands by.
// clang-format off
const char* const CUT = R"(
.........
.........
.........
...O..X..
...XO....
....X....
.........
.........
.........
)";
// clang-format on

TEST_F(Connection, Cut) {
    pos(CUT);
    expectMove(run(kiri), 5, 4);
    expectMove(kiri_ten(4, 5), 5, 4);
}

TEST_F(Connection, CutLeftWithOneLibertyIsNotPlayed) {
    // White (6,4) as well: the cutting stone would have one liberty.
    // clang-format off
    pos(R"(
.........
.........
.........
...O.OX..
...XO....
....X....
.........
.........
.........
)");
    // clang-format on
    EXPECT_EQ(run(kiri), 0);
    // The test move itself was legal.
    EXPECT_EQ(tameshi_te(5, 4, 1), 1);
    EXPECT_EQ(yomi_aki, 1);
}

TEST_F(Connection, NoCutFromAStoneInAtari) {
    // White (3,5) leaves the cutting-side stone one liberty.
    // clang-format off
    pos(R"(
.........
.........
.........
...O..X..
..OXO....
....X....
.........
.........
.........
)");
    // clang-format on
    EXPECT_EQ(run([] { return kiri_ten(4, 5); }), 0);
}

TEST_F(Connection, CutJudgedByTheCutStonesTerritoryBeforeTheTestMove) {
    // Black (5,3) cuts white (4,3) from (5,4) and joins (5,2); the cutting
    // string stays dead with little territory and few liberties, but its
    // cluster's territory exceeds that of white (4,3)'s cluster as it stands
    // on the board.  (While the cut stands, the white cluster counts as much
    // territory, and the cut would be refused.)
    // clang-format off
    pos(R"(
.........
....XO..O
...O.O...
...XOO...
.....O...
..X......
.........
.........
.........
)");
    // clang-format on
    expectMove(run([] { return kiri_ten(4, 4); }), 5, 3);
    EXPECT_GE(yomi_rio, 5);
    EXPECT_LT(yomi_zikazu, 3);
    EXPECT_LT(yomi_Maki, 4);
    const MureRec& b = Mure[Grup[Ban[4][3].grupNo].G_mureNo];
    EXPECT_LT(b.M_zikazu, yomi_Mzikazu);
}

TEST_F(Connection, CutsScanRowsFromTheTop) {
    // Two cuts: from (7,4) at (8,3) and from (3,7) at (4,6).  Rows come
    // first, so the one further right but higher up wins.
    // clang-format off
    pos(R"(
.........
.........
......O.X
......XO.
......X..
..O.X....
..XO.....
..X......
.........
)");
    // clang-format on
    expectMove(run(kiri), 8, 3);
    ASSERT_EQ(kiri_ten(3, 7), 1);
    EXPECT_EQ(teX, 4);
    EXPECT_EQ(teY, 6);
}

TEST_F(Connection, GapConnectionLooksOnlyToOneSide) {
    // The gap (4,5) between black (3,5) and (5,5).  Seen from the left stone
    // the threatening stone must stand above the gap, seen from the right
    // one below it.
    // clang-format off
    pos(R"(
.........
.........
.........
...O.....
..X.X....
.........
.........
.........
.........
)");
    // clang-format on
    const int left = Ban[3][5].grupNo, right = Ban[5][5].grupNo;
    expectMove(run([=] { return tunagi_g(left); }), 4, 5);
    EXPECT_EQ(run([=] { return tunagi_g(right); }), 0);
    expectMove(run(tunagi), 4, 5);
    // clang-format off
    pos(R"(
.........
.........
.........
.........
..X.X....
...O.....
.........
.........
.........
)");
    // clang-format on
    EXPECT_EQ(run([] { return tunagi_g(Ban[3][5].grupNo); }), 0);
    expectMove(run([] { return tunagi_g(Ban[5][5].grupNo); }), 4, 5);
}

} // namespace
