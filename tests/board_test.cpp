// Board tables and move execution.
#include "board/ban.h"
#include "board/ban_check.h"
#include "play/move.h"
#include "game/game.h"
#include "support/diagram.h"
#include "support/session.h"
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

void expectConsistent() {
    char why[200];
    ASSERT_TRUE(ban_check(why, sizeof why)) << why << "\n" << board_diagram();
}

struct Pt {
    int x, y;
    bool operator==(const Pt& o) const { return x == o.x && y == o.y; }
};

std::vector<Pt> liberties(int x, int y) {
    const GrupRec& r = Grup[Ban[x][y].grupNo];
    std::vector<Pt> v;
    for (int i = 1; i <= r.G_aki; i++) v.push_back({r.G_akiX[i], r.G_akiY[i]});
    return v;
}

class Board : public ::testing::Test {
  protected:
    void SetUp() override { reset_session(); }
};

TEST_F(Board, EmptyBoardIsOneRegion) {
    for (int size : {9, 13, 19}) {
        empty_board(size);
        expectConsistent();
        EXPECT_EQ(grupMax, 2);
        EXPECT_EQ(Grup[1].G_iro, 0);
        EXPECT_EQ(Grup[1].G_kazu, size * size);
        EXPECT_EQ(Ban[1][1].aki, 2);
        EXPECT_EQ(Ban[size][size].aki, 2);
        EXPECT_EQ(Ban[1][5].aki, 3);
        EXPECT_EQ(Ban[5][size].aki, 3);
        EXPECT_EQ(Ban[5][5].aki, 4);
        // The ring and everything beyond it hold the border colour.
        EXPECT_EQ(Ban[0][3].iro, 3);
        EXPECT_EQ(Ban[size + 1][3].iro, 3);
        EXPECT_EQ(Ban[21][21].iro, 3);
        EXPECT_EQ(Ban[21][21].grupNo, 0);
    }
}

