// Connection rules and the cluster build on small real shapes.
#include "analysis/bunseki.h"
#include "analysis/clusters.h"
#include "analysis/connections.h"
#include "analysis/eyes.h"
#include "analysis/mure.h"
#include "board/ban.h"
#include "play/move.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/session.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

int gno(int x, int y) {
    return Ban[x][y].grupNo;
}
int mure(int x, int y) {
    return Grup[gno(x, y)].G_mureNo;
}
bool inUse(int m) {
    return m >= 1 && m <= mureMax && mureValid[m] == 1;
}
// 25 lone stones four lines apart on 19 lines: no rule joins them, so they
// make 25 clusters of one string each.
std::string loneStones() {
    std::string rows;
    for (int y = 1; y <= 19; y++) {
        for (int x = 1; x <= 19; x++) rows += x % 4 == 1 && y % 4 == 1 ? 'X' : '.';
        rows += '\n';
    }
    return rows;
}

class Clusters : public ::testing::Test {
  protected:
    void SetUp() override {
        headless_reset();
        reset_session();
    }
};

TEST_F(Clusters, OnePointJumpOnThirdAndSecondLine) {
    struct Case {
        const char* name;
        const char* col1; // the first column, top to bottom, rows 4..8
        int x;            // column of the two stones
        bool joined;
    } cases[] = {
        {"third line", ".....", 3, true},
        {"second line, first line open", ".....", 2, true},
        {"second line, first line taken", "..O..", 2, false},
    };
    for (const Case& k : cases) {
        std::string rows;
        for (int y = 1; y <= 9; y++) {
            std::string r(9, '.');
            if (y >= 4 && y <= 8) r[0] = k.col1[y - 4];
            if (y == 5 || y == 7) r[k.x - 1] = 'X';
            rows += r + "\n";
        }
        set_position(9, rows);
        SCOPED_TRACE(std::string(k.name) + "\n" + board_diagram());
        EXPECT_EQ(Grup[gno(k.x, 5)].G_aki, 4);
        EXPECT_EQ(Grup[gno(k.x, 7)].G_aki, 4);
        EXPECT_EQ(mure(k.x, 5) == mure(k.x, 7), k.joined);
        EXPECT_TRUE(inUse(mure(k.x, 5)));
        EXPECT_TRUE(inUse(mure(k.x, 7)));
    }
}

TEST_F(Clusters, PartnerListsOfTheLastBuildAreNotRead) {
    // Lists left over name every string as everyone's partner; a build that
    // read them would take the link as made by the later string already.
    for (int h = 0; h < GRUP_MAX; h++) {
        renrakuGkazu[h] = GRUP_MAX - 1;
        for (int i = 1; i < GRUP_MAX; i++) renrakuGNo[h][i] = i;
    }
    // clang-format off
    set_position(0, R"(
        .........
        .........
        .........
        .........
        ..X......
        .........
        ..X......
        .........
        .........
    )");
    // clang-format on
    const int a = gno(3, 5), b = gno(3, 7);
    ASSERT_LT(a, b);
    bool named = false;
    for (int i = 1; i <= renrakuGkazu[a]; i++) named |= renrakuGNo[a][i] == b;
    EXPECT_TRUE(named); // the first string names the second itself
    EXPECT_EQ(mure(3, 5), mure(3, 7));
}

TEST_F(Clusters, DiagonalWithAFirstLineCuttingPoint) {
    // (2,5) and (1,6) share (1,5) on the first line and (2,6).
    for (const char* row6 : {"X........", "XO......."}) {
        // clang-format off
        set_position({
            ".........",
            ".........",
            ".........",
            ".........",
            ".X.......",
            row6,
            ".........",
            ".........",
            ".........",
        });
        // clang-format on
        SCOPED_TRACE(board_diagram());
        ASSERT_GE(Grup[gno(1, 6)].G_aki, 2);
        EXPECT_EQ(mure(2, 5), mure(1, 6));
        EXPECT_EQ(Mure[mure(2, 5)].M_Gkazu, 2);
    }
}

