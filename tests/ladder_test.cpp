// The ladder reader on shapes from real games.
#include "board/ban.h"
#include "board/legality.h"
#include "tactics/ladder.h"
#include "game/game.h"
#include "support/diagram.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// White would play (4,4) under black (4,3) with black (3,4)-(3,5) beside it.
// Black's atari at (5,4) drives white to (4,5), against black (3,5).
void workingLadder() {
    top9({".........", ".........", "...X.....", "..X......", "..X......"});
}

// A white stone on the second line under black (4,2) and (5,3): black ataris
// from (6,2), white goes down to the edge at (5,1) and is chased along it.
void edgeLadder() {
    top9({".........", "...X.....", "....X...."});
}

// Far from every point the tests ask about, and never marked.
constexpr int FAR_X = 9, FAR_Y = 9;

// With the move under consideration touching the point the cache is never
// used: a fresh search, whatever the analysis asked before.
int searched(int x, int y, int c) {
    return sityou_yomi(static_cast<i8>(x + 1), static_cast<i8>(y + 1), static_cast<i8>(x),
                       static_cast<i8>(y), static_cast<i8>(c));
}

class Ladder : public ::testing::Test {
  protected:
    void SetUp() override {
        gameMode = 0;
        sakiyomi_F = 0;
        kifuLen = 0;
    }
};

TEST_F(Ladder, WorkingLadderIsCaught) {
    workingLadder();
    EXPECT_EQ(searched(4, 4, 2), 1) << board_diagram();
    // The reader's start stone, black's atari and white's extension.
    EXPECT_EQ(sityou_kazu, 3);
    EXPECT_EQ(Ban[4][4].sityou_kekka, 1);
    EXPECT_EQ(Ban[5][4].sityou_F, 1);
    EXPECT_EQ(Ban[4][5].sityou_F, 1);
    EXPECT_EQ(Ban[4][4].sityou_F, 0);
    // kiken_ten asks the same question after the legality test.
    teX = FAR_X, teY = FAR_Y;
    EXPECT_EQ(kiken_ten(4, 4, 2), 1);
}

TEST_F(Ladder, ExtensionTouchingAnOwnStoneEscapes) {
    // The same ladder with a white stone at (4,6), next to the point where
    // white runs: the ladder is broken, and the atari from the other side
    // lets white out into the open at (5,4).
    top9({".........", ".........", "...X.....", "..X......", "..X......", "...O....."});
    EXPECT_EQ(searched(4, 4, 2), 0) << board_diagram();
    EXPECT_EQ(sityou_kazu, 5);
    EXPECT_EQ(Ban[4][4].sityou_kekka, 3);
    teX = FAR_X, teY = FAR_Y;
    EXPECT_EQ(kiken_ten(4, 4, 2), 0);
}

TEST_F(Ladder, AttackerRefusesASelfAtariPoint) {
    // With white (6,4) only, black's atari at (5,4) is sound and the ladder
    // works; white (5,3) as well leaves black's stone there one liberty, so
    // black must atari from below and white connects out.
    top9({".........", ".........", "...X.....", "..X..O...", "..X......"});
    EXPECT_EQ(searched(4, 4, 2), 1) << board_diagram();
    top9({".........", ".........", "...XO....", "..X..O...", "..X......"});
    EXPECT_EQ(searched(4, 4, 2), 0) << board_diagram();
    // The refused atari, then the atari from below and white's extension.
    EXPECT_EQ(sityou_kazu, 4);
}

TEST_F(Ladder, LadderRunningToTheEdge) {
    edgeLadder();
    EXPECT_EQ(searched(5, 2, 2), 1) << board_diagram();
    // (6,2) atari, (5,1) extension along the edge, (6,1) refused (next to
    // black's own fresh stone), (4,1) atari, (6,1) extension touching (6,2).
    EXPECT_EQ(sityou_kazu, 6);
    // The first line next to every stone of the search is marked.
    for (int x = 3; x <= 7; x++) EXPECT_EQ(Ban[x][1].sityou_F, 1) << x;
    EXPECT_EQ(Ban[8][1].sityou_F, 0);
    EXPECT_EQ(Ban[6][2].sityou_F, 1);
    EXPECT_EQ(Ban[4][2].sityou_F, 0);
    EXPECT_EQ(Ban[5][2].sityou_F, 0);
}