TEST_F(Board, MergeLeavesAGapThatGrupMaxStillCounts) {
    // clang-format off
    set_position(0, R"(
        X.X......
        XXX......
        .........
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    expectConsistent();
    // (1,1) got 1, but the string is joined at (3,2) and takes the number of
    // (3,1); the empty area below starts as 5 and is merged into 4.
    EXPECT_EQ(Ban[1][1].grupNo, 3);
    EXPECT_EQ(Ban[2][1].grupNo, 2);
    EXPECT_EQ(Ban[9][9].grupNo, 4);
    EXPECT_EQ(grupMax, 6);
    EXPECT_EQ(grupValid[1], 0);
    EXPECT_EQ(grupValid[5], 0);
    EXPECT_EQ(grupValid[2], 1);
    EXPECT_EQ(grupValid[3], 1);
    EXPECT_EQ(grupValid[4], 1);
    EXPECT_EQ(Grup[3].G_kazu, 5);
    // The stones are listed in scan order.
    EXPECT_EQ(Grup[3].G_isiX[1], 1);
    EXPECT_EQ(Grup[3].G_isiX[2], 3);
    EXPECT_EQ(Grup[3].G_isiY[3], 2);
    // Adjacent empty regions in the order the scan met them.
    EXPECT_EQ(Grup[3].G_akiGkazu, 2);
    EXPECT_EQ(Grup[3].G_akiGNo[1], 2);
    EXPECT_EQ(Grup[3].G_akiGNo[2], 4);
}

TEST_F(Board, LibertyTouchingFromThreeSidesIsListedOnceInScanOrder) {
    // clang-format off
    set_position(0, R"(
        .........
        .XXX.....
        .X.X.....
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    expectConsistent();
    const std::vector<Pt> want = {{2, 1}, {3, 1}, {4, 1}, {1, 2}, {5, 2},
                                  {1, 3}, {3, 3}, {5, 3}, {2, 4}, {4, 4}};
    EXPECT_EQ(liberties(2, 2), want);
    EXPECT_EQ(Grup[Ban[2][2].grupNo].G_aki, 10);
    // aki counts empty board neighbours whether or not the point is occupied.
    EXPECT_EQ(Ban[3][3].aki, 1);
    EXPECT_EQ(Ban[2][2].aki, 2);
}

TEST_F(Board, OneStoneCapturesTwoStringsInDirectionOrder) {
    // clang-format off
    set_position(0, R"(
        ..XX.....
        ..OOX....
        XOXX.....
        .X.......
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    te_utu(2, 2, 1);
    expectConsistent();
    const KifuRec& r = kifu[1];
    EXPECT_EQ(kifuPtr, &kifu[1]);
    EXPECT_EQ(r.x, 2);
    EXPECT_EQ(r.y, 2);
    EXPECT_EQ(r.iro, 1);
    ASSERT_EQ(r.toriKazu, 3);
    // The string on the right is found first, then the one below.
    EXPECT_EQ((Pt{r.toriX[1], r.toriY[1]}), (Pt{3, 2}));
    EXPECT_EQ((Pt{r.toriX[2], r.toriY[2]}), (Pt{4, 2}));
    EXPECT_EQ((Pt{r.toriX[3], r.toriY[3]}), (Pt{2, 3}));
    EXPECT_EQ(r.toriX[4], 0);
    EXPECT_EQ(agehama[1], 3);
    EXPECT_EQ(agehama[2], 0);
    EXPECT_EQ(Ban[3][2].iro, 0);
    EXPECT_EQ(Ban[2][3].iro, 0);
    EXPECT_EQ(Ban[3][2].aki, 1);
    EXPECT_EQ(Ban[4][2].aki, 1);
    EXPECT_EQ(Ban[2][3].aki, 0);
}

TEST_F(Board, StringTouchingTheStoneOnTwoSidesIsRemovedOnce) {
    // White's ring touches (3,3) from above, the left and below.
    // clang-format off
    set_position(0, R"(
        ..XX.....
        .XOOX....
        XO.OX....
        XOOOX....
        .XXX.....
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    ASSERT_EQ(Grup[Ban[2][3].grupNo].G_aki, 1);
    te_utu(3, 3, 1);
    expectConsistent();
    EXPECT_EQ(kifu[1].toriKazu, 7);
    EXPECT_EQ(agehama[1], 7);
}

TEST_F(Board, PassIsRecordedAndLeavesTheBoard) {
    // clang-format off
    set_position(0, R"(
        .........
        ....X....
        .........
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    Snapshot before;
    before.take();
    gameMode = 1;
    teban = 1;
    te_utu(0, 0, 1);
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(kifuLen, 1);
    EXPECT_EQ(kifu[1].x, 0);
    EXPECT_EQ(kifu[1].y, 0);
    EXPECT_EQ(kifu[1].iro, 1);
    EXPECT_EQ(kifu[1].toriKazu, 0);
    EXPECT_EQ(teban, 2);
    // Nothing else changed: same board, regions and prisoners.
    tesuu = 0, kifuLen = 0, kifuPtr = kifu, teban = before.savedTeban();
    Snapshot after;
    after.take();
    EXPECT_EQ(after.diff(before), "");
}

TEST_F(Board, TebanFlipsOnlyInPlayModes) {
    const struct {
        int mode;
        bool flips;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, true}, {10, false}, {50, false}};
    for (const auto& c : cases) {
        empty_board(9);
        gameMode = c.mode;
        teban = 1;
        te_utu(5, 5, 1);
        EXPECT_EQ(teban, c.flips ? 2 : 1) << "mode " << c.mode;
        te_utu(0, 0, teban);
        EXPECT_EQ(teban, c.flips ? 1 : 1) << "mode " << c.mode << " after a pass";
    }
}

TEST_F(Board, LiftingAndReplayingACaptureRestoresEverything) {
    // clang-format off
    set_position(0, R"(
        ..XX.....
        ..OOX....
        XOXX.....
        .X.......
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    te_utu(6, 6, 2); // some history before the capture
    Snapshot before, played, lifted, replayed;
    before.take();
    te_utu(2, 2, 1);
    played.take();

    te_modosu(kifuPtr, 0, 1);
    kifuPtr--;
    tesuu--;
    expectConsistent();
    const int len = kifuLen;
    kifuLen = tesuu; // the record still holds the lifted move past tesuu
    lifted.take();
    EXPECT_EQ(lifted.diff(before), "");
    kifuLen = len;

    kifuPtr++;
    tesuu++;
    te_susumu(kifuPtr, 0, 1);
    expectConsistent();
    replayed.take();
    EXPECT_EQ(replayed.diff(played), "");
}

// The analysis after a move reads the ko that move made from its record
// slot, so playing a ko capture and replaying it must analyse alike, and a
// slot left over from a line that was taken back must not show through.
TEST_F(Board, KoCaptureIsAnalysedAlikeWhenPlayedReplayedOrPlayedAgain) {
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
    Snapshot played, replayed, again;
    te_utu(3, 2, 1); // takes the white stone at (2, 2): a ko
    ASSERT_EQ(kifuPtr->toriKazu, 1);
    played.take();

    te_modosu(kifuPtr, 0, 1);
    kifuPtr--;
    tesuu--;
    kifuPtr++;
    tesuu++;
    te_susumu(kifuPtr, 0, 1);
    replayed.take();
    EXPECT_EQ(replayed.diff(played), "");

    // Taken back, then another move in the same slot, taken back again: the
    // slot holds that move when the capture is played once more.
    te_modosu(kifuPtr, 0, 1);
    kifuPtr--;
    tesuu--;
    te_utu(6, 6, 1);
    te_modosu(kifuPtr, 0, 1);
    kifuPtr--;
    tesuu--;
    te_utu(3, 2, 1);
    again.take();
    EXPECT_EQ(again.diff(played), "");
}

TEST_F(Board, TestMoveRecordsCapturesOnTheLookAheadStack) {
    // clang-format off
    set_position(0, R"(
        ..XX.....
        ..OOX....
        XOXX.....
        .X.......
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    Snapshot before, after;
    before.take();
    // A test move plays the steps of te_utu on the look-ahead stack.
    const int n = test_move(2, 2, 1);
    expectConsistent();
    EXPECT_EQ(n, 3);
    EXPECT_EQ(sakiyomiKifu[1].toriX[1], 3);
    EXPECT_EQ(kifu[0].toriKazu, 0);
    EXPECT_EQ(tesuu, 0);
    test_move_back();
    after.take();
    EXPECT_EQ(after.diff(before), "");
}

// A move is playable when it is not suicide (enough for the stress test).
bool playable(int x, int y, int c) {
    if (Ban[x][y].iro != 0) return false;
    if (Ban[x][y].aki > 0) return true;
    for (int d = 0; d < 4; d++) {
        const BanRec& n = Ban[x + dirX[d]][y + dirY[d]];
        if (n.iro == 3 - c && Grup[n.grupNo].G_aki == 1) return true;
        if (n.iro == c && Grup[n.grupNo].G_aki >= 2) return true;
    }
    return false;
}

TEST_F(Board, SeededStressOfMovesAndTakeBacks) {
    std::mt19937 rng(20261218);
    for (int size : {9, 13, 19}) {
        empty_board(size);
        kifuLen = 0;
        Snapshot start;
        start.take();
        gameMode = 1;
        teban = 1;
        int captured = 0;
        for (int step = 0; step < 3000; step++) {
            if (tesuu > 0 && rng() % 5 == 0) {
                if (kifuPtr->x != 0) te_modosu(kifuPtr, 0, 1);
                kifuPtr--;
                tesuu--;
                kifuLen = tesuu;
                teban = 3 - teban;
            } else if (tesuu >= 400 || rng() % 40 == 0) {
                te_utu(0, 0, teban);
            } else {
                int x = 0, y = 0;
                for (int tries = 0; tries < 50; tries++) {
                    const int cx = 1 + static_cast<int>(rng() % size);
                    const int cy = 1 + static_cast<int>(rng() % size);
                    if (playable(cx, cy, teban)) {
                        x = cx, y = cy;
                        break;
                    }
                }
                te_utu(x, y, teban);
                captured += kifuPtr->toriKazu;
            }
            char why[200];
            ASSERT_TRUE(ban_check(why, sizeof why))
                << "size " << size << " step " << step << ": " << why << "\n"
                << board_diagram();
        }
        EXPECT_GT(captured, 0);
        // Stepping back to the start gives the empty board, stepping forward
        // again gives the final position.
        Snapshot end;
        end.take();
        const int moves = tesuu;
        while (tesuu > 0) {
            te_modosu(kifuPtr, 0, 1);
            kifuPtr--;
            tesuu--;
        }
        const int len = kifuLen;
        kifuLen = 0;
        const int t = teban;
        teban = start.savedTeban();
        Snapshot back;
        back.take();
        EXPECT_EQ(back.diff(start), "") << "size " << size;
        kifuLen = len;
        teban = t;
        while (tesuu < moves) {
            tesuu++;
            kifuPtr++;
            te_susumu(kifuPtr, 0, 1);
        }
        Snapshot forward;
        forward.take();
        EXPECT_EQ(forward.diff(end), "") << "size " << size;
    }
}

} // namespace