TEST_F(Clusters, StringMetTwiceAsDiagonalPartner) {
    // The black stone has two liberties, so no ladder is read at its diagonal
    // and the other cutting point is empty: one contact alone would not join.
    // Both cutting points are its liberties, so it meets the partner twice.
    // clang-format off
    set_position(0, R"(
        .........
        .........
        .........
        ....O....
        ...OX....
        .....X...
        .........
        .........
        .........
    )");
    // clang-format on
    SCOPED_TRACE(board_diagram());
    const int g = gno(5, 5), h = gno(6, 6);
    ASSERT_EQ(Grup[g].G_aki, 2);
    EXPECT_EQ(mure(5, 5), mure(6, 6));
    // Entered once, by the second meeting.
    int entries = 0;
    for (int i = 1; i <= renrakuGkazu[g]; i++) entries += renrakuGNo[g][i] == h;
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(Grup[g].G_renraku, renrakuGkazu[g]);
}

TEST_F(Clusters, AtariStringHasNoPartnersOfItsOwn) {
    // clang-format off
    set_position(0, R"(
        .........
        .........
        .........
        ....O....
        ...OXO...
        .........
        ....X....
        .........
        .........
    )");
    // clang-format on
    SCOPED_TRACE(board_diagram());
    const int g = gno(5, 5);
    ASSERT_EQ(Grup[g].G_aki, 1);
    EXPECT_EQ(Grup[g].G_renraku, 0);
    EXPECT_EQ(renrakuGkazu[g], 0);
    EXPECT_NE(mure(5, 5), mure(5, 7));
    EXPECT_EQ(Mure[mure(5, 5)].M_Gkazu, 1);
}

TEST_F(Clusters, TransitiveClusterAndMergedNumberLeftUnused) {
    // A and C are too far apart to be partners; B joins both.
    // clang-format off
    set_position(0, R"(
        .........
        .........
        .........
        .........
        .X.X.X...
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    EXPECT_EQ(mure(2, 5), mure(4, 5));
    EXPECT_EQ(mure(4, 5), mure(6, 5));
    EXPECT_EQ(Mure[mure(2, 5)].M_Gkazu, 3);
    EXPECT_EQ(Mure[mure(2, 5)].M_isikazu, 3);

    // X and Y are numbered before Z, which joins both: X's cluster moves
    // into Y's when Y names Z, and X's number stays unused.
    // clang-format off
    set_position(0, R"(
        .........
        .........
        .........
        .X...X...
        .........
        .XXXXX...
        .........
        .........
        .........
    )");
    // clang-format on
    SCOPED_TRACE(board_diagram());
    const int m = mure(2, 4);
    EXPECT_EQ(mure(6, 4), m);
    EXPECT_EQ(mure(3, 6), m);
    EXPECT_EQ(mureMax, 2);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(mureValid[1], 0);
    EXPECT_EQ(Mure[m].M_Gkazu, 3);
    EXPECT_EQ(Mure[m].M_isikazu, 7);
}

// Stones on an empty 19-line board: black at b, white at w.
void stones19(std::initializer_list<std::pair<int, int>> b,
              std::initializer_list<std::pair<int, int>> w) {
    empty_board(19);
    for (auto [x, y] : b) Ban[x][y].iro = Ban[x][y].iro_banmen = 1;
    for (auto [x, y] : w) Ban[x][y].iro = Ban[x][y].iro_banmen = 2;
    ban_zenkousin();
}

TEST_F(Clusters, KnightsMoveAndTwoPointJumpInTheOpen) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> b, w;
        bool joined;
    } cases[] = {
        {"knight's move", {{10, 10}, {12, 11}}, {}, true},
        {"knight's move, white under the diagonal", {{10, 10}, {12, 11}}, {{11, 12}}, false},
        {"two-point jump with territory between", {{10, 10}, {10, 13}}, {}, true},
        {"two-point jump, white touching the far stone", {{10, 10}, {10, 13}}, {{11, 13}}, false},
    };
    for (const Case& k : cases) {
        stones19(k.b, k.w);
        SCOPED_TRACE(std::string(k.name) + "\n" + board_diagram());
        const auto a = *k.b.begin(), b = *(k.b.begin() + 1);
        EXPECT_EQ(mure(a.first, a.second) == mure(b.first, b.second), k.joined);
    }
}