TEST_F(Ladder, OwnStoneOnTheEdgeBreaksTheEdgeLadder) {
    // White (7,1) waits where white's extension along the edge arrives.
    top9({"......O..", "...X.....", "....X...."});
    EXPECT_EQ(searched(5, 2, 2), 0) << board_diagram();
    // Black's atari from (5,1) instead lets white out at (6,2).
    EXPECT_EQ(Ban[5][2].sityou_kekka, 3);
}

TEST_F(Ladder, FarBorderHoldsTheBorderColourAfterALargerBoard) {
    // A search on 19 lines leaves its copy behind, empty, in cells beyond a
    // 9-line board; the bottom edge of the 9-line board must still stop the
    // ladder there.
    empty_board(19);
    sityou_yomi(0, 0, 5, 5, 2);
    ASSERT_EQ(sityou_iro_at(5, 10), 0);
    // The mirror of the edge ladder on the bottom edge.
    top9({".........", ".........", ".........", ".........", ".........", ".........", "....X....",
          "...X.....", "........."});
    EXPECT_EQ(Ban[5][10].iro, 3);
    EXPECT_EQ(searched(5, 8, 2), 1) << board_diagram();
    EXPECT_EQ(sityou_kazu, 6);
}

TEST_F(Ladder, MarksBeyondASmallerBoardStayUntilTheBoardGrowsAgain) {
    // The working ladder moved by (10, 10) on 19 lines marks (15,14) and
    // (14,15).
    std::string rows;
    for (int y = 1; y <= 19; y++) {
        std::string r(19, '.');
        if (y == 13) r[13] = 'X';
        if (y == 14 || y == 15) r[12] = 'X';
        rows += r + "\n";
    }
    set_position(19, rows);
    ASSERT_EQ(searched(14, 14, 2), 1) << board_diagram();
    ASSERT_EQ(Ban[15][14].sityou_F, 1);
    // A search on 9 lines clears the marks of its own board only.
    workingLadder();
    ASSERT_EQ(searched(4, 4, 2), 1);
    EXPECT_EQ(Ban[15][14].sityou_F, 1);
    EXPECT_EQ(Ban[14][15].sityou_F, 1);
    EXPECT_EQ(Ban[14][14].sityou_kekka, 1);
    // Back on 19 lines the reset clears them, and a later search leaves
    // nothing of them behind.
    set_position(19, rows);
    EXPECT_EQ(Ban[15][14].sityou_F, 0);
    EXPECT_EQ(searched(4, 4, 2), 0);
    EXPECT_EQ(Ban[14][14].sityou_kekka, 0);
}

TEST_F(Ladder, ShapesThatAreNoLadder) {
    struct Case {
        const char* why;
        std::initializer_list<const char*> rows;
    } cases[] = {
        {"three empty neighbours",
         {".........", ".........", "...X.....", ".........", ".........", "........."}},
        {"an own stone next to it",
         {".........", ".........", "...X.....", "..O......", ".........", "........."}},
        {"three opponent neighbours",
         {".........", ".........", "...X.....", "..X.X....", ".........", "........."}},
        {"a weak opponent neighbour",
         {".........", "...O.....", "..OXO....", "..X......", ".........", "........."}},
    };
    for (const Case& k : cases) {
        // A fresh search clears the answer cached for the working ladder.
        workingLadder();
        ASSERT_EQ(searched(4, 4, 2), 1);
        top9(k.rows);
        EXPECT_EQ(sityou_yomi(5, 5, 4, 4, 2), 0) << k.why << "\n" << board_diagram();
        EXPECT_EQ(sityou_kazu, 0) << k.why;
        EXPECT_EQ(Ban[4][4].sityou_kekka, 0) << k.why;
    }
}

