// The rescue of endangered groups: where its candidates come from, in which
// order, and which of them the evaluation lets it choose.
#include "analysis/mure.h"
#include "board/ban.h"
#include "engine/rescue.h"
#include "engine/sakiyomi.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/session.h"
#include "support/snapshot.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<int, int>>;

Points kouho() {
    Points p;
    for (int i = 1; i <= kouhoKazu; i++) p.push_back({kouhoX[i], kouhoY[i]});
    return p;
}

void setKouho(const Points& p) {
    kouhoKazu = 0;
    for (const auto& q : p) kouho_tuika(q.first, q.second);
}

// The same diagram with the colours exchanged.
std::string swapped(std::string rows) {
    for (char& ch : rows) ch = ch == 'X' ? 'O' : ch == 'O' ? 'X' : ch;
    return rows;
}

// A black corner group with a three-point eye space: dead as it stands,
// alive with (2, 1).
// clang-format off
const char* const kCorner =
    "...XO....\n"
    "XXXXO....\n"
    "OOOOO....\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n";
// Two such groups; the one at the bottom right has a stone more, so saving
// it is worth 2 points more than saving the one at the top left.
const char* const kTwoCorners =
    "...XO....\n"
    "XXXXO....\n"
    "OOOOO....\n"
    ".........\n"
    ".........\n"
    ".........\n"
    "...OOOOOO\n"
    "...OXXXXX\n"
    "...OOX...\n";
// clang-format on

class Rescue : public ::testing::Test {
  protected:
    void SetUp() override {
        headless_reset();
        reset_session();
        playerLevel[1] = playerLevel[2] = 2;
    }
};