TEST_F(Clusters, LadderAtTheCuttingPointOfADiagonal) {
    // A white stone cut in at (11,10) would run up and to the right; the
    // staircase goes (12,9), (13,9), (13,8), (14,8), ...
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> b, w;
        int caught;
    } cases[] = {
        {"open board: runs off the edge", {{10, 10}, {11, 11}}, {}, 1},
        {"white stone beside the staircase", {{10, 10}, {11, 11}}, {{15, 8}}, 0},
        {"black stone beside the staircase", {{10, 10}, {11, 11}, {15, 8}}, {}, 1},
        {"a black string of two liberties next to the cut",
         {{10, 10}, {11, 11}},
         {{9, 10}, {10, 9}},
         0},
    };
    for (const Case& k : cases) {
        stones19(k.b, k.w);
        SCOPED_TRACE(std::string(k.name) + "\n" + board_diagram());
        EXPECT_EQ(sityou_check(11, 10, 1), k.caught);
    }
}

TEST_F(Clusters, OpponentStringThatCannotEscapeJoinsItsNeighbours) {
    // The white stone's last liberty is surrounded by black: white cannot
    // play there, so the three black strings touching it are one cluster.
    // clang-format off
    set_position(0, R"(
        .........
        .........
        .........
        ....X....
        ...XOX...
        ...X.X...
        ....X....
        .........
        .........
    )");
    // clang-format on
    SCOPED_TRACE(board_diagram());
    const int a = gno(5, 4);
    EXPECT_EQ(mure(5, 4), mure(4, 5));
    EXPECT_EQ(mure(5, 4), mure(6, 5));
    // Only this rule enters a string into its own list.
    bool self = false;
    for (int i = 1; i <= renrakuGkazu[a]; i++) self |= renrakuGNo[a][i] == a;
    EXPECT_TRUE(self);
}