TEST_F(Ladder, CacheIsReusedOnlyAwayFromTheLadder) {
    edgeLadder();
    ASSERT_EQ(searched(5, 2, 2), 1);
    ASSERT_EQ(sityou_kazu, 6);
    struct Case {
        int tx, ty;
        bool cached;
        const char* why;
    } cases[] = {
        {FAR_X, FAR_Y, true, "far and unmarked"},
        {5, 2, true, "the searched point itself"},
        {8, 1, true, "beside a mark, unmarked"},
        {0, 0, true, "no move yet"},
        {7, 1, false, "marked first-line point"},
        {3, 1, false, "marked first-line point on the other side"},
        {6, 3, false, "diagonal neighbour"},
        {4, 1, false, "diagonal neighbour, marked"},
        {5, 3, false, "orthogonal neighbour"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(sityou_yomi(static_cast<i8>(k.tx), static_cast<i8>(k.ty), 5, 2, 2), 1) << k.why;
        EXPECT_EQ(sityou_kazu, k.cached ? 0 : 6) << k.why;
    }
    // "Not caught" is cached as well.
    top9({"......O..", "...X.....", "....X...."});
    ASSERT_EQ(searched(5, 2, 2), 0);
    ASSERT_GT(sityou_kazu, 0);
    EXPECT_EQ(sityou_yomi(FAR_X, FAR_Y, 5, 2, 2), 0);
    EXPECT_EQ(sityou_kazu, 0);
}

TEST_F(Ladder, CacheHoldsTheLastSearchedPointOnly) {
    // The working ladder at (4,4) and the edge ladder on the bottom edge at
    // (5,8), far enough apart not to meet.
    top9({".........", ".........", "...X.....", "..X......", "..X......", ".........", "....X....",
          "...X.....", "........."});
    ASSERT_EQ(searched(4, 4, 2), 1);
    ASSERT_EQ(sityou_kazu, 3);
    ASSERT_EQ(searched(5, 8, 2), 1);
    ASSERT_EQ(sityou_kazu, 6);
    EXPECT_EQ(Ban[4][4].sityou_kekka, 0);
    EXPECT_EQ(sityou_yomi(FAR_X, 1, 5, 8, 2), 1);
    EXPECT_EQ(sityou_kazu, 0);
    EXPECT_EQ(sityou_yomi(FAR_X, 1, 4, 4, 2), 1);
    EXPECT_EQ(sityou_kazu, 3);
}

TEST_F(Ladder, ReaderNeverTouchesTheBoard) {
    edgeLadder();
    std::vector<int> before;
    auto take = [] {
        std::vector<int> v;
        for (int x = 0; x < BAN_DIM; x++)
            for (int y = 0; y < BAN_DIM; y++) {
                const BanRec& b = Ban[x][y];
                v.insert(v.end(),
                         {b.iro, b.iro_banmen, b.grupNo, b.aki, b.yosumi_iroC4, b.mawari_iroC8});
            }
        for (int g = 1; g < grupMax; g++) v.insert(v.end(), {Grup[g].G_aki, Grup[g].G_kazu});
        v.insert(v.end(), {tesuu, grupMax, kifuSlot(kifuPtr), kou_F});
        return v;
    };
    before = take();
    EXPECT_EQ(searched(5, 2, 2), 1);
    EXPECT_EQ(take(), before);
}

// No new stone of sityou_yomi's starting shape runs more than a few steps:
// the first line is the only place where an extension keeps exactly two
// empty neighbours.  The reader's steps are asked here from a white stone
// already on the first line (fx, fy), black attacking: first at its liberty
// in direction order, then at the other, on a fresh copy of the board.
// nodes: the counter, started at 1 as the reader starts it.
int chase(int fx, int fy, i32& nodes) {
    searched(FAR_X, FAR_Y, 2);
    i8 lx[3] = {0, 0, 0}, ly[3] = {0, 0, 0};
    for (int d = 0, k = 0; d < 4; d++)
        if (Ban[fx + dirX[d]][fy + dirY[d]].iro == 0) {
            ++k;
            lx[k] = static_cast<i8>(fx + dirX[d]);
            ly[k] = static_cast<i8>(fy + dirY[d]);
        }
    for (i8 i = 1; i <= 2; i++)
        if (sityou_semeru(lx, ly, i, 1, static_cast<i8>(fx), static_cast<i8>(fy), nodes) == 1)
            return 1;
    return 0;
}

// Long chases along the first line under a black wall on the third, one
// shape each.  On the left and right edges black's first atari is from the
// second line and white crawls on; on the top and bottom edges it is the
// block in front.
TEST_F(Ladder, LongChasesAlongTheFirstLine) {
    struct Case {
        const char* why;
        int fx, fy;
        int caught;
        i32 nodes;
        const char* diagram;
    } cases[] = {
        // clang-format off
        {"a crawl down the first line under a wall, caught in the corner",
         1, 2, 1, 35,
         R"(
            XXX................
            O.X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
         )"},
        {"the same on the right edge",
         19, 2, 1, 35,
         R"(
            ................XXX
            ................X.O
            ................X..
            ................X..
            ................X..
            ................X..
            ................X..
            ................X..
            ................X..
            ................X..
            ................X..
            ................X..
            ................X..
            ................X..
            ................X..
            ................X..
            ................X..
            ................X..
            ................X..
         )"},
        {"a white stone waiting on the first line: black blocks in front of it",
         1, 2, 1, 26,
         R"(
            XXX................
            O.X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            O.X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
         )"},
        {"a black stone ahead on the first line",
         1, 2, 1, 25,
         R"(
            XXX................
            O.X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            X.X................
            ..X................
            ..X................
            ..X................
            ..X................
         )"},
        {"a gap in the wall: black blocks in front there",
         1, 2, 1, 24,
         R"(
            XXX................
            O.X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ...................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
         )"},
        {"a white stone beside the first extension: out at once",
         1, 2, 0, 4,
         R"(
            XXX................
            O.X................
            .OX................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
            ..X................
         )"},
        {"along the top edge black's first atari blocks in front",
         2, 1, 1, 3,
         R"(
            XO.................
            X..................
            XXXXXXXXXXXXXXXXXXX
            ...................
            ...................
            ...................
            ...................
            ...................
            ...................
            ...................
            ...................
            ...................
            ...................
            ...................
            ...................
            ...................
            ...................
            ...................
            ...................
         )"},
        // clang-format on
    };
    for (const Case& k : cases) {
        set_position(0, k.diagram);
        i32 nodes = 1;
        EXPECT_EQ(chase(k.fx, k.fy, nodes), k.caught) << k.why << "\n" << board_diagram();
        EXPECT_EQ(nodes, k.nodes) << k.why;
    }
    // The crawl of the first case takes 34 steps, the last of them an
    // extension: with 466 nodes spent before it the attacker's last atari is
    // node 499, with 467 it would be node 500, where every search stops.
    set_position(0, cases[0].diagram);
    i32 nodes = 466;
    EXPECT_EQ(chase(1, 2, nodes), 1);
    EXPECT_EQ(nodes, 500);
    nodes = 467;
    EXPECT_EQ(chase(1, 2, nodes), 0);
}

TEST_F(Ladder, NodeLimitEndsTheSearchUndecided) {
    workingLadder();
    ASSERT_EQ(searched(4, 4, 2), 1);
    // The copy still holds white's stone at (4,4); black's atari at (5,4)
    // is decided by white's extension, unless the limit is reached first.
    const i8 lx[3] = {0, 5, 4}, ly[3] = {0, 4, 5};
    i32 counter = SITYOU_GENDO - 2;
    EXPECT_EQ(sityou_semeru(lx, ly, 1, 1, 4, 4, counter), 1);
    EXPECT_EQ(counter, SITYOU_GENDO);
    counter = SITYOU_GENDO - 1;
    EXPECT_EQ(sityou_semeru(lx, ly, 1, 1, 4, 4, counter), 0);
    EXPECT_EQ(counter, SITYOU_GENDO);
    // The step left the copy as it found it.
    EXPECT_EQ(sityou_iro_at(5, 4), 0);
    EXPECT_EQ(sityou_iro_at(4, 5), 0);
}

} // namespace