TEST_F(Rescue, NothingEndangeredMakesNoTestMove) {
    struct Case {
        const char* what;
        std::string rows;
    } cases[] = {
        // clang-format off
        {"two living stones",
         ".........\n"
         ".........\n"
         "..X......\n"
         ".........\n"
         ".........\n"
         ".........\n"
         "......O..\n"
         ".........\n"
         ".........\n"},
        // clang-format on
        {"only the opponent's group is dead", swapped(kCorner)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_position(9, c.rows);
        teban = 1;
        yomi_hyouka = 12345; // any test move would overwrite it
        EXPECT_EQ(sisi_mawari(1), 0);
        EXPECT_EQ(kouhoKazu, 0);
        EXPECT_EQ(yomi_hyouka, 12345);
    }
}

TEST_F(Rescue, CandidatesInTheOrderOfTheirSources) {
    // No cut and no gap: the list starts with the liberties in contact.
    // clang-format off
    set_position({
        ".........",
        ".........",
        "...O.....",
        "...X.....",
        "...XO....",
        ".........",
        ".........",
        ".........",
        "........."});
    // clang-format on
    teban = 1;
    const i32 list[1] = {Ban[4][4].grupNo};
    kouhoKazu = 0;
    kouho_atume(list, 1, 1);
    const Points expected = {// liberties with a white stone among their eight neighbours
                             {3, 4},
                             {5, 4},
                             {4, 6},
                             // the liberties of (4, 3), the first neighbour with no more liberties
                             {4, 2},
                             {3, 3},
                             {5, 3},
                             // knight's moves past an empty point, away from white stones
                             {6, 3},
                             {2, 3},
                             {2, 5},
                             {2, 4},
                             {2, 6},
                             {3, 7},
                             {5, 7},
                             // one-point jumps
                             {6, 4},
                             {4, 7},
                             // diagonals
                             {3, 5},
                             {5, 6},
                             {3, 6}};
    EXPECT_EQ(kouho(), expected);
}

TEST_F(Rescue, CutsAndGapsComeFirst) {
    // (6, 6) can cut at (7, 5); (6, 7) can join (8, 7) across (7, 7), which
    // (7, 6) threatens.  Both are found by their own test moves, ahead of the
    // liberties in contact, of which (5, 7) comes first in the scan.
    // clang-format off
    set_position({
        ".........",
        ".........",
        ".........",
        ".........",
        ".....O...",
        "....OXO..",
        ".....X.X.",
        ".........",
        "........."});
    // clang-format on
    teban = 1;
    const i32 list[1] = {Ban[6][6].grupNo};
    kouhoKazu = 0;
    Snapshot before;
    kouho_atume(list, 1, 1);
    EXPECT_EQ(before.diff(Snapshot(), SNAP_DAME), "");
    const Points p = kouho();
    ASSERT_GE(p.size(), 4u);
    // Then the contact liberty, and (8, 6) of the liberties of (7, 6).
    EXPECT_EQ(Points(p.begin(), p.begin() + 4), (Points{{7, 5}, {7, 7}, {5, 7}, {8, 6}}));
}

TEST_F(Rescue, ListTakesNoDuplicatesAndStopsAt300) {
    kouhoKazu = 0;
    kouho_tuika(3, 4);
    kouho_tuika(3, 4);
    kouho_tuika(4, 3);
    EXPECT_EQ(kouho(), (Points{{3, 4}, {4, 3}}));
    for (int i = 0; i < 400; i++) kouho_tuika(100 + i, 0);
    EXPECT_EQ(kouhoKazu, 300);
    EXPECT_EQ(kouhoX[300], 100 + 297);
}

TEST_F(Rescue, ChoosesTheEndOfAChainOfClearGains) {
    struct Case {
        const char* what;
        int teban;
    } cases[] = {{"black, lower is better", 1}, {"white, higher is better", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_position(9, c.teban == 1 ? std::string(kTwoCorners) : swapped(kTwoCorners));
        teban = c.teban;
        // Both corners are saved 12 and 14 points better than now; the second,
        // 2 points better than the first, is not a clear gain over it.
        Snapshot before;
        EXPECT_EQ(sisi_mawari(1), 1);
        EXPECT_EQ(before.diff(Snapshot(), SNAP_DAME), "");
        ASSERT_GE(kouhoKazu, 2);
        EXPECT_EQ(kouho()[0], (std::pair<int, int>{2, 1}));
        EXPECT_EQ(kouho()[1], (std::pair<int, int>{8, 9}));
        EXPECT_EQ(teX, 2);
        EXPECT_EQ(teY, 1);
        // In the other order the better one comes first and stays.
        setKouho({{8, 9}, {2, 1}});
        EXPECT_EQ(kouho_hyouka(c.teban), 1);
        EXPECT_EQ(teX, 8);
        EXPECT_EQ(teY, 9);
    }
}

TEST_F(Rescue, GainMustBeMoreThanThreePoints) {
    // Saving the corner brings the evaluation to 22.0 for black (-22.0 with
    // the colours exchanged); the rule compares it with the evaluation it
    // starts from.
    struct Case {
        int teban;
        i32 start;
        int chosen;
    } cases[] = {{1, 250, 0}, {1, 251, 1}, {2, -250, 0}, {2, -251, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "teban " << c.teban << " from " << c.start);
        set_position(9, c.teban == 1 ? std::string(kCorner) : swapped(kCorner));
        teban = c.teban;
        ASSERT_EQ(tameshi_te(2, 1, c.teban), 1);
        ASSERT_EQ(yomi_hyouka, c.teban == 1 ? 220 : -220);
        setKouho({{2, 1}});
        hyouka = c.start;
        EXPECT_EQ(kouho_hyouka(c.teban), c.chosen);
    }
}

TEST_F(Rescue, GainWithoutSavingStonesIsNotEnough) {
    // clang-format off
    set_position({
        "...XO....",
        "XXXXO....",
        "OOOOO....",
        ".........",
        ".........",
        "XXXXXXXXX",
        ".........",
        ".........",
        "........."});
    // clang-format on
    teban = 1;
    // (7, 3) gains 4 points but leaves the corner dead.
    ASSERT_EQ(tameshi_te(7, 3, 1), 1);
    ASSERT_LT(yomi_hyouka, hyouka - 30);
    ASSERT_EQ(yomi_sini[1], siniKazu[1]);
    setKouho({{7, 3}});
    EXPECT_EQ(kouho_hyouka(1), 0);
    setKouho({{7, 3}, {2, 1}});
    EXPECT_EQ(kouho_hyouka(1), 1);
    EXPECT_EQ(teX, 2);
    EXPECT_EQ(teY, 1);
}

} // namespace