TEST_F(Clusters, UnionsCountEachPointOnce) {
    // Two one-point jumps share liberties: the cluster lists them once, and
    // the eye regions that hold them.
    // clang-format off
    set_position(0, R"(
        .........
        .........
        .........
        .........
        ...X.X...
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    const MureRec& r = Mure[mure(4, 5)];
    EXPECT_EQ(r.M_Gkazu, 2);
    EXPECT_EQ(r.M_aki, 7); // (5,5) touches both
    for (int i = 1; i <= r.M_aki; i++)
        for (int j = 1; j < i; j++)
            EXPECT_FALSE(r.M_akiX[i] == r.M_akiX[j] && r.M_akiY[i] == r.M_akiY[j]);
    EXPECT_EQ(r.M_iromeNo_kazu, 1);
}

// Every cluster's union lists against a plain reading: its strings' lists in
// string order, each entry where it is first met, and the eye regions of its
// liberties in the order of its liberty list.
void expectUnionsInOrder() {
    using List = std::vector<long>;
    auto add = [](List& to, long v) {
        if (std::find(to.begin(), to.end(), v) == to.end()) to.push_back(v);
    };
    auto addPts = [&](List& to, const i32* x, const i32* y, int n) {
        for (int i = 1; i <= n; i++) add(to, x[i] * 32L + y[i]);
    };
    auto addNos = [&](List& to, const i32* v, int n) {
        for (int i = 1; i <= n; i++) add(to, v[i]);
    };
    for (int m = 1; m <= mureMax; m++) {
        if (!inUse(m)) continue;
        const MureRec& r = Mure[m];
        List aki, zi, aite, me, menin, irome;
        for (int j = 1; j <= r.M_Gkazu; j++) {
            const int g = r.M_GNo[j];
            const GrupRec& s = Grup[g];
            addPts(aki, s.G_akiX, s.G_akiY, s.G_aki);
            addPts(zi, s.G_ziX, s.G_ziY, s.G_zikazu);
            addNos(aite, s.G_aiteGNo, s.G_aiteGkazu);
            addNos(me, s.G_meGNo, s.G_mekazu);
            addPts(menin, s.G_meninaruX, s.G_meninaruY, meninaruTen_C[g]);
        }
        for (long p : aki) add(irome, Grup[Ban[p / 32][p % 32].grupNo].G_iromeNo[r.M_iro]);
        List got[6];
        addPts(got[0], r.M_akiX, r.M_akiY, r.M_aki);
        addPts(got[1], r.M_ziX, r.M_ziY, r.M_zikazu);
        addNos(got[2], r.M_aiteGNo, r.M_aiteGkazu);
        addNos(got[3], r.M_meGNo, r.M_mekazu);
        addPts(got[4], r.M_meninaruX, r.M_meninaruY, r.M_meninaru_C);
        addNos(got[5], r.M_iromeNo, r.M_iromeNo_kazu);
        // Read back through the same dedup: a repeated entry shows as a
        // shorter list than the count.
        const int counts[6] = {r.M_aki,    r.M_zikazu,     r.M_aiteGkazu,
                               r.M_mekazu, r.M_meninaru_C, r.M_iromeNo_kazu};
        const List* want[6] = {&aki, &zi, &aite, &me, &menin, &irome};
        const char* names[6] = {"liberties", "territory",      "opponents",
                                "eyes",      "potential eyes", "eye regions"};
        for (int k = 0; k < 6; k++) {
            EXPECT_EQ(static_cast<int>(got[k].size()), counts[k]) << names[k] << " of " << m;
            EXPECT_EQ(got[k], *want[k]) << names[k] << " of " << m;
        }
    }
}

TEST_F(Clusters, UnionListsFollowTheirStringsInOrder) {
    // Random positions, and test moves and their take-backs, which keep the
    // position's regions and put them back.
    for (int size : {9, 13, 19})
        for (unsigned seed = 1; seed <= 4; seed++) {
            random_position(size, size * size / 2, seed);
            SCOPED_TRACE(board_diagram());
            expectUnionsInOrder();
            std::mt19937 rng(seed);
            for (int t = 0; t < 4; t++) {
                int x, y;
                randomPoint(rng, teban, x, y);
                if (x == 0 || test_move(x, y, teban) < 0) continue;
                SCOPED_TRACE(board_diagram());
                expectUnionsInOrder();
                test_move_back();
                expectUnionsInOrder();
            }
        }
}

TEST_F(Clusters, CapturableStringMergesNoStalePoint) {
    // Entries past a string's listed potential-eye points are left from
    // earlier positions; poison them so that reading one shows.
    for (int g = 0; g < GRUP_MAX; g++)
        for (int i = 0; i < GLIST; i++) {
            Grup[g].G_meninaruX[i] = 9;
            Grup[g].G_meninaruY[i] = 9;
        }
    // clang-format off
    set_position(0, R"(
        ..XOX....
        ..X.X....
        ..X.X....
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    SCOPED_TRACE(board_diagram());
    const int a = gno(3, 1);
    ASSERT_EQ(Grup[a].G_meninaru_C, meninaruTen_C[a] + 1); // the white stone is counted
    const MureRec& r = Mure[mure(3, 1)];
    int listed = 0;
    for (int j = 1; j <= r.M_Gkazu; j++) {
        const int g = r.M_GNo[j];
        for (int i = 1; i <= meninaruTen_C[g]; i++) {
            bool seen = false;
            for (int k = 1; k <= r.M_meninaru_C; k++)
                seen |= r.M_meninaruX[k] == Grup[g].G_meninaruX[i] &&
                        r.M_meninaruY[k] == Grup[g].G_meninaruY[i];
            EXPECT_TRUE(seen);
        }
        listed += meninaruTen_C[g];
    }
    EXPECT_LE(r.M_meninaru_C, listed);
    for (int k = 1; k <= r.M_meninaru_C; k++)
        EXPECT_FALSE(r.M_meninaruX[k] == 9 && r.M_meninaruY[k] == 9);
}

TEST_F(Clusters, EveryStringInExactlyOneClusterOfItsColour) {
    // Random positions on every board size: the rules walk up to three
    // points out from the edge, and the build must stay consistent.
    for (int size : {9, 13, 19})
        for (unsigned seed = 1; seed <= 6; seed++) {
            random_position(size, size * size / 2, seed);
            SCOPED_TRACE(board_diagram());
            int stones[MURE_MAX] = {};
            for (int g = 1; g < grupMax; g++) {
                if (!grupValid[g] || Grup[g].G_iro == 0) continue;
                const int m = Grup[g].G_mureNo;
                ASSERT_TRUE(inUse(m)) << g;
                EXPECT_EQ(Mure[m].M_iro, Grup[g].G_iro);
                int seen = 0;
                for (int j = 1; j <= Mure[m].M_Gkazu; j++) seen += Mure[m].M_GNo[j] == g;
                EXPECT_EQ(seen, 1);
                stones[m] += Grup[g].G_kazu;
            }
            for (int m = 1; m <= mureMax; m++) {
                if (!inUse(m)) continue;
                EXPECT_EQ(Mure[m].M_isikazu, stones[m]);
                for (int j = 1; j <= Mure[m].M_Gkazu; j++)
                    EXPECT_EQ(Grup[Mure[m].M_GNo[j]].G_mureNo, m);
                EXPECT_LE(Mure[m].M_sikatu, 5);
            }
        }
}

// Positions with far more strings than a 9-line board has points: every
// string gets a cluster, and no box is shown (the build used to stop at 159).
TEST_F(Clusters, EveryStringOfAFullBoardGetsACluster) {
    auto board = [](bool holes) {
        std::string rows;
        for (int y = 1; y <= 19; y++) {
            for (int x = 1; x <= 19; x++)
                rows += holes && (x + 2 * y) % 5 == 0 ? '.' : ((x + y) % 2 ? 'X' : 'O');
            rows += '\n';
        }
        return rows;
    };
    struct Case {
        const char* name;
        std::string rows;
        int moreThan; // clusters handed out
    } cases[] = {
        {"stones each in atari", board(true), 200},
        {"a board without an empty point", board(false), 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> boxes;
        headless_on_message_box([&](const char* text, const char*, int) {
            boxes.push_back(text);
            return 1;
        });
        set_position(19, k.rows);
        EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
        EXPECT_GT(mureMax, k.moreThan);
        EXPECT_LT(mureMax, MURE_MAX);
        int stones[MURE_MAX] = {};
        for (int x = 1; x <= 19; x++)
            for (int y = 1; y <= 19; y++)
                if (Ban[x][y].iro != 0) {
                    ASSERT_TRUE(inUse(mure(x, y))) << x << "," << y;
                    stones[mure(x, y)]++;
                }
        for (int m = 1; m <= mureMax; m++)
            if (inUse(m)) {
                EXPECT_EQ(Mure[m].M_isikazu, stones[m]) << m;
            }
    }
}

TEST_F(Clusters, RecordsPastTheBuildHoldNoStrings) {
    set_position(19, loneStones());
    ASSERT_EQ(mureMax, 25);
    // clang-format off
    set_position(0, R"(
        .........
        .........
        ..X......
        .........
        .........
        .........
        ......O..
        .........
        .........
    )");
    // clang-format on
    ASSERT_EQ(mureMax, 2);
    for (int m = 0; m < MURE_MAX; m++)
        if (m != mure(3, 3) && m != mure(7, 7)) {
            EXPECT_EQ(Mure[m].M_Gkazu, 0) << m;
        }
}

TEST_F(Clusters, StoneCountsOnTheirOwnWithNumbersOfAnEarlierBuild) {
    set_position(19, loneStones());
    ASSERT_EQ(mureMax, 25);
    // The step alone, with fewer clusters in use than the strings' numbers
    // say: the sum over the regions as written, the records above the count
    // adding to what they hold.
    mureMax = 10;
    i32 want[MURE_MAX];
    for (int m = 0; m < MURE_MAX; m++) want[m] = m <= mureMax ? 0 : Mure[m].M_isikazu;
    for (int g = 1; g <= grupMax; g++) {
        const int m = grupValid[g] ? Grup[g].G_mureNo : 0;
        if (m != 0 && Mure[m].M_iro != 0) want[m] += Grup[g].G_kazu;
    }
    mure_isikazu_set();
    for (int m = 1; m <= 25; m++) EXPECT_EQ(Mure[m].M_isikazu, want[m]) << m;
    EXPECT_EQ(Mure[20].M_isikazu, 2);
}

} // namespace
